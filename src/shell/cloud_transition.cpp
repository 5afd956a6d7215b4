#include "shell/cloud_transition.h"

#include "shell/back_key_overlays.h"

#include <string>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/shell_hooks.h"
#include "shell/sound_state.h"
#include "state/run_context.h"
#include "state/stored_settings.h"

namespace kalvette {

namespace {

// Where closing the curtain leads, by the screen that closed it.
enum class Leave { kNowhere, kToCityMap, kIntoStreet, kFromLevelMap };

Leave LeaveFrom(StateID screen) {
  switch (screen) {
    case StateID::PauseMenuState:
    case StateID::LevelResultState:
    case StateID::UpgradeMenuState:
    case StateID::ExteriorUpgradeState:
    case StateID::SuperChefUIState:
    case StateID::QuilloEventUIState:
      return Leave::kToCityMap;
    case StateID::CitySelectionState:
      return Leave::kIntoStreet;
    case StateID::LevelSelectionState:
      return Leave::kFromLevelMap;
    default:
      return Leave::kNowhere;
  }
}

std::string StreetScene() { return "City" + std::to_string(Global::cityID + 1); }

void LoadCityMap() {
  Global::loadCitySelectionState = true;
  platform::SceneManager::Load("MainMenu");
}

}  // namespace

bool MenuSystem::CurtainClosing() {
  const MenuSystem* menu = instance();
  const platform::Animator* animator = menu ? menu->cloudAnimator.Get() : nullptr;
  const platform::Node* clouds = menu ? menu->cloudObject.Get() : nullptr;
  // A close fired on the hidden curtain (the title's) covers nothing.
  if (!animator || !clouds || !clouds->ActiveInHierarchy()) return false;
  // The trigger counts too: the animator takes it on its next step, after this frame's touches.
  return animator->GetBool(kCloudClose) || animator->IsInState(kCloudClose) || animator->IsInState(kCloudClosed);
}

bool MenuSystem::BackPressed() {
  return back_key::PressLeftForTheScreen(platform::Input::BackPressed() && !CurtainClosing());
}

platform::Routine WaitForSilence(std::function<float()> volume, double limitSeconds) {
  if (volume() <= 0) co_return;
  const double start = platform::Time::realtimeSinceStartup();
  co_await platform::Until(
      [=] { return volume() <= 0 || platform::Time::realtimeSinceStartup() - start >= limitSeconds; });
  if (volume() > 0) platform::LogWarning("The music did not fade out in {} s; going on into the level", limitSeconds);
}

void MenuSystem::CloudStateTransition(int stateIndex) {
  // Nothing to release here: the engine frees destroyed objects at the end of each frame.
  platform::Animator* animator = cloudAnimator.Get();
  switch (stateIndex) {
    case 0:
      // A second close while the curtain is closing (a screen's home button touched again before the
      // clouds cover it) lets the first one finish: starting the clip over would put off its end,
      // and with it the scene change, for as long as the touches keep coming.
      if (animator && animator->IsInState(kCloudClose)) break;
      if (animator) animator->Rebind();
      SetShownWithParent(cloudObject, true);
      if (animator) animator->SetTrigger(kCloudClose);
      SoundLink::PlaySFX(SoundLink::Sound::SFX_CLOUD_WOOSH);
      break;
    case 1:
    case 2:
      SetShown(closedCloudObject, false);
      if (animator) animator->SetTrigger(stateIndex == 1 ? kCloudZoomOpen : kCloudOpen);
      SoundLink::PlaySFX(SoundLink::Sound::SFX_CLOUD_WOOSH);
      break;
    default:
      break;
  }
  isBackDisabled = true;
}

void MenuSystem::StartStateTransition() { StartRoutine(StateTransitionInProgress()); }

platform::Routine MenuSystem::StateTransitionInProgress() {
  SoundLink::RemoveAllSFXFromList();
  SoundLink::StopBGSound();
  // In real time: the clock may be stopped under the closing curtain (a shop or popup over the level).
  co_await platform::RealSeconds(1);
  const StateID closedBy = currentStateID_;
  switch (LeaveFrom(closedBy)) {
    case Leave::kToCityMap:
      if (closedBy == StateID::LevelResultState) {
        Global::previousSceneName = StreetScene();
        Global::loadTime = static_cast<float>(platform::Time::realtimeSinceStartup());
        if (ShellHooks::backFromResult) ShellHooks::backFromResult();
      } else {
        Global::previousSceneName.clear();
      }
      LoadCityMap();
      break;
    case Leave::kIntoStreet:
      if (ShellHooks::enterStreet) ShellHooks::enterStreet(Global::cityID);
      break;
    case Leave::kFromLevelMap:
      if (!Global::isGamePlayState) {
        Global::loadLevelSelectionScreen = false;
        Global::loadExteriorUpgradeScreen = false;
        Global::loadInteriorUpgradeScreen = false;
        Global::previousSceneName.clear();
        LoadCityMap();
        break;
      }
      if (Global::isBGMusicOn.Get()) co_await WaitForSilence(&SoundLink::MusicVolume, kSilenceWaitLimit);
      if (ShellHooks::hideLevelMap) ShellHooks::hideLevelMap(*this);
      Global::previousSceneName.clear();
      platform::SceneManager::Load(StreetScene());
      break;
    case Leave::kNowhere:
      break;
  }
}

}  // namespace kalvette
