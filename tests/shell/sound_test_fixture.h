#pragma once
// A scene with the game's sound player, the settings it reads reset, and a
// stand-in for the sound device that notes what it is asked to play.

#include <cmath>
#include <map>

#include "platform/audio_source.h"
#include "platform/audio_source_output.h"
#include "platform/engine_fixture.h"
#include "shell/sound_manager.h"
#include "shell/sound_manager_setup.h"
#include "shell/sound_settings.h"
#include "startup/upgrade_manager.h"

namespace kalvette_test {

class RecordingOutput : public platform::AudioSourceOutput {
 public:
  std::map<platform::VoiceId, platform::PlayOptions> sounding;
  platform::VoiceId next = platform::kNoVoice;

  platform::VoiceId Play(std::shared_ptr<const platform::AudioClip>, const platform::PlayOptions& o) override {
    sounding[++next] = o;
    return next;
  }
  void Stop(platform::VoiceId v) override { sounding.erase(v); }
  void SetVolume(platform::VoiceId v, float volume) override { sounding[v].volume = volume; }
  void SetPitch(platform::VoiceId v, float pitch) override { sounding[v].pitch = pitch; }
  // Voices that can be heard.
  int Audible() const {
    int n = 0;
    for (const auto& [id, options] : sounding) n += options.volume > 0;
    return n;
  }
};

class SoundTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    kalvette::SoundSettings::standIn = {};
    kalvette::UpgradeManager::applianceUpgradePerCity.assign(kalvette::UpgradeManager::kCityCount, {});
    platform::SetAudioSourceOutput(&device);
    LoadScene("Kitchen", [this](platform::Scene& scene) {
      manager = &kalvette::AddSoundManager(scene.CreateNode("SoundManager"));
    });
    fixedSources = static_cast<int>(manager->GetSFXAudioSources().size());
  }
  void TearDown() override {
    kalvette::SoundSettings::standIn = {};
    kalvette::UpgradeManager::applianceUpgradePerCity.assign(kalvette::UpgradeManager::kCityCount, {});
    EngineTest::TearDown();  // the scene's sources go quiet through the stand-in device
    platform::SetAudioSourceOutput(nullptr);
  }
  void Wait(double seconds) { Frames(static_cast<int>(std::ceil(seconds / platform::FrameClock::kStep))); }
  int ListedEffects() const { return static_cast<int>(kalvette::SoundManager::sfxSourceList.size()); }
  int EffectSources() const { return static_cast<int>(manager->GetSFXAudioSources().size()) - fixedSources; }
  double SlotSeconds(int slot) const { return manager->audioClips.at(static_cast<size_t>(slot))->LengthSeconds(); }
  // Gives appliance row `row` of `city` one preparation time at its current level.
  static void SetPreparationTime(int city, int row, int seconds) {
    auto& rows = kalvette::UpgradeManager::applianceUpgradePerCity[static_cast<size_t>(city)].applianceUpgrade;
    if (static_cast<int>(rows.size()) <= row) rows.resize(static_cast<size_t>(row) + 1);
    rows[static_cast<size_t>(row)] = {.upgradeLevel = 1, .maxUpgradeLevel = 2, .preprationTime = {1, seconds, 1}};
  }

  RecordingOutput device;
  kalvette::SoundManager* manager = nullptr;
  int fixedSources = 0;
};

}  // namespace kalvette_test
