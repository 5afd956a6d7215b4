// Guide steps of the first screens: the level-up popup, the goals screen's
// first claim and its missions, the first kitchen upgrade and the first
// exterior item. What starts and ends them is in first_screen_lessons.cpp.

#include "analytics/analytics_manager.h"
#include "shell/menu_system.h"
#include "state/run_context.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "title/main_menu_state.h"
#include "tutorial/first_screen_lessons.h"
#include "tutorial/lesson_aims.h"
#include "tutorial/on_boarding.h"
#include "tutorial/steps.h"

namespace kalvette {

namespace {

HandAim TapOn(NodeFinder target) { return {HandKind::tap, std::move(target), {}}; }

void ClearTap(OnBoarding&) { Global::isTapped = false; }

void Playing(OnBoarding& g) {
  g.onBoardingPlaying = true;
  Global::isTapped = false;
}

// A tap wait that the screen's back key may also move on.
void SkippableShow(OnBoarding& g) {
  Playing(g);
  g.onBoardingIsSkippable = true;
}
void NotSkippable(OnBoarding& g) { g.onBoardingIsSkippable = false; }

// Sends the event the first time only; the marker keeps it from counting twice.
void Once(const Stored<Flag>& marker, AnalyticsEventName event) {
  if (marker.Get()) return;
  marker.Set(true);
  AnalyticsManager::SendAnalyticsEvent(event);
}

// The level-up popups' own buttons: a tap on them collects and closes the popup, which ends its lesson.
std::vector<NodeFinder> LevelUpButtons() {
  std::vector<NodeFinder> buttons;
  for (const char* popup :
       {"Canvas_LevelUp/PlayerLevelUpScreen", "Canvas_CityUnlockLevelUp/NewCityUnlockLevelUpScreen"}) {
    for (const char* button : {"/Window/Content/CollectButton", "/Window/CloseButton"})
      buttons.push_back(aims::AtPath(std::string(popup) + button));
  }
  return buttons;
}

// What the level-up popups pay: the words stand clear of it.
std::vector<NodeFinder> LevelUpRewards() {
  std::vector<NodeFinder> parts;
  for (const char* popup :
       {"Canvas_LevelUp/PlayerLevelUpScreen", "Canvas_CityUnlockLevelUp/NewCityUnlockLevelUpScreen"}) {
    for (const char* part : {"/Window/Content/Reward/RewardTitle", "/Window/Content/Reward/Rewards"})
      parts.push_back(aims::AtPath(std::string(popup) + part));
  }
  return parts;
}

std::vector<StepRow> LevelUpRows() {
  std::vector<StepRow> rows;
  rows.push_back({.id = levelUpMsg1,
                  .text = "guideLevelUp1",
                  .advance = StepAdvance::tapReal,
                  .show = ClearTap,
                  .next = levelUpMsg2,
                  .passThrough = LevelUpButtons(),
                  .keepClear = LevelUpRewards()});
  StepRow second{.id = levelUpMsg2, .text = "guideLevelUp2", .advance = StepAdvance::tapReal};
  second.passThrough = LevelUpButtons();
  second.keepClear = LevelUpRewards();
  second.show = ClearTap;
  second.hide = [](OnBoarding& g) {
    g.onBoardingPlaying = false;
    Global::isLevelUpOnBoardingDone.Set(true);
  };
  rows.push_back(std::move(second));
  return rows;
}

// The list of achievements on the goals screen: the rows' holder, found by its first row shown.
NodeFinder AchievementRows() {
  return []() -> platform::Node* {
    platform::Node* row = aims::Named("Achievement_")();
    return row ? row->Parent() : nullptr;
  };
}

std::vector<StepRow> GoalsRows() {
  std::vector<StepRow> rows;
  StepRow tapGoals{.id = achievementTapOnMissionBtn,
                   .text = "guideAchievementTap",
                   .hand = TapOn(aims::Named("GoalsButton")),
                   .keepClear = aims::RoadStops()};
  tapGoals.show = ClearTap;
  tapGoals.hide = [](OnBoarding&) { Once(Global::IsFTUE019, AnalyticsEventName::ftue_l1_achievements_opened); };
  rows.push_back(std::move(tapGoals));
  StepRow claim{.id = achievementClaimBtn,
                .text = "guideAchievementClaim",
                .hand = TapOn(aims::Within("Achievement_0", "Claim"))};
  claim.show = Playing;
  claim.hide = [](OnBoarding&) {
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::ftue_l1_achievement_reward_claimed);
  };
  rows.push_back(std::move(claim));
  rows.push_back({.id = missionTapHereMsg1,
                  .text = "guideMissionTap",
                  .advance = StepAdvance::hold,
                  .hand = TapOn(aims::Named("GoalsButton")),
                  .show = ClearTap,
                  .keepClear = aims::RoadStops()});
  rows.push_back({.id = missionTapHereMsg2,
                  .text = "guideMissionTab",
                  .advance = StepAdvance::hold,
                  .hand = TapOn(aims::Named("Tab2")),  // the missions tab
                  .show = ClearTap,
                  // The words leave the achievements in view: the player reads them before the missions.
                  .keepClear = {AchievementRows()}});
  return rows;
}

std::vector<StepRow> UpgradeRows() {
  std::vector<StepRow> rows;
  rows.push_back({.id = tapHereForUpgrade,
                  .text = "guideUpgradeTap",
                  .hand = TapOn(aims::Named("KitchenButton")),
                  .groups = {upgradeScreenParent},
                  .show = ClearTap,
                  .keepClear = aims::RoadStops()});
  StepRow buy{.id = tapOnTheUpgradeBtn,
              .text = "guideUpgradeBuy",
              .hand = TapOn(aims::Within("UpgCard_A2", "BuyButton")),
              .groups = {upgradeScreenParent},
              .hideGroups = {upgradeScreenParent}};
  buy.show = [](OnBoarding& g) {
    Playing(g);
    Once(Global::IsFTUE022, AnalyticsEventName::ftue_l1_first_upgrade_prompt1);
  };
  buy.hide = [](OnBoarding&) {
    MenuSystem::isBackDisabled = false;
    // A purchase refused for want of coins also ends the step; only a bought one is the first upgrade.
    if (Global::isUpgradeScreenOnBoardingDone.Get())
      Once(Global::IsFTUE024, AnalyticsEventName::ftue_l1_first_upgrade_done);
  };
  rows.push_back(std::move(buy));
  return rows;
}

// The exterior lesson's item is the street's first: its card, buy and finish buttons.
constexpr const char* kLessonItem = "ExtCard_0";

void ExteriorDone(OnBoarding& g) {
  Global::isExteriorUpgradeOnBoardingDone.Set(true);
  g.onBoardingPlaying = false;
  g.onBoardingIsSkippable = false;
  // A level-up earned by the purchase waited for the lesson to end.
  MainMenuState* title = MainMenuState::instance();
  if (title && Global::isPlayerLevelUp.Get()) title->StartRoutine(title->ShowPlayerLevelUp());
}

std::vector<StepRow> ExteriorRows() {
  std::vector<StepRow> rows;
  rows.push_back({.id = tapHereForExteriorUpgrade,
                  .text = "guideExteriorTap",
                  .hand = TapOn(aims::Named("ExteriorButton")),
                  .show = ClearTap,
                  .keepClear = aims::RoadStops()});
  StepRow intro{.id = buyExteriorUpgrades,
                .text = "guideExteriorIntro",
                .advance = StepAdvance::tapGame,
                .screen = StepScreen::exteriorUpgrade,
                .show = SkippableShow};
  // The screen looks along its street next; the first item is pointed at after that.
  intro.advanced = [](OnBoarding& g) {
    g.HideInGameOnBoarding(buyExteriorUpgrades);
    g.onBoardingPlaying = false;
    lessons::ExteriorTourDue();
  };
  intro.hide = [](OnBoarding& g) {
    g.onBoardingPlaying = false;
    g.onBoardingIsSkippable = false;
  };
  rows.push_back(std::move(intro));
  rows.push_back({.id = selectAnExteriorItem,
                  .text = "guideExteriorPick",
                  .hand = TapOn(aims::Named(kLessonItem)),
                  .show = Playing});
  rows.push_back({.id = purchaseExteriorItem,
                  .text = "guideExteriorBuy",
                  .hand = TapOn(aims::Within(kLessonItem, "Detail/BuyButton")),
                  .show = Playing});
  rows.push_back({.id = waitForExteriorItemDelivery,
                  .text = "guideExteriorWait",
                  .advance = StepAdvance::tapGame,
                  .screen = StepScreen::exteriorUpgrade,
                  .show = SkippableShow,
                  .next = instantExteriorItemDelivery,
                  .hide = NotSkippable});
  // The finish button itself takes the touch; the step also ends by itself.
  rows.push_back({.id = instantExteriorItemDelivery,
                  .text = "guideExteriorFinish",
                  .advance = StepAdvance::tapGame,
                  .screen = StepScreen::exteriorUpgrade,
                  .hand = TapOn(aims::Within(kLessonItem, "Detail/Install/FinishButton")),
                  .show = SkippableShow,
                  .hide = ExteriorDone,
                  .passTouches = true});
  return rows;
}

}  // namespace

void AddFirstScreenSteps() {
  StepTable::Add(LevelUpRows());
  StepTable::Add(GoalsRows());
  StepTable::Add(UpgradeRows());
  StepTable::Add(ExteriorRows());
}

}  // namespace kalvette
