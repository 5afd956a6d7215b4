/*
 * Turns moments of play into checks of the achievements they can complete. The hooks keep no state
 * of their own; most pass fixed ids to the game's manager, the platform's, or both, which do the
 * testing. ScreenEntered and CityMapEntered go through the goals screen instead, whose refresh
 * tests the locked ones.
 */
#include "quests/achievement_hooks.h"

#include "quests/achievements_state.h"
#include "quests/custom_achievements_manager.h"
#include "quests/gp_achievement_manager.h"
#include "shell/menu_system.h"
#include "state/level_counters.h"

namespace kalvette::AchievementHooks {

namespace {

using Id = CustomAchievementsIDs;
using M = CustomAchievementsManager;
using Gp = GPAchievementID;

constexpr int kWellAboveTarget = 200;

}  // namespace

void LevelWon(int coinsCollected, int target, bool normalLevel) {
  // The gap itself counts: 700 coins against 500 gives 200 and passes. The flag must be up before
  // the check, which reads it.
  if (coinsCollected - target >= kWellAboveTarget) {
    Global::isEarningDifferenceFromTargetIs200 = true;
    M::CheckAchievements(Id::earn200MoreCoinsThanTheTargetScore);
  }
  M::CheckAchievements(Id::complete20LevelsInADay);
  if (normalLevel) M::CheckAchievements(Id::Complete200Levels);
}

void DishDelivered() { M::CheckAchievements(Id::playFor1HourStraight); }

void CustomerLost() { M::CheckAchievements(Id::lose50Customers); }

void ExperienceSettled() {
  const MenuSystem* menu = MenuSystem::instance();
  // Without a menu the state is NullStateID, so the experience levels are still tested.
  const StateID now = menu ? menu->CurrentStateID() : StateID::NullStateID;
  if (now == StateID::MainMenuState || now == StateID::CitySelectionState) return;
  M::LoadCustomAchievements();
  for (Id id : {Id::reachExperienceLevel10, Id::reachExperienceLevel20, Id::reachExperienceLevel30})
    M::CheckAchievements(id);
}

void ScreenEntered() {
  if (AchievementsState* goals = AchievementsState::instance()) {
    goals->UpdateUI();
  } else {
    // UpdateUI runs CheckAllLocked itself, so this branch covers the case without a goals screen.
    M::CheckAllLocked();
  }
}

void CityMapEntered() {
  // There is no fallback: without a goals screen nothing is tested here.
  if (AchievementsState* goals = AchievementsState::instance()) goals->UpdateUIForCityMap();
}

void UpgradeSpent() {
  // Each threshold has its own id, so all are tried; one purchase can pass several at once.
  for (Id id : {Id::spend20Gems, Id::spend50Gems, Id::spend10000CoinsOnUpgrades, Id::spent50000CoinsOnUpgrades})
    M::CheckAchievements(id);
  for (Gp id :
       {Gp::spend50Gems, Gp::spend10000CoinsOnUpgrades, Gp::spend25000CoinsOnUpgrades, Gp::spent50000CoinsOnUpgrades})
    GPAchievementManager::CheckGPAchievement(id);
  M::CheckAchievements(Id::Spend2000diamonds);
  GPAchievementManager::CheckGPAchievement(Gp::Spend2000diamonds);
}

void CityBought() {
  GPAchievementManager::CheckGPAchievement(Gp::spend50Gems);
  GPAchievementManager::CheckGPAchievement(Gp::Spend2000diamonds);
}

void ExteriorBought() {
  GPAchievementManager::CheckGPAchievement(Gp::FullyUpgradeFiveKalvettes);
  UpgradeSpent();
  GPAchievementManager::CheckGPAchievement(Gp::fullyUpgradeSevenKalvettes);
  GPAchievementManager::CheckGPAchievement(Gp::fullyUpgradeThreeKalvettes);
}

}  // namespace kalvette::AchievementHooks
