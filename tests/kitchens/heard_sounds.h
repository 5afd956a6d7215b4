#pragma once
// A stand-in for the sound device that notes every clip the kitchen starts,
// so that a test can ask whether a given sound was played.

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio_source_output.h"
#include "shell/sound_clips.h"
#include "shell/sound_effects.h"
#include "shell/sound_manager.h"
#include "state/run_context.h"

namespace kalvette::testing {

class HeardSounds : public platform::AudioSourceOutput {
 public:
  HeardSounds() { platform::SetAudioSourceOutput(this); }
  ~HeardSounds() override { platform::SetAudioSourceOutput(nullptr); }
  HeardSounds(const HeardSounds&) = delete;
  HeardSounds& operator=(const HeardSounds&) = delete;

  platform::VoiceId Play(std::shared_ptr<const platform::AudioClip> clip, const platform::PlayOptions&) override {
    played.push_back(std::move(clip));
    return ++next_;
  }
  void Stop(platform::VoiceId) override {}
  void SetVolume(platform::VoiceId, float) override {}
  void SetPitch(platform::VoiceId, float) override {}

  // How many times the sound's clip was started since the last Forget.
  int Count(SoundState id) const {
    const SoundEffect& effect = SoundEffects::Of(id);
    if (effect.kind == EffectKind::kNothing) return 0;
    int slot = effect.slot;
    // A street may play a clip of its own for the effect, as the sound manager does.
    const std::vector<std::pair<int, int>>* own = nullptr;
    if (effect.oneShot) {
      const OneShotEffect& once = *effect.oneShot;
      const bool here = std::ranges::find(once.altCities, Global::cityID) != once.altCities.end();
      slot = once.altSlot >= 0 && here ? once.altSlot : once.slot;
      own = &once.streetSlots;
    } else if (effect.loop) {
      slot = effect.loop->slot;
      own = &effect.loop->streetSlots;
    }
    if (own) {
      auto street = std::ranges::find(*own, Global::cityID, &std::pair<int, int>::first);
      if (street != own->end()) slot = street->second;
    }
    const SoundManager* manager = SoundManager::Instance();
    const auto clip = manager && slot < static_cast<int>(manager->audioClips.size()) && manager->audioClips[slot]
                          ? manager->audioClips[slot]
                          : SoundClips::Load(SoundClips::SlotSound(slot));
    if (!clip) return 0;
    return static_cast<int>(std::count(played.begin(), played.end(), clip));
  }
  bool Heard(SoundState id) const { return Count(id) > 0; }
  void Forget() { played.clear(); }

  std::vector<std::shared_ptr<const platform::AudioClip>> played;

 private:
  platform::VoiceId next_ = platform::kNoVoice;
};

}  // namespace kalvette::testing
