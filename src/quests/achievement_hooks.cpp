#include "quests/achievement_hooks.h"

#include "quests/achievements_state.h"
#include "quests/custom_achievements_manager.h"
#include "shell/menu_system.h"
#include "state/level_counters.h"

namespace kalvette::AchievementHooks {

namespace {

using Id = CustomAchievementsIDs;
using M = CustomAchievementsManager;

constexpr int kWellAboveTarget = 200;

}  // namespace

void LevelWon(int coinsCollected, int target, bool normalLevel) {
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
    M::CheckAllLocked();
  }
}

void CityMapEntered() {
  if (AchievementsState* goals = AchievementsState::instance()) goals->UpdateUIForCityMap();
}

}  // namespace kalvette::AchievementHooks
