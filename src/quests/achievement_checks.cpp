// What each achievement tests. The screens test only locked achievements; the
// single tests of kitchens, level play and upgrade screens leave an unlocked
// one as it is. Only the thresholds come from the balance document: the street
// and city counts written here are part of the test.

#include <array>
#include <functional>

#include "level/player_experience.h"
#include "platform/scene.h"
#include "quests/achievement_conditions.h"
#include "quests/custom_achievements_manager.h"
#include "shell/menu_system.h"
#include "startup/server_data_handler.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "state/stored_offers.h"
#include "upgrades/exterior_upgrade_state.h"

namespace kalvette {

namespace {

namespace F = AchievementFigures;

// How a still locked achievement's shown progress follows its figure.
enum class Progress {
  kCounter,      // follows the figure, down too, while not past the target
  kBelowTarget,  // follows the figure while the figure is below the target
  kYesNo,        // stays 0
  kFlag,         // 0 while the flag is down
  kZero,         // 0
  kCityStars,    // the street's three-star levels while its all-star list is short
  kFleet,        // the streets upgraded in all four categories, while below the target
  kNone,         // left alone
};

// What one reading yields. value feeds the shown progress and holds decides the unlock. The two
// need not agree: the yes-or-no tests keep value at 0 even when holds is true.
struct Test {
  int value = 0;
  bool holds = false;
  bool skip = false;  // the figure cannot be read yet: nothing changes
};

using Read = std::function<Test(int target)>;

// Pairs a reading with its progress rule. read is handed the target from the achievement's own
// record, so several rows can share one figure and differ just in their goals.
struct Row {
  Read read;
  Progress progress;
  int city = -1;  // the street of a star test
};

// The lambda holds a reference, not a number: the rows are built once, so a copied value would
// stay as it was at that moment. The counter must outlive the table.
Read AtLeast(const Stored<ScrambledB>& counter) {
  return [&counter](int target) {
    const int v = counter.Get();
    return Test{v, v >= target};
  };
}

// For figures that have to be asked for: the function is called again at each test, so the result
// is current. Reaching the target exactly is enough.
Read AtLeast(int (*figure)()) {
  return [figure](int target) {
    const int v = figure();
    return Test{v, v >= target};
  };
}

// Captured by reference for the same reason as the counters. The target plays no part: a raised
// flag holds and reads as 1.
Read Flag(bool& flag) {
  return [&flag](int) { return Test{flag ? 1 : 0, flag}; };
}

// Three-star levels of a street, read only once its all-star list exists.
Read StreetStars(int city) {
  return [city](int target) {
    // A missing list skips the whole check, so the shown progress is not overwritten with a 0 that
    // means unread rather than none.
    if (!F::HasAllStarList(city)) return Test{0, false, true};
    const int v = CustomAchievementsManager::CalculateStarsPerCity(city);
    return Test{v, v >= target};
  };
}

// Test and progress use different counts. The four category counts must each reach streets, but
// need not come from the same streets: with 3, 4, 3 and 5 done and one street complete, FleetOf(3)
// holds while value is 1.
Read FleetOf(int streets) {
  return [streets](int) {
    const F::Fleet f = F::FleetUpgraded();
    return Test{f.complete, f.EachAtLeast(streets)};
  };
}

// The count needed is atLeast, not the balance target, which here affects at most the progress.
// from leaves out the first streets: Unlocked(1, 6) wants six streets beyond street 0.
Read Unlocked(int from, int atLeast) {
  return [from, atLeast](int) {
    const int v = F::CitiesUnlocked(from);
    return Test{v, v >= atLeast};
  };
}

int Level() { return PlayerExperience::PL(); }
int Drinks() { return Global::totalNoOfDrinksServed.Get(); }
int Dumped() { return Global::discardDishesIntoDustbinInALevel; }
int Speakers() {
  // The exterior screen counts the speakers owned before they are compared.
  MenuSystem* menu = MenuSystem::instance();
  // The recount runs when the menu's node carries the exterior screen; otherwise the stored number
  // is compared as it stands.
  if (menu && menu->node().GetComponent<ExteriorUpgradeState>()) ExteriorUpgradeState::CheckForSpeakersUnlocked();
  return Global::totalNooFSpeakersOwned.Get();
}

Test CurrentCityUpgraded(int) {
  // totalCitiesImplemented is itself a street number here, so a street equal to it is still tested
  // and just higher ones are skipped.
  if (Global::cityID > Global::totalCitiesImplemented) return Test{0, false, true};
  return Test{0, F::CityUpgraded(Global::cityID).All()};
}

Test AllStreetStars(int target) {
  // Nothing is tested until street 6 has its list. The call below passes -1 in place of a single
  // street.
  if (!F::HasAllStarList(6)) return Test{0, false, true};
  const int v = CustomAchievementsManager::CalculateStarsPerCity(-1);
  return Test{v, v >= target};
}

// The table is built on the first call and then shared. A row's position is its achievement id, so
// a row added or removed in the middle would give the later ids the wrong test; new ones go at the
// end.
const std::vector<Row>& Rows() {
  using namespace Global;
  using P = Progress;
  static const std::vector<Row> rows = {
      {AtLeast(totalNoOfCustomersServed), P::kCounter},                             // 0
      {AtLeast(noOfLevelsClearedWithoutLosingCustomerConsecutively), P::kCounter},  // 1
      {AtLeast(noOfCustomerServedWearingGlasses), P::kCounter},                     // 2
      {AtLeast(noOfLevelClearedWithoutBurningDishInARow), P::kCounter},             // 3
      {AtLeast(totalTipsEarned), P::kCounter},                                      // 4
      {AtLeast(totalNoOfCoffeeServed), P::kCounter},                                // 5
      {AtLeast(&Level), P::kCounter},                                               // 6
      {AtLeast(noOfLevelClearedWithoutBurningDishInARow), P::kCounter},             // 7
      {StreetStars(0), P::kCounter},                                                // 8
      {AtLeast(totalCoinsCollectedByCompletingTask), P::kCounter},                  // 9
      {AtLeast(totalNoOfCustomersServed), P::kCounter},                             // 10
      {AtLeast(&Level), P::kCounter},                                               // 11
      {AtLeast(noOfAnyLevelClearedWithoutLosingCustomer), P::kCounter},             // 12
      {AtLeast(&Level), P::kCounter},                                               // 13
      {AtLeast(totalNoOfCoffeeServed), P::kCounter},                                // 14
      {AtLeast(noOfAnyLevelClearedWithoutLosingCustomer), P::kCounter},             // 15
      {AtLeast(totalNoOfCustomersServed), P::kCounter},                             // 16
      {AtLeast(totalNoCustomersLost), P::kCounter},                                 // 17
      {AtLeast(totalCoinsSpent), P::kCounter},                                      // 18
      {AtLeast(totalNoOfDishesBurned), P::kCounter},                                // 19
      {AtLeast(totalCoinsEarnedThroughoutTheGame), P::kCounter},                    // 20
      {AtLeast(totalTipsEarned), P::kCounter},                                      // 21
      {AtLeast(noOfDaysPlayerPlayed), P::kCounter},                                 // 22
      {[](int) { return Test{0, F::PlayHours() >= 1}; }, P::kYesNo},                // 23
      {AtLeast(noOfLevelCompletedInADay), P::kCounter},                             // 24
      {&CurrentCityUpgraded, P::kYesNo},                                            // 25
      {Flag(isEarningDifferenceFromTargetIs200), P::kYesNo},                        // 26
      {AtLeast(totalGemsSpent), P::kCounter},                                       // 27
      {AtLeast(totalGemsSpent), P::kCounter},                                       // 28
      {AtLeast(&Dumped), P::kCounter},                                              // 29
      {[](int) { return Test{0, false, true}; }, P::kNone},                         // 30: the 3-second check
      {AtLeast(totalNoOfTimesLevelFailed), P::kCounter},                            // 31
      {AtLeast(totalCoinsCollectedFromDailyReward), P::kCounter},                   // 32
      {AtLeast(totalGemsCollectedFromDailReward), P::kCounter},                     // 33
      {AtLeast(totalCoinsSpent), P::kBelowTarget},                                  // 34
      {AtLeast(totalNoOfCustomersServed), P::kBelowTarget},                         // 35
      {AtLeast(&Drinks), P::kBelowTarget},                                          // 36
      {StreetStars(1), P::kCityStars, 1},                                           // 37
      {Unlocked(0, 2), P::kNone},                                                   // 38
      {AtLeast(&Speakers), P::kBelowTarget},                                        // 39
      {Flag(isDishDumpInDustbinWhileEarningZero), P::kFlag},                        // 40
      {Flag(leaveBurntMealMoreThanAMinute), P::kFlag},                              // 41
      {AtLeast(totalCoinsSpent), P::kBelowTarget},                                  // 42
      {AtLeast(totalCoinsEarnedThroughoutTheGame), P::kBelowTarget},                // 43
      {AtLeast(totalCoinsCollectedByCompletingTask), P::kBelowTarget},              // 44
      {FleetOf(3), P::kFleet},                                                      // 45
      {[](int) { return Test{0, F::OwnsRichExteriorLevel()}; }, P::kZero},          // 46
      {AtLeast(totalGemsSpent), P::kBelowTarget},                                   // 47
      {AtLeast(totalTipsEarned), P::kBelowTarget},                                  // 48
      {StreetStars(2), P::kCityStars, 2},                                           // 49
      {StreetStars(3), P::kCityStars, 3},                                           // 50
      {AtLeast(&F::LevelsWithAStar), P::kCounter},                                  // 51
      {AtLeast(totalCoinsCollectedByCompletingTask), P::kBelowTarget},              // 52
      {FleetOf(5), P::kFleet},                                                      // 53
      {StreetStars(4), P::kCityStars, 4},                                           // 54
      {StreetStars(5), P::kNone},                                                   // 55
      {&AllStreetStars, P::kNone},                                                  // 56
      {FleetOf(7), P::kFleet},                                                      // 57
      {Unlocked(1, 6), P::kBelowTarget},                                            // 58
  };
  return rows;
}

void Follow(CustomAchievements& a, const Row& row, const Test& t) {
  if (a.isUnlocked) return;
  const int target = a.targetProgress;
  switch (row.progress) {
    case Progress::kCounter:
      // The guard looks at the old progress, not the new value. With a target of 50, a progress of
      // 30 drops to 10 when the figure does, but a stored 51 stays.
      if (a.currentProgress <= target) a.currentProgress = t.value;
      break;
    case Progress::kBelowTarget:
      // With a target of 50, a figure of 49 is written and 50 is not, so this rule never writes
      // the target itself.
      if (t.value < target) a.currentProgress = t.value;
      break;
    case Progress::kYesNo:
      if (a.currentProgress <= target) a.currentProgress = 0;
      break;
    case Progress::kFlag:
      if (!t.holds) a.currentProgress = 0;
      break;
    case Progress::kZero:
      a.currentProgress = 0;
      break;
    case Progress::kCityStars:
      // The gate is the length of the all-star list, while the number written is the star count. A
      // row with this rule must set city: left at -1, the list would count as empty.
      if (F::AllStarListSize(row.city) < target) a.currentProgress = t.value;
      break;
    case Progress::kFleet:
      if (t.value < target) a.currentProgress = t.value;
      break;
    case Progress::kNone:
      break;
  }
}

}  // namespace

// Tests one achievement by id: reads its figure, unlocks it if the test holds, then moves its
// progress. While OpenDemoLevel() is true nothing is tested.
void CustomAchievementsManager::CheckAchievements(int id) {
  if (ServerDataHandler::OpenDemoLevel()) return;
  CustomAchievements* a = Find(id);
  // An id past the last row has no test and is ignored, even if Find knows a record for it.
  if (!a || id >= static_cast<int>(Rows().size())) return;
  const Row& row = Rows()[static_cast<std::size_t>(id)];
  const Test t = row.read(a->targetProgress);
  // Leaves before both the unlock and the progress, so an unread figure changes neither.
  if (t.skip) return;
  // The unlock comes first: Follow looks at isUnlocked again, so once Unlock has set it the
  // progress is no longer moved here.
  if (t.holds && !a->isUnlocked) Unlock(id);
  Follow(*a, row, t);
}

}  // namespace kalvette
