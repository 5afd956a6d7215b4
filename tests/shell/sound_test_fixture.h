#pragma once
// A scene with the game's sound player, the player's settings and the run's
// street and modes as at a fresh start, and a stand-in for the sound device
// that notes what it is asked to play.

#include <cmath>
#include <map>
#include <memory>

#include "app/runtime.h"
#include "kitchen/street.h"
#include "platform/audio_source.h"
#include "platform/audio_source_output.h"
#include "platform/engine_fixture.h"
#include "platform/services.h"
#include "shell/menu_system.h"
#include "shell/shell_hooks.h"
#include "shell/sound_manager.h"
#include "shell/sound_manager_setup.h"
#include "startup/server_data_handler.h"
#include "startup/upgrade_manager.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/stored_settings.h"

namespace kalvette_test {

class RecordingOutput : public platform::AudioSourceOutput {
 public:
  std::map<platform::VoiceId, platform::PlayOptions> sounding;
  platform::VoiceId next = platform::kNoVoice;
  // The clip last asked for, not held: holding it would keep it decoded.
  std::weak_ptr<const platform::AudioClip> lastClip;

  platform::VoiceId Play(std::shared_ptr<const platform::AudioClip> clip, const platform::PlayOptions& o) override {
    lastClip = clip;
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
    FreshRun();
    kalvette::RegisterStreets();  // the streets' own effects and their rows of the shared ones
    platform::SetAudioSourceOutput(&device);
    LoadScene("Kitchen", [this](platform::Scene& scene) {
      manager = &kalvette::AddSoundManager(scene.CreateNode("SoundManager"));
    });
    fixedSources = static_cast<int>(manager->GetSFXAudioSources().size());
  }
  void TearDown() override {
    EngineTest::TearDown();  // the scene's sources go quiet through the stand-in device
    platform::SetAudioSourceOutput(nullptr);
    kalvette::Street::RemoveAll();
    FreshRun();
  }
  static void FreshRun() {
    platform::Services::SetPrefs(std::make_unique<platform::Preferences>(std::filesystem::path()));
    kalvette::Global::cityID = 0;
    kalvette::Global::isSuperChefGameMode = false;
    kalvette::Global::isQuilloEventGameMode = false;
    kalvette::Global::superChefModeCookingTime = 2;
    kalvette::Global::quilloEventModeCookingTime = 2;
    kalvette::MenuSystem::isBackDisabled = false;
    kalvette::UpgradeManager::applianceUpgradePerCity.assign(kalvette::UpgradeManager::kCityCount, {});
    // What the app links when it builds a scene's shell.
    kalvette::ShellHooks::preparationTime = kalvette::UpgradeManager::PreparationSeconds;
    kalvette::ShellHooks::demoLevelOpen = [] { return kalvette::ServerDataHandler::OpenDemoLevel(); };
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
