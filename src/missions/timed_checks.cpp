#include "missions/timed_checks.h"

#include <functional>
#include <vector>

#include "missions/new_mission_manager.h"
#include "platform/log.h"
#include "startup/server_data_handler.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_street_counters.h"

namespace kalvette::TimedChecks {
namespace {

using namespace Global;

enum class Kind {
  kWindow,     // the counter against the mission's target; does nothing in the demo level
  kStored,     // the same on a stored counter, in the demo level too
  kFixedFour,  // four in the window complete, whatever the target
  kReached,    // the kitchen calls it only once its own threshold is met
  kHeld,       // the boba steamer held through three portions: progress 1
};

struct Counter {
  std::function<int()> get;
  std::function<void(int)> set;
};

Counter Live(int& value) {
  return {[&value] { return value; }, [&value](int n) { value = n; }};
}

template <typename K>
Counter Kept(const Stored<K>& value) {
  return {[&value] { return value.Get(); }, [&value](int n) { value.Set(n); }};
}

struct Row {
  std::string_view name;
  int city = 0;
  int mission = 0;  // from 1
  Kind kind = Kind::kWindow;
  Counter counter;
  bool duringPlay = false;  // also looked at by every pass of the driver while the street is played
};

const std::vector<Row>& Table() {
  static const std::vector<Row> rows = {
      {"ChecknoOfCoffeeServedIn3Seconds", 0, 12, Kind::kWindow, Live(noOfCoffeeServedIn3Seconds), true},
      {"ChecknoOfCoffeeServedIn5Seconds", 0, 13, Kind::kWindow, Live(noOfCoffeeServedIn5Seconds), true},
      {"CheckNoOfPizzaServedIn10Seconds", 1, 3, Kind::kWindow, Live(noOfPizzaServedIn10Seconds)},
      {"ChecknoOfPizzaServedIn5Seconds", 1, 19, Kind::kWindow, Live(noOfPizzaServedIn5Seconds)},
      {"ChecknoOfLemonIcedTeaServedIn7Seconds", 1, 6, Kind::kWindow, Live(noOfLemonIcedTeaServedIn7Seconds)},
      {"ChecknoOfChickenWingsServedIn8Seconds", 1, 15, Kind::kWindow, Live(noOfChickenWingsServedIn8Seconds)},
      {"ChecknoOfQuesadillaServedIn4Seconds", 2, 5, Kind::kWindow, Live(noOfQuesadillaServedIn4Seconds)},
      {"ChecknoOfQuesadillaServedIn10Seconds", 2, 12, Kind::kWindow, Live(noOfQuesadillaServedIn10Seconds)},
      {"CheckNoOfChimichangaServedIn6Seconds", 2, 15, Kind::kWindow, Live(noOfChimichangaServedIn6Seconds)},
      {"CheckNoOfSmoothiesServedIn7Seconds", 2, 8, Kind::kWindow, Live(noOfSmoothiesServedIn7Seconds)},
      {"Serve2CakesIn5Seconds", 3, 2, Kind::kWindow, Live(noOfCakeServedIn5Seconds)},
      {"Serve4cakesin8seconds", 3, 13, Kind::kWindow, Live(TotalNoOfCakesServedIn8Sec)},
      {"Serve2GlassesOfHotChocolateIn5seconds", 3, 4, Kind::kWindow, Live(noOfHotCholteServedIn5sec)},
      {"Serve4SandwichIn3Seconds", 4, 18, Kind::kFixedFour, Live(TotalNoOfSandWichServedIn3Sec)},
      {"Serve4ClientsIn3SecondsInSandwich", 4, 19, Kind::kWindow, Live(totalNoOfClientsServedIn3SecondsInSandwich)},
      {"CheckNoOfGreenTeaServedIn8Seconds", 5, 2, Kind::kWindow, Live(noOfGreenTeaServedIn8Seconds)},
      {"CheckNoOfTofuServedIn7Seconds", 5, 6, Kind::kWindow, Live(noOfTofuServedIn7Seconds)},
      {"CheckNoOfPuddingServedIn2Seconds", 5, 9, Kind::kWindow, Live(noOfPuddingServedIn2Seconds)},
      {"CheckNoOfBBQPork_N_ZucchiniServedIn10Seconds", 6, 7, Kind::kWindow,
       Live(noOfBBQPork_N_ZucchiniServedIn10Seconds), true},
      {"CheckNoOfBBQRootBeersServe3In6Seconds", 6, 12, Kind::kWindow, Live(noOfBBQRootBeersServe3In6Seconds), true},
      {"CheckNoOfBBQCornDogsServe3In6Seconds", 6, 17, Kind::kWindow, Live(noOfBBQCornDogsServe3In6Seconds), true},
      {"CheckNoOfBBQMac_N_CheeseServe3In6Seconds", 6, 18, Kind::kWindow, Live(noOfBBQMac_N_CheeseServe3In6Seconds),
       true},
      {"CheckNoOfBreakfastCustomerServeIn1Seconds", 7, 2, Kind::kWindow, Live(noOfBreakfastCustomerServeIn1Seconds)},
      {"CheckNoOfBreakfastServe2EggIn3Seconds", 7, 7, Kind::kWindow, Live(noOfBreakfast2EggsServeIn3Seconds)},
      {"CheckNoOfBreakfastServe2PancakeIn7Seconds", 7, 9, Kind::kWindow, Live(noOfBreakfast2PancakeServeIn7Seconds)},
      {"CheckNoOfBreakfastServe2JuiceIn2Seconds", 7, 10, Kind::kWindow, Live(noOfBreakfast2JuiceServeIn2Seconds)},
      {"CheckNoOfBreakfastServe4SausageIn6Seconds", 7, 19, Kind::kWindow, Live(noOfBreakfast4SausageServeIn6Seconds)},
      {"CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds", 7, 23, Kind::kWindow,
       Live(noOfBreakfastCoinsCollectFrom5CustomerIn5Seconds)},
      {"Serve3WafflesIn3Seconds", 8, 6, Kind::kWindow, Live(noOfWaffleStreetWaffleServe3In3Seconds)},
      {"Serve3RedVelvetHotChocolateIn3Seconds", 8, 10, Kind::kWindow, Live(noOfRedVelvetHotChocolateServe3In3Seconds)},
      {"Make3WafflesIn7Seconds", 8, 11, Kind::kWindow, Live(noOfWaffleMade3In7Seconds)},
      {"ServeAllYourFlavoursOfIceCreamIn10Seconds", 9, 8, Kind::kReached, {}},
      {"Serve3SmoothiesIn15Sec", 9, 21, Kind::kStored, Kept(NoOf3SmoothiesIn15SecInIceCream)},
      {"BobaWithoutTakingFinger", 10, 2, Kind::kHeld, {}},
      {"Serve3BubbleTeasOfAnyFlavourIn5Seconds", 10, 5, Kind::kWindow, Live(noOfServe3BubbleTeasIn5Seconds)},
      {"Serve3CodIn5Seconds", 11, 12, Kind::kReached, {}},
      {"Serve3PotSIn5Seconds", 12, 11, Kind::kReached, {}},
      {"Serve4ClientsIn7SecondsInAlpine", 12, 16, Kind::kStored, Kept(NoOfCustomersServedIn7SecondsAlpine)},
      {"Serve4CustomerIn8SecondsTapas", 13, 13, Kind::kStored, Kept(noOfCustomerServerdInTapasIn8Secs)},
      {"Server4CroquetteWithBechamelSauceIn5Secs", 13, 12, Kind::kStored, Kept(noOfCroquetteServerdWithBechamelSauce)},
      {"ChecknoOfStarSteakServedIn4Seconds", 14, 5, Kind::kWindow, Live(noOfStartSteakServedIn4Seconds)},
      {"ChecknoOfStarSteakServedIn10Seconds", 14, 12, Kind::kWindow, Live(noOfStartSteakServedIn10Seconds)},
      {"CheckNoOfNeutronZingServedIn7Seconds", 14, 8, Kind::kWindow, Live(noOfNeutronZingServedIn7Seconds)},
      {"CheckNoOfAstroBurritoServedIn6Seconds", 14, 15, Kind::kWindow, Live(noOfAstroBurritoServedIn6Seconds)},
      {"Serve4CustomerIn8SecondsRamenStreet", 15, 11, Kind::kStored, Kept(noOfCustomerServerdInRamenStreetIn8Secs)},
      {"CheckNoOframenGyozaServe3In6Seconds", 15, 13, Kind::kWindow, Live(noOframenGyozaServe3In6Seconds)},
      {"Serve3dishesWithGlucamolein5secondsinTaco", 16, 7, Kind::kWindow, Live(TotalNoOfGlucamoleServedin5Second)},
      {"Serve4CustomerIn7SecondsTaco", 16, 17, Kind::kStored, Kept(NoOfCustomersServedIn7SecondsTaco)},
  };
  return rows;
}

const Row* Named(std::string_view name) {
  for (const Row& row : Table())
    if (row.name == name) return &row;
  return nullptr;
}

int Threshold(const Row& row, const NewMissionManager::MissionUI& m) {
  return row.kind == Kind::kFixedFour ? 4 : m.targetProgress;
}

// A window closes: a counter that reached the target completes the open
// mission and keeps its value; anything else sets it back to 0.
void CloseWindow(const Row& row, NewMissionManager::MissionUI& m) {
  const int index = row.mission - 1;
  const int n = row.counter.get();
  if (n < Threshold(row, m) || m.isUnlocked) {
    row.counter.set(0);
  } else {
    NewMissionManager::UnlockCity2Mission(row.city, index);
  }
  if (!m.isUnlocked && m.currentProgress < Threshold(row, m)) m.currentProgress = 0;
}

// The kitchen has seen its burst or hold; a done mission keeps its progress.
void Reached(const Row& row, NewMissionManager::MissionUI& m) {
  if (m.isUnlocked) return;
  NewMissionManager::UnlockCity2Mission(row.city, row.mission - 1);
  if (row.kind == Kind::kHeld) m.currentProgress = 1;
}

}  // namespace

void Run(std::string_view check) {
  const Row* row = Named(check);
  if (!row) {
    platform::LogWarning("No timed mission check is named {}", check);
    return;
  }
  if (row->city != Global::cityID) {
    // Another street's serves never count here.
    if (row->counter.set) row->counter.set(0);
    return;
  }
  if (row->kind == Kind::kWindow && ServerDataHandler::OpenDemoLevel()) return;
  NewMissionManager::MissionUI* m = NewMissionManager::Find(row->city, row->mission - 1);
  if (!m) {
    if (row->counter.set) row->counter.set(0);
    return;
  }
  if (row->kind == Kind::kReached || row->kind == Kind::kHeld) {
    Reached(*row, *m);
  } else {
    CloseWindow(*row, *m);
  }
  NewMissionManager::SaveMissions(row->city, row->mission - 1);
}

void DuringPlay(int city) {
  if (city != Global::cityID || ServerDataHandler::OpenDemoLevel()) return;
  for (const Row& row : Table()) {
    if (!row.duringPlay || row.city != city) continue;
    NewMissionManager::MissionUI* m = NewMissionManager::Find(city, row.mission - 1);
    if (!m || m->isUnlocked || row.counter.get() < Threshold(row, *m)) continue;
    NewMissionManager::UnlockCity2Mission(city, row.mission - 1);
    NewMissionManager::SaveMissions(city, row.mission - 1);
  }
}

bool Known(std::string_view check) { return Named(check) != nullptr; }

}  // namespace kalvette::TimedChecks
