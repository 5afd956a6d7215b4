// What the pasta street grants a player whose progress arrived from outside
// its levels: the items its levels unlock, by catalogue row, and the lessons
// those levels teach. The first street's lessons also follow from its
// coffee machine and truck upgrades, and its first levels decide the demo.

#include <cstddef>
#include <initializer_list>

#include "kitchens/pasta/pasta_street.h"
#include "services/cust_support.h"
#include "services/support_grants.h"
#include "startup/server_data_handler.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_unlocks.h"

namespace kalvette {
namespace {

void SetAll(std::initializer_list<Stored<Flag>> flags) {
  for (const Stored<Flag>& flag : flags) flag.Set(true);
}

// The street's tutorial steps by the number of levels done.
void Steps(int n) {
  using namespace Global;
  if (n >= 1) SetAll({isPastaOnBoardingDone, isCoffeeOnBoardingDone});
  if (n >= 4) {
    SetAll({isWhitePastaOnBoardingDone, isLevelUpOnBoardingDone, isWelcomingOnBoardingDone,
            isLetsStartCookingOnBoardingDone, isUpgradeScreenOnBoardingDone, isMissionOnBoardingDone,
            isAchievementOnBoardingDone, isStatUpgradeInfoOnBoardingDone, isStatEarningInfoOnBoardingDone});
    CustSupport::CompleteDemo();
  }
  if (n >= 8) SetAll({isBasilUnlockedOnBoardingDone});
  if (n >= 11) SetAll({isCheeseUnlockedOnBoardingDone});
  if (n >= 12) SetAll({isOlivesUnlockedOnBoardingDone});
  if (n >= 18) SetAll({isGarlicBreadOnBoardingDone});
  if (n >= 22) SetAll({isCheeseCakeOnBoardingDone});
}

// Whether a row of the street's kitchen has been upgraded at least once.
template <typename Table, typename RowsOf>
bool Upgraded(const Table& table, std::size_t row, RowsOf rowsOf) {
  if (table.empty()) return false;
  const auto& rows = rowsOf(table[static_cast<std::size_t>(PastaStreet::kCity)]);
  return row < rows.size() && rows[row].upgradeLevel > 0;
}

// The coffee machine and the first truck item tell of lessons passed before any level count does.
void StepsByUpgrades() {
  if (Upgraded(UpgradeManager::applianceUpgradePerCity, 2, [](const auto& c) -> auto& { return c.applianceUpgrade; }))
    Global::isCoffeeOnBoardingDone.Set(true);
  if (Upgraded(UpgradeManager::exteriorUpgradePerCity, 0, [](const auto& c) -> auto& { return c.interiorUpgrade; }))
    Global::isExteriorUpgradeOnBoardingDone.Set(true);
}

// The first levels decide the demo level.
void DemoStep() {
  using namespace Global;
  if (starsAchievedPerLevel[0] > 0) {
    isWelcomingOnBoardingDone.Set(true);
    CustSupport::CompleteDemo();
  }
  if (starsAchievedPerLevel[1] > 0) isLetsStartCookingOnBoardingDone.Set(true);
  if (!isDemoLevelEnabled) {
    CustSupport::CompleteDemo();
  } else if (!IsDemoLevelCompleted.Get()) {
    ServerDataHandler::SetOpenDemoLevel(true);
  }
}

}  // namespace

const SupportGrants* PastaStreet::Grants() const {
  static const SupportGrants kGrants = {
      .items =
          {
              {Grant(Global::isAppetizerUnlocked), GrantRow::kP, 1, 2},
              {Grant(Global::WhiteSaucePastaUnlocked), GrantRow::kI, 4, 2},
              {Grant(Global::isBasilUnlocked), GrantRow::kI, 6, 1},
              {Grant(Global::isFoodWarmerUnlocked), GrantRow::kA, 6, 1},
              {Grant(Global::Ingredient2Unlocked), GrantRow::kI, 2, 1},
              {Grant(Global::Ingredient3Unlocked), GrantRow::kI, 3, 1},
              {Grant(Global::IsSpecialItem_2_Unlocked), GrantRow::kP, 5, 1},
          },
      .byUpgrades = StepsByUpgrades,
      .afterSteps =
          [](int levelsDone) {
            Steps(levelsDone);
            DemoStep();
          },
  };
  return &kGrants;
}

}  // namespace kalvette
