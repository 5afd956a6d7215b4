#include "shell/animation_events.h"

#include <utility>

#include "analytics/analytics_manager.h"
#include "analytics/swrve_manager.h"
#include "level/game_manager.h"
#include "level/level_result_state.h"
#include "map/city_selection_state.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "services/rateus_manager.h"
#include "services/setting_script.h"
#include "shell/main_menu_state.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "startup/server_data_handler.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_ftue.h"
#include "state/stored_progress.h"
#include "state/stored_settings.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

using Operation = void (AnimationEvents::*)();
const std::pair<const char*, Operation> kEvents[] = {
    {"StartStateTransition", &AnimationEvents::StartStateTransition},
    {"LoadCityForDemoLevel", &AnimationEvents::LoadCityForDemoLevel},
    {"DisableCloudObject", &AnimationEvents::DisableCloudObject},
    {"FewSecondsBeforeDisableCloud", &AnimationEvents::FewSecondsBeforeDisableCloud},
    {"DisableBackDisabledFlag", &AnimationEvents::DisableBackDisabledFlag},
    {"EnableLoading", &AnimationEvents::EnableLoading},
    {"DisableLoading", &AnimationEvents::DisableLoading},
    {"PlayCloudSound", &AnimationEvents::PlayCloudSound},
    {"LevelResultAnimationEnd", &AnimationEvents::LevelResultAnimationEnd},
    {"ShowPlayerLevelUp", &AnimationEvents::ShowPlayerLevelUp},
    {"ShowOnBoardingOfHand", &AnimationEvents::ShowOnBoardingOfHand},
    {"ShowMissionOrAchievementOnBoarding", &AnimationEvents::ShowMissionOrAchievementOnBoarding},
    {"PlayHUDCoinAddSound", &AnimationEvents::PlayHUDCoinAddSound},
    {"PlayHUDGemAddSound", &AnimationEvents::PlayHUDGemAddSound},
    {"PlayHUDXPAddSound", &AnimationEvents::PlayHUDXPAddSound},
    {"HideHourGlass", &AnimationEvents::HideHourGlass},
    {"QuestAnimationOver", &AnimationEvents::QuestAnimationOver},
    {"Disable30Gems", &AnimationEvents::Disable30Gems},
    {"DisableToolTipAnimator", &AnimationEvents::DisableToolTipAnimator},
    {"DisableAnimation", &AnimationEvents::DisableAnimation},
};

LevelResultState* ResultScreen() {
  MenuSystem* menu = MenuSystem::instance();
  return menu ? menu->node().GetComponent<LevelResultState>() : nullptr;
}

}  // namespace

bool TipsShownForLanguage() {
  return SettingScript::languageSelected == Languages::kEnglish && Global::oldLanguageSelected.Get() == "English";
}

void AnimationEvents::Awake() {
  if (auto* animator = node().GetComponent<platform::Animator>()) Bind(*animator);
}

void AnimationEvents::Bind(platform::Animator& animator) {
  for (const auto& [name, operation] : kEvents) {
    animator.OnClipEvent(name, *this, [this, operation] { (this->*operation)(); });
  }
}

bool AnimationEvents::OnCityMap() const {
  MenuSystem* menu = MenuSystem::instance();
  return menu && menu->CurrentStateID() == StateID::CitySelectionState;
}

void AnimationEvents::StartStateTransition() {
  if (MenuSystem* menu = MenuSystem::instance()) menu->StartStateTransition();
}

void AnimationEvents::LoadCityForDemoLevel() {
  if (!ServerDataHandler::OpenDemoLevel()) return;
  Global::isGamePlayState = true;
  MenuSystem::isBackDisabled = true;
  if (!Global::IsFTUEGoaLShownEventRegistered.Get()) {
    Global::IsFTUEGoaLShownEventRegistered.Set(true);
    AnalyticsManager::SendAnalyticsEvent(AnalyticsManager::AnalyticsEventName::ftue_l1_level_start);
  }
  Global::previousSceneName = "MainMenu";
  Global::loadTime = static_cast<float>(platform::Time::realtimeSinceStartup());
  platform::SceneManager::Load("City1");
}

void AnimationEvents::DisableCloudObject() {
  platform::LogInfo("DisableCloudObject");
  MenuSystem::isBackDisabled = false;
  if (MenuSystem* menu = MenuSystem::instance()) SetShownWithParent(menu->cloudObject, false);
}

