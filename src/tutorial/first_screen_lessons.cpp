#include "tutorial/first_screen_lessons.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "kitchen/street.h"
#include "level/game_manager.h"
#include "platform/world.h"
#include "quests/custom_achievements_manager.h"
#include "shell/menu_system.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "tutorial/daily_quest_lessons.h"
#include "tutorial/level_reselection.h"
#include "tutorial/on_boarding.h"
#include "tutorial/screen_lessons.h"

namespace kalvette::lessons {

namespace {

using Kind = Global::KitchenUpgradeKind;

constexpr int kLessonAppliance = 2;  // the first street's coffee machine: cheap, and felt at once
constexpr int kLessonExterior = 0;   // the street's first exterior item

int pending = defaultID;  // the step the next screen shows when it opens
int ticket = 0;           // a delayed step shows only while the lesson that asked for it still runs
bool tourDue = false;     // the exterior lesson's welcome was closed: the screen's look along the street is next

OnBoarding* Guide() { return OnBoarding::Instance(); }

bool Current(int step) {
  OnBoarding* g = Guide();
  return g && g->currentBoardingID == step;
}

bool CurrentIsOneOf(std::initializer_list<int> steps) {
  OnBoarding* g = Guide();
  return g && std::find(steps.begin(), steps.end(), g->currentBoardingID) != steps.end();
}

bool InFirstStreet() { return Street::Here().FirstRoad(); }

platform::Routine ShowAfter(OnBoarding& guide, InGameBoardingIDs step, double delay, int asked) {
  double waited = 0;
  while (waited < delay) {
    co_await platform::EndOfFrame();
    waited += platform::Time::unscaledDeltaTime();
  }
  if (asked == ticket) guide.DisplayInGameOnBoarding(step);
}

// The lesson holds the screen from now on; the step shows after delay seconds of real time.
void Later(InGameBoardingIDs step, double delay) {
  OnBoarding* g = Guide();
  if (!g) return;
  g->onBoardingPlaying = true;
  g->StartRoutine(ShowAfter(*g, step, delay, ticket));
}

void Start(InGameBoardingIDs step) {
  OnBoarding* g = Guide();
  if (!g) return;
  g->onBoardingPlaying = true;
  g->DisplayInGameOnBoarding(step);
}

// Hides the step; the lesson goes on with whatever the caller shows next.
void Close(InGameBoardingIDs step) {
  OnBoarding* g = Guide();
  if (!g) return;
  g->HideInGameOnBoarding(step);
  if (g->currentBoardingID == step) g->currentBoardingID = defaultID;
}

// Hides the step and lets the screen go: nothing waits to show after it.
void Stop(InGameBoardingIDs step) {
  ++ticket;
  Close(step);
  if (OnBoarding* g = Guide()) g->onBoardingPlaying = false;
}

bool Pays(const UpgradePrice& price) { return GameManager::TC() >= price.coins && GameManager::TG() >= price.gems; }

bool AchievementDue() {
  const auto& table = CustomAchievementsManager::customAchievements;
  return !Global::isAchievementOnBoardingDone.Get() && !table.empty() && table.front().isUnlocked &&
         !table.front().isClaimed;
}

bool MissionDue() {
  return !Global::isMissionOnBoardingDone.Get() && Global::showOnBoardingForMissions.Get() &&
         Global::isLetsStartCookingOnBoardingDone.Get();
}

bool SecondStopDue() {
  return !Global::isLetsStartCookingOnBoardingDone.Get() && Global::starsAchievedPerLevel[0] > 0 &&
         Global::starsAchievedPerLevel[1] == 0;
}

// The purchase lessons run only while the player can pay, so they always have a way on.
bool UpgradeAffordable() {
  const auto price = UpgradeManager::NextKitchenPrice(Kind::kAppliance, 0, kLessonAppliance);
  return !Global::isUpgradeScreenOnBoardingDone.Get() && price && Pays(*price);
}

bool ExteriorAffordable() {
  const auto price = UpgradeManager::NextExteriorPrice(0, kLessonExterior);
  return !Global::isExteriorUpgradeOnBoardingDone.Get() && price && Pays(*price);
}

bool UpgradeDue() { return Global::latestLevelUnlocked[0] > 2 && UpgradeAffordable(); }
bool ExteriorDue() { return Global::latestLevelUnlocked[0] > 4 && ExteriorAffordable(); }

struct MapLesson {
  bool (*due)();
  InGameBoardingIDs step;
};

// In this order: a reward waiting comes before the next stop, the next stop before spending.
constexpr MapLesson kMapLessons[] = {{AchievementDue, achievementTapOnMissionBtn},
                                     {MissionDue, missionTapHereMsg1},
                                     {SecondStopDue, LevelSelectionTapLevel2},
                                     {UpgradeDue, tapHereForUpgrade},
                                     {ExteriorDue, tapHereForExteriorUpgrade}};

constexpr std::initializer_list<int> kMapSteps = {
    achievementTapOnMissionBtn, missionTapHereMsg1,           tapHereForUpgrade,      tapHereForExteriorUpgrade,
    LevelSelectionTapLevel1,    LevelSelectionTapLevel1Again, LevelSelectionTapLevel2};

bool InstallStarted(int item) {
  const InteriorUpgrade* row = UpgradeManager::Exterior(0, item);
  return row && UpgradeManager::InstallStatus(*row).has_value();
}

// The item is on its way: the lesson is over for good, and tells what comes next.
void ShowDelivery() {
  Global::isExteriorUpgradeOnBoardingDone.Set(true);
  Start(waitForExteriorItemDelivery);
}

}  // namespace

bool LevelUpLessonRunning() {
  return !Global::isLevelUpOnBoardingDone.Get() && TutorialStepRunning() &&
         (pending == levelUpMsg1 || CurrentIsOneOf({levelUpMsg1, levelUpMsg2}));
}

void LevelUpShown() {
  if (LevelReselection* talks = LevelReselection::instance()) talks->WaitForLevelUp(true);
  if (Global::isLevelUpOnBoardingDone.Get() || TutorialStepRunning() || !Guide()) return;
  pending = levelUpMsg1;
  Later(levelUpMsg1, 1.5);
}

void LevelUpClosed() {
  if (LevelReselection* talks = LevelReselection::instance()) talks->WaitForLevelUp(false);
  const bool ours = pending == levelUpMsg1 || CurrentIsOneOf({levelUpMsg1, levelUpMsg2}) || !TutorialStepRunning();
  if (!Guide() || !ours) return;
  if (pending == levelUpMsg1) ++ticket;
  pending = defaultID;
  if (Current(levelUpMsg1)) Close(levelUpMsg1);
  // Closing the popup ends the lesson, whichever of its words showed.
  Close(levelUpMsg2);
  MenuSystem* menu = MenuSystem::instance();
  if (menu && menu->CurrentStateID() == StateID::LevelSelectionState) OfferMapLesson();
  if (menu && menu->CurrentStateID() == StateID::LevelResultState) QuestUnlockedOnResult(AnyQuestUnlocked());
}

bool LevelUpMustWait() {
  return CurrentIsOneOf({purchaseExteriorItem, waitForExteriorItemDelivery, instantExteriorItemDelivery});
}

bool MapLessonDue() {
  return InFirstStreet() && std::any_of(std::begin(kMapLessons), std::end(kMapLessons),
                                        [](const MapLesson& lesson) { return lesson.due(); });
}

void OfferMapLesson() {
  if (!InFirstStreet() || TutorialStepRunning() || !Guide()) return;
  // A level-up still to be shown comes first; only the way to the next stop does not wait for it.
  const bool levelUp = Global::isPlayerLevelUp.Get();
  for (const MapLesson& lesson : kMapLessons) {
    if (!lesson.due() || (levelUp && lesson.step != LevelSelectionTapLevel2)) continue;
    Start(lesson.step);
    return;
  }
}

void KitchenButtonPressed() {
  if (!Current(tapHereForUpgrade)) return;
  Close(tapHereForUpgrade);
  pending = tapOnTheUpgradeBtn;
}

void ExteriorButtonPressed() {
  if (!Current(tapHereForExteriorUpgrade)) return;
  Close(tapHereForExteriorUpgrade);
  pending = buyExteriorUpgrades;
}

void AchievementsOpenedFromMap() {
  if (Current(achievementTapOnMissionBtn) && !Global::isAchievementOnBoardingDone.Get()) {
    Close(achievementTapOnMissionBtn);
    Later(achievementClaimBtn, 1);
  } else if (Current(missionTapHereMsg1)) {
    Close(missionTapHereMsg1);
    Start(missionTapHereMsg2);
  }
}

// The map's first words and the way to the second stop wait for their taps, not for the key.
bool MapHoldsBack() { return CurrentIsOneOf({LevelSelectionTapLevel1, LevelSelectionTapLevel2}); }

void LevelMapLeft() {
  OnBoarding* g = Guide();
  if (g && CurrentIsOneOf(kMapSteps)) Stop(static_cast<InGameBoardingIDs>(g->currentBoardingID));
  DailyQuestMapLeft();
}

void UpgradeScreenOpened() {
  // Asked for by the map's hint, or reached straight from a level's result.
  const bool asked = pending == tapOnTheUpgradeBtn;
  pending = defaultID;
  if (!InFirstStreet() || !UpgradeAffordable() || (!asked && TutorialStepRunning())) return;
  MenuSystem::isBackDisabled = true;
  Later(tapOnTheUpgradeBtn, 1);
}

bool LessonCardAllowed(int kind, int row) {
  return Current(tapOnTheUpgradeBtn) && kind == static_cast<int>(Kind::kAppliance) && row == kLessonAppliance;
}

void LessonCardBought(bool bought) {
  if (!Current(tapOnTheUpgradeBtn)) return;
  // Refused after all: the lesson lets the screen go and comes back another time.
  if (bought) Global::isUpgradeScreenOnBoardingDone.Set(true);
  Stop(tapOnTheUpgradeBtn);
}

void DessertBought() {
  if (!InFirstStreet() || Global::isCheeseCakeOnBoardingDone.Get() || TutorialStepRunning()) return;
  Start(Global::isBruschettaOnBoardingDone.Get() ? onceCheeseCakeMsgUI : youCanServeCheeseCakeUI);
}

void BruschettaBought() {
  if (!InFirstStreet() || Global::isBruschettaOnBoardingDone.Get() || TutorialStepRunning()) return;
  Start(Global::isCheeseCakeOnBoardingDone.Get() ? onceBruschettaMsgUI : youCanServeBruschettaUI);
}

void ExteriorScreenOpened() {
  const bool asked = pending == buyExteriorUpgrades;
  pending = defaultID;
  tourDue = false;
  if (!InFirstStreet() || !ExteriorAffordable() || (!asked && TutorialStepRunning())) return;
  Later(buyExteriorUpgrades, 1);
}

void ExteriorTourDue() { tourDue = true; }
bool TakeExteriorTour() { return std::exchange(tourDue, false); }

void ExteriorTourEnded() {
  if (!Global::isExteriorUpgradeOnBoardingDone.Get() && !TutorialStepRunning()) Start(selectAnExteriorItem);
}

bool ExteriorItemAllowed(int item) { return Current(selectAnExteriorItem) && item == kLessonExterior; }
bool ExteriorBuyAllowed() { return Current(purchaseExteriorItem); }
bool ExteriorFinishAllowed() { return Current(instantExteriorItemDelivery); }

void ExteriorItemChosen(int item) {
  if (!Current(selectAnExteriorItem) || item != kLessonExterior) return;
  Close(selectAnExteriorItem);
  if (InstallStarted(item)) {
    ShowDelivery();
  } else {
    Start(purchaseExteriorItem);
  }
}

void ExteriorItemBought(bool bought) {
  if (!Current(purchaseExteriorItem)) return;
  if (!bought) {
    // No coins after all: the lesson lets the screen go and comes back another time.
    Stop(purchaseExteriorItem);
    return;
  }
  Close(purchaseExteriorItem);
  ShowDelivery();
}

void ExteriorFinishedNow() {
  if (Current(instantExteriorItemDelivery)) Stop(instantExteriorItemDelivery);
}

void GoalsCategoryShown() {
  if (!Current(missionTapHereMsg1) || Global::isMissionOnBoardingDone.Get()) return;
  Close(missionTapHereMsg1);
  Start(missionTapHereMsg2);
}

void MissionsTabChosen() {
  if (!Current(missionTapHereMsg2)) return;
  Global::isMissionOnBoardingDone.Set(true);
  Stop(missionTapHereMsg2);
}

bool AchievementClaimAllowed(int id) {
  if (Current(achievementClaimBtn)) return id == 0;
  return !TutorialStepRunning();
}

void AchievementClaimed() {
  if (!Current(achievementClaimBtn) || Global::isAchievementOnBoardingDone.Get()) return;
  Stop(achievementClaimBtn);
  if (!Global::isMissionOnBoardingDone.Get() && Global::showOnBoardingForMissions.Get()) Later(missionTapHereMsg2, 0.1);
}

void BackDuringLesson() {
  if (TutorialStepRunning()) Global::isTapped = true;
}

}  // namespace kalvette::lessons
