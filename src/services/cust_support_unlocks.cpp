// The items each street's levels unlock, and the tutorial steps behind them,
// for progress that did not come from playing the levels on this device.

#include <functional>

#include "level/player_experience.h"
#include "services/cust_support.h"
#include "startup/server_data_handler.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/game_clock.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_unlocks.h"

namespace kalvette {
namespace {

enum class Row { kP, kI, kA };
constexpr Row kP = Row::kP, kI = Row::kI, kA = Row::kA;

// An unlock marker: a flag, or a scrambled integer that is 1 once unlocked.
struct Marker {
  std::function<bool()> isSet;
  std::function<void()> set;
};
Marker Unlock(Stored<Flag> flag) {
  return {[flag] { return flag.Get(); }, [flag] { flag.Set(true); }};
}
Marker Unlock(Stored<ScrambledA> value) {
  return {[value] { return value.Get() == 1; }, [value] { value.Set(1); }};
}
// A dessert whose stand comes full the moment it is unlocked.
template <typename Count>
Marker UnlockFull(Stored<ScrambledA> value, Stored<Count> stock, const int& full) {
  return {[value] { return value.Get() == 1; },
          [value, stock, &full] {
            value.Set(1);
            stock.Set(full);
          }};
}

struct UnlockRow {
  int city;
  Marker marker;
  Row kind;
  int index;
  int count;  // added to the count of unlocked items
};

const std::vector<UnlockRow>& Rows() {
  static const std::vector<UnlockRow> rows = {
#include "services/cust_support_rows.inc"
  };
  return rows;
}

// The unlock level of a catalogue row, or nothing when the street has no such row.
std::optional<int> UnlockLevel(Row kind, int city, int index) {
  auto at = [&](const auto& table, auto rowsOf) -> std::optional<int> {
    if (city < 0 || city >= static_cast<int>(table.size())) return std::nullopt;
    const auto& rows = rowsOf(table[static_cast<std::size_t>(city)]);
    if (index < 0 || index >= static_cast<int>(rows.size())) return std::nullopt;
    return rows[static_cast<std::size_t>(index)].unlockLevel;
  };
  switch (kind) {
    case Row::kP:
      return at(UpgradeManager::productUpgradePerCity, [](const auto& c) -> auto& { return c.productUpgrade; });
    case Row::kI:
      return at(UpgradeManager::ingredientUpgardePerCity, [](const auto& c) -> auto& { return c.ingredientUpgrade; });
    case Row::kA:
      break;
  }
  return at(UpgradeManager::applianceUpgradePerCity, [](const auto& c) -> auto& { return c.applianceUpgrade; });
}

void SetAll(std::initializer_list<Stored<Flag>> flags) {
  for (const Stored<Flag>& flag : flags) flag.Set(true);
}

void CompleteDemo() {
  Global::IsDemoLevelCompleted.Set(true);
  ServerDataHandler::SetOpenDemoLevel(false);
}

// The pasta street's tutorial steps by the number of levels done.
void PastaSteps(int n) {
  using namespace Global;
  if (n >= 1) SetAll({isPastaOnBoardingDone, isCoffeeOnBoardingDone});
  if (n >= 4) {
    SetAll({isWhitePastaOnBoardingDone, isLevelUpOnBoardingDone, isWelcomingOnBoardingDone,
            isLetsStartCookingOnBoardingDone, isUpgradeScreenOnBoardingDone, isMissionOnBoardingDone,
            isAchievementOnBoardingDone, isStatUpgradeInfoOnBoardingDone, isStatEarningInfoOnBoardingDone});
    CompleteDemo();
  }
  if (n >= 8) SetAll({isBasilUnlockedOnBoardingDone});
  if (n >= 11) SetAll({isCheeseUnlockedOnBoardingDone});
  if (n >= 12) SetAll({isOlivesUnlockedOnBoardingDone});
  if (n >= 18) SetAll({isGarlicBreadOnBoardingDone});
  if (n >= 22) SetAll({isCheeseCakeOnBoardingDone});
}

// A street's later tutorial steps, each passed by a player with at least this
// many of the street's levels done (the bakery counts its latest unlocked
// level instead).
struct StreetSteps {
  int city;
  int atLeast;
  std::vector<Stored<Flag>> flags;
};

const std::vector<StreetSteps>& StepRows() {
  using namespace Global;
  static const std::vector<StreetSteps> rows = {
      {1, 1, {isPizzaFirstOrderOnBoardingDone}},
      {1, 5, {isPizzaBakeWithOliveOnBoardingDone}},
      {3, 2, {isBakerFirstOrderOnBoardingDone}},
      {3, 5, {isBakerGlazeButterCakeOnBoardingDone, IsGlazeUnlockingOnBoardingDone}},
      {3, 8, {IsMeringueForGarnishingOnBoardingDone}},
      {6, 1, {isMashPotatoOnBoardingDone}},
      {6, 3, {isGrilledCornOnBoardingDone}},
      {6, 11, {isMacNCheeseOnBoardingDone}},
      {6, 27, {isCornDogOnBoardingDone}},
      {8, 1, {isLevel_1_OnboardingInWaffleStreetDone}},
      {8, 5, {isLevel_5_OnboardingInWaffleStreetDone}},
      {8, 15, {isLevel_15_OnboardingInWaffleStreetDone}},
      {8, 25, {isLevel_25_OnboardingInWaffleStreetDone}},
      {9, 1, {IsLevel1_IceCreamStreetOnboardinDone}},
      {9, 3, {IsIceCreamStreetFridgeOnboardingDone}},
      {10, 1, {Islevel_1_BubbleteaOnboardingDone}},
      {10, 18, {Islevel_18_BubbleteaOnboardingDone}},
      {11, 1, {Islevel_1_FishAndOnboardingDone}},
      {14,
       1,
       {IsSpaceStreetTripOnBoardingDone, IsSpaceStreetGamePlayBoardingDone, IsSpaceStreetLevelResultBoardingDone}},
      {15, 1, {isRamenStreetLevel1OnBoardingDone}},
      {15, 4, {isRamenStreetLevel3OnBoardingDone}},
      {15, 12, {isRamenStreetLevel11OnBoardingDone}},
      {15, 28, {isRamenStreetLevel27OnBoardingDone}},
      {16, 1, {isTacoStreetLevel1ChipsOnBoardingDone, isTacoStreetLevel1TacoOnBoardingDone, tacoSecondCustomerCame}},
      {16, 8, {tacoLevel7OnBoardingDone}},
      {16, 15, {isTacoStreetLevel14MexicanRiceOnBoardingDone}},
      {16, 19, {tacoLevel18OnBoardingDone}},
  };
  return rows;
}

constexpr int kBakery = 3;

void StreetStepsFor(int city, int levelsDone) {
  const int reached = city == kBakery ? Global::latestLevelUnlocked[kBakery] : levelsDone;
  for (const StreetSteps& row : StepRows()) {
    if (row.city != city || reached < row.atLeast) continue;
    for (const Stored<Flag>& flag : row.flags) flag.Set(true);
  }
}

// Whether a row of a street's kitchen has been upgraded at least once.
template <typename Table, typename RowsOf>
bool Upgraded(const Table& table, int city, std::size_t row, RowsOf rowsOf) {
  if (city < 0 || city >= static_cast<int>(table.size())) return false;
  const auto& rows = rowsOf(table[static_cast<std::size_t>(city)]);
  return row < rows.size() && rows[row].upgradeLevel > 0;
}

// The pasta street's coffee machine and first truck item tell of lessons passed before any level count does.
void PastaStepsByUpgrades() {
  if (Upgraded(UpgradeManager::applianceUpgradePerCity, 0, 2,
               [](const auto& c) -> auto& { return c.applianceUpgrade; }))
    Global::isCoffeeOnBoardingDone.Set(true);
  if (Upgraded(UpgradeManager::exteriorUpgradePerCity, 0, 0, [](const auto& c) -> auto& { return c.interiorUpgrade; }))
    Global::isExteriorUpgradeOnBoardingDone.Set(true);
}

// The first levels of the pasta street decide the demo level.
void DemoStep() {
  using namespace Global;
  if (starsAchievedPerLevel[0] > 0) {
    isWelcomingOnBoardingDone.Set(true);
    CompleteDemo();
  }
  if (starsAchievedPerLevel[1] > 0) isLetsStartCookingOnBoardingDone.Set(true);
  if (!isDemoLevelEnabled) {
    CompleteDemo();
  } else if (!IsDemoLevelCompleted.Get()) {
    ServerDataHandler::SetOpenDemoLevel(true);
  }
}

}  // namespace

void CustSupport::CheckForItemUnlocking(int city, int nextLevel) {
  for (const UnlockRow& row : Rows()) {
    if (row.city != city) continue;
    std::optional<int> unlockAt = UnlockLevel(row.kind, city, row.index);
    if (!unlockAt || nextLevel < *unlockAt || row.marker.isSet()) continue;
    row.marker.set();
    if (row.count > 0) Global::totalNumberOfItemsUnlocked.Add(row.count);
  }
}

void CustSupport::UnlockItemsAccordingToLevelProgressionPerCity(int city, int levelsDone) {
  using namespace Global;
  const int level = PlayerExperience::PL();
  if (level >= 7) SetAll({isCruiseRoyaleOnBoardingDone, isExteriorUpgradeOnBoardingDone, isMissionOnBoardingDone});
  if (level >= 2) {
    SetAll({isPastaOnBoardingDone, isCoffeeOnBoardingDone, isWelcomingOnBoardingDone, isLetsStartCookingOnBoardingDone,
            isAchievementOnBoardingDone, isStatUpgradeInfoOnBoardingDone, isStatEarningInfoOnBoardingDone,
            isLevelUpOnBoardingDone});
    CompleteDemo();
    if (Upgraded(UpgradeManager::productUpgradePerCity, cityID, 0,
                 [](const auto& c) -> auto& { return c.productUpgrade; }))
      isUpgradeScreenOnBoardingDone.Set(true);
  }
  if (city >= 1) IsCityUnlockOnBoardingDone.Set(true);
  if (city == 0) PastaStepsByUpgrades();
  CheckForItemUnlocking(city, levelsDone + 1);
  StreetStepsFor(city, levelsDone);
  if (city == 0) {
    PastaSteps(levelsDone);
    DemoStep();
  }
}

}  // namespace kalvette