void AnimationEvents::FewSecondsBeforeDisableCloud() { MenuSystem::isBackDisabled = false; }

void AnimationEvents::DisableBackDisabledFlag() { MenuSystem::isBackDisabled = false; }

void AnimationEvents::EnableLoading() {
  if (TipsShownForLanguage()) SetShown(tipsObject, true);
  SetShown(loadingObject, true);
}

void AnimationEvents::DisableLoading() {
  SetShown(tipsObject, false);
  SetShown(loadingObject, false);
}

void AnimationEvents::PlayCloudSound() {
  if (!soundManagerForSplashObj || !cloudWoosh) return;
  if (soundManagerForSplashObj->sfxSource) soundManagerForSplashObj->sfxSource->PlayOneShot(cloudWoosh);
}

void AnimationEvents::LevelResultAnimationEnd() {
  MenuSystem::isBackDisabled = false;
  if (OnCityMap()) return;
  SwrveManager* live = SwrveManager::GetInstance();
  if (live && live->rateUsVariant != RateUsVariantNew::var_rate_us_old_flow) {
    RateusManager* rate = RateusManager::Instance();
    if (rate && (Shown(rate->rateUsPopup) || Shown(rate->rateUsRewardPopup))) return;
  } else {
    LevelResultState* result = ResultScreen();
    if (Global::cityID == 0 && result && Shown(result->RateUspopup)) return;
  }
  if (CitySelectionState* map = CitySelectionState::instance()) SetShownWithParent(map->menuHUD, true);
}

void AnimationEvents::ShowPlayerLevelUp() {
  platform::LogInfo("ShowPlayerLevelUp");
  if (OnCityMap()) return;
  MenuSystem::isBackDisabled = false;
  MainMenuState* title = MainMenuState::instance();
  if (Global::isPlayerLevelUp.Get() && title) StartRoutine(title->ShowPlayerLevelUp());
}

void AnimationEvents::ShowOnBoardingOfHand() {
  if (OnCityMap()) return;
  if (GameManager* level = GameManager::instance()) {
    for (auto& star : level->goldStar) levelCleared = levelCleared || Shown(star);
  }
  if (!ServerDataHandler::OpenDemoLevel()) return;
  if (OnBoarding* guide = OnBoarding::Instance()) {
    guide->DisplayInGameOnBoarding(levelCleared ? InGameBoardingIDs::LevelResultHandOnBoarding
                                                : InGameBoardingIDs::LevelResultHandOnBoardingRetry);
    guide->onBoardingPlaying = true;
  }
}

void AnimationEvents::ShowMissionOrAchievementOnBoarding() {
  LevelResultState* result = ResultScreen();
  if (OnCityMap() || !result) return;
  if (result->resultScreenNextButton) result->resultScreenNextButton->SetEnabled(true);
  if (!ServerDataHandler::OpenDemoLevel() && result->missionButton) result->missionButton->interactable = true;
}

void AnimationEvents::PlayHUDCoinAddSound() { SoundLink::PlaySFX(SoundLink::Sound::SFX_COIN_ADD_HUD); }
void AnimationEvents::PlayHUDGemAddSound() { SoundLink::PlaySFX(SoundLink::Sound::SFX_GEM_ADD_HUD); }
void AnimationEvents::PlayHUDXPAddSound() { SoundLink::PlaySFX(SoundLink::Sound::SFX_XP_ADD_HUD); }

void AnimationEvents::HideHourGlass() {
  if (OnBoarding* guide = OnBoarding::Instance()) SetShown(guide->hourGlassObject, false);
}

void AnimationEvents::QuestAnimationOver() { Global::dailyQuestAnimationOver = true; }

void AnimationEvents::Disable30Gems() {
  if (levelselection) SetShown(levelselection->gems30, false);
}

void AnimationEvents::DisableToolTipAnimator() {
  if (!levelselection || !levelselection->spaceStreetToolTip) return;
  platform::Node& tooltip = *levelselection->spaceStreetToolTip;
  if (tooltip.ChildCount() == 0) return;
  if (auto* animator = tooltip.Child(0)->GetComponent<platform::Animator>()) animator->SetEnabled(false);
}

void AnimationEvents::DisableAnimation() {
  if (++count <= 2) return;
  count = 0;
  if (auto* animator = node().GetComponent<platform::Animator>()) animator->SetEnabled(false);
}

}  // namespace kalvette
