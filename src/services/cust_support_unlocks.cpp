// The items each street's levels unlock, and the tutorial steps behind them,
// for progress that did not come from playing the levels on this device. The
// rows are the street's own (`Street::Grants`); what every street shares is here.

#include <initializer_list>
#include <optional>

#include "kitchen/street.h"
#include "level/player_experience.h"
#include "services/cust_support.h"
#include "services/support_grants.h"
#include "startup/server_data_handler.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"

namespace kalvette {
namespace {

const SupportGrants* GrantsOf(int city) { return Street::At(city).Grants(); }

// The unlock level of a catalogue row, or nothing when the street has no such row.
std::optional<int> UnlockLevel(GrantRow kind, int city, int index) {
  auto at = [&](const auto& table, auto rowsOf) -> std::optional<int> {
    if (city < 0 || city >= static_cast<int>(table.size())) return std::nullopt;
    const auto& rows = rowsOf(table[static_cast<std::size_t>(city)]);
    if (index < 0 || index >= static_cast<int>(rows.size())) return std::nullopt;
    return rows[static_cast<std::size_t>(index)].unlockLevel;
  };
  switch (kind) {
    case GrantRow::kP:
      return at(UpgradeManager::productUpgradePerCity, [](const auto& c) -> auto& { return c.productUpgrade; });
    case GrantRow::kI:
      return at(UpgradeManager::ingredientUpgardePerCity, [](const auto& c) -> auto& { return c.ingredientUpgrade; });
    case GrantRow::kA:
      break;
  }
  return at(UpgradeManager::applianceUpgradePerCity, [](const auto& c) -> auto& { return c.applianceUpgrade; });
}

void SetAll(std::initializer_list<Stored<Flag>> flags) {
  for (const Stored<Flag>& flag : flags) flag.Set(true);
}

void StreetStepsFor(const SupportGrants& grants, int levelsDone) {
  const int reached = grants.reached ? grants.reached(levelsDone) : levelsDone;
  for (const GrantSteps& row : grants.steps) {
    if (reached < row.atLeast) continue;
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

}  // namespace

GrantMarker Grant(Stored<Flag> flag) {
  return {[flag] { return flag.Get(); }, [flag] { flag.Set(true); }};
}
GrantMarker Grant(Stored<ScrambledA> value) {
  return {[value] { return value.Get() == 1; }, [value] { value.Set(1); }};
}

void CustSupport::CompleteDemo() {
  Global::IsDemoLevelCompleted.Set(true);
  ServerDataHandler::SetOpenDemoLevel(false);
}

void CustSupport::CheckForItemUnlocking(int city, int nextLevel) {
  const SupportGrants* grants = GrantsOf(city);
  if (!grants) return;
  for (const GrantItem& row : grants->items) {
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
  // Any street past the first one means the city map's unlock lesson is behind the player.
  if (city >= 0 && !Street::At(city).FirstRoad()) IsCityUnlockOnBoardingDone.Set(true);
  const SupportGrants* grants = GrantsOf(city);
  if (grants && grants->byUpgrades) grants->byUpgrades();
  CheckForItemUnlocking(city, levelsDone + 1);
  if (!grants) return;
  StreetStepsFor(*grants, levelsDone);
  if (grants->afterSteps) grants->afterSteps(levelsDone);
}

}  // namespace kalvette
