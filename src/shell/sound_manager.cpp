// The sound player's music and ambience on its fixed sources, and the fades.

#include "shell/sound_manager.h"

#include <algorithm>

#include "kitchen/street.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "shell/menu_system.h"
#include "shell/sound_clips.h"
#include "state/stored_settings.h"

namespace kalvette {

namespace {

using platform::AudioSource;

constexpr float kKitchenVolume = -1;  // the scene's volume for the kitchen music

// The loops that play on fixed sources. The ambience loops count as effects:
// they start only while effects are on.
struct BackgroundLoop {
  SoundState id;
  SoundManager::Source SoundManager::* source;
  float volume;
  int slot;
  bool isEffect;
};

constexpr BackgroundLoop kBackgroundLoops[] = {
    {SoundState::BG_MUSIC_MAIN, &SoundManager::bgMusicSource, 1, 0, false},
    {SoundState::BG_MUSIC_GAMEPLAY, &SoundManager::bgMusicSource, kKitchenVolume, 1, false},
    {SoundState::SFX_BBQ_BG, &SoundManager::bbqGrillingSound, 0.5f, 96, true},
    {SoundState::BG_PARTY_SOUND, &SoundManager::partyBusBgSource, 0.8f, 130, true},
    {SoundState::PARTY_BUS_SEA_AMBIENCE, &SoundManager::partyBusBgSource, 0.3f, 68, true},
};

void StopIfPresent(const SoundManager::Source& source) {
  if (AudioSource* s = source.Get()) s->Stop();
}

}  // namespace

SoundManager* SoundManager::Instance() { return platform::Instance<SoundManager>::Get(); }

void SoundManager::Awake() {
  SoundManager* live = Instance();
  if (!live || live == this || !live->Alive()) platform::Instance<SoundManager>::Set(this);
  sfxSourceList.clear();
  purchasePitch = false;
  soundID = 1;
}

SoundManager::Clip SoundManager::ClipAt(int slot) const {
  return slot >= 0 && slot < static_cast<int>(audioClips.size()) ? audioClips[static_cast<size_t>(slot)] : nullptr;
}

void SoundManager::PlayBGSound(SoundState id) {
  auto row = std::ranges::find(kBackgroundLoops, id, &BackgroundLoop::id);
  if (row == std::end(kBackgroundLoops)) return;
  AudioSource* source = (this->*(row->source)).Get();
  Clip clip = ClipAt(row->slot);
  // A street with a tune of its own plays it in its levels.
  if (const Street* street = Street::Current();
      street && id == SoundState::BG_MUSIC_GAMEPLAY && !street->Tune().empty())
    if (Clip own = SoundClips::Load(street->Tune())) clip = own;
  if (!source || !clip || (row->isEffect && !Global::isSfxOn.Get())) return;
  // The kitchen music rises from silence after the curtain has changed scene.
  bool fadeIn = row->volume == kKitchenVolume && MenuSystem::isBackDisabled;
  source->volume = row->volume != kKitchenVolume ? row->volume : fadeIn ? 0 : inGameBGVol;
  if (source->clip != clip) {
    source->Stop();  // a new tune replaces the old one; the same tune plays on
    source->clip = clip;
  }
  source->loop = true;
  if (!source->IsPlaying()) source->Play();
  if (fadeIn) StartRoutine(GraduallyIncreaseBGVol());
}

void SoundManager::StopBGSound() { StopIfPresent(bgMusicSource); }
void SoundManager::StopPartyBusBG() { StopIfPresent(partyBusBgSource); }
void SoundManager::StopBBQBG() { StopIfPresent(bbqGrillingSound); }

void SoundManager::DecreaseBGVolume(float bgMusicDecreaseFactor) {
  if (AudioSource* s = bgMusicSource.Get()) s->volume = bgMusicDecreaseFactor;
}

// The fades run in real time, so they go on while the game is paused. They
// hold the manager by reference, as the fade-out runs on someone else's
// component and may outlive it.
platform::Routine SoundManager::GraduallyIncreaseBGVol() {
  platform::Ref<SoundManager> self(this);
  while (self && self->bgMusicSource && self->bgMusicSource->volume <= self->inGameBGVol) {
    self->bgMusicSource->volume += self->volumeRateFactor / 6 * platform::Time::unscaledDeltaTime();
    co_await platform::EndOfFrame();
  }
  if (self && self->bgMusicSource) self->bgMusicSource->volume = self->inGameBGVol;
}

platform::Routine SoundManager::GraduallyReduceBGVol() {
  platform::Ref<SoundManager> self(this);
  if (!Global::isBGMusicOn.Get()) co_return;
  while (self && self->bgMusicSource && self->bgMusicSource->volume > 0) {
    float step = self->volumeRateFactor * platform::Time::unscaledDeltaTime();
    self->bgMusicSource->volume = std::max(0.f, self->bgMusicSource->volume - step);
    co_await platform::EndOfFrame();
  }
}

}  // namespace kalvette
