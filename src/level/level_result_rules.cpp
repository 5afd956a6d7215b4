/*
 * Turns a score into stars and writes the outcome into the per-level and per-street arrays in
 * Global, saving them after an update. The Raise functions return the record from before, which
 * the result screen uses to tell a first clear (0) from an improvement or a repeat. The OpenNext
 * functions move a street's latest open level on by at most one. RemainingPurchases and
 * ClearedLevels answer questions about a street from the same shared state, and only the cooker
 * check inside the former can change anything.
 */
#include "level/level_result_rules.h"

#include <algorithm>

#include "level/player_experience.h"
#include "services/pn_permission_manager.h"
#include "startup/upgrade_manager.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_account.h"
#include "state/stored_cookers.h"
#include "state/stored_counters.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/stored_settings.h"
#include "upgrades/cooker_offer.h"
#include "upgrades/upgrade_cards.h"

namespace kalvette::ResultRules {
namespace {

// An empty table gives false: nothing left to buy.
template <typename Rows>
bool AnyBelowMax(const Rows& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const auto& r) { return r.upgradeLevel < r.maxUpgradeLevel; });
}

// The automatic cooker counts while it is open to buy and its offer still runs.
// A level just won may be the one that earns the offer, so its check runs first.
bool CookerOnOffer(int city, bool opensOffer) {
  const StreetCards* cards = CardsOf(city);
  if (!cards || !cards->cooker) return false;
  const StreetCooker& cooker = *cards->cooker;
  if (cooker.purchased->Get() || cooker.offerEnded->Get()) return false;
  // An offer already open counts at once, without running the check again.
  if (cooker.unlocked->Get()) return true;
  if (!cooker.checkedAfterLevels) return false;
  return opensOffer ? CheckCookerOffer(cooker, city) : StarredRun(city) >= cooker.starredLevelsNeeded;
}

}  // namespace

// Reaching a target exactly earns its star: a score of 30 against 20, 30 and 40 gives 2.
int StarsFor(int score, const std::array<int, 3>& targets) {
  return static_cast<int>(std::count_if(targets.begin(), targets.end(), [score](int t) { return score >= t; }));
}

// Level numbers start at 1 and indexes at 0, so level 5 of city 0 is index 4.
int LevelIndex(int city, int levelNumber) { return city * Global::kLevelsPerCity + levelNumber - 1; }

int RaiseRecord(int levelIndex, int stars) {
  if (levelIndex < 0 || levelIndex >= Global::kLevelStars) return 0;
  int& stored = Global::starsAchievedPerLevel[levelIndex];
  // Copied before the write, since stored refers to the array element itself. With 1 stored and 3
  // earned, the array gets 3 and the caller gets 1; a repeat call gets 3 and changes nothing.
  const int old = stored;
  if (stars > old) {
    stored = stars;
    Global::SaveStarsAchievedPerLevel();
    // A new best result arms the notification question for the next city map.
    PNPermissionManager::checkForEvent = false;
    if (PlayerExperience::PL() > 3) PNPermissionManager::checkForPnPermission = true;
  }
  return old;
}

void OpenNextLevel(int city, int levelNumber) {
  if (city < 0 || city >= Global::totalNumberOfCities) return;
  int& latest = Global::latestLevelUnlocked[city];
  // With level 5 the latest, winning 5 opens 6, while replaying 3 leaves it at 5. At the street's
  // last level it stays put.
  if (latest < Global::totalLevelsPerCity[city] && levelNumber >= latest) ++latest;
  Global::SaveCityDetails();
}

int RaiseChallengeRecord(int challengeIndex, int tickets) {
  auto& records = Global::starsAchievedPerChallangeLevel;
  if (challengeIndex < 0 || challengeIndex >= static_cast<int>(records.size())) return 0;
  int& stored = records[static_cast<std::size_t>(challengeIndex)];
  const int old = stored;
  if (tickets > old) {
    // Any ticket count above the record is stored as 1, so a level already won is not saved again
    // by another single ticket.
    stored = 1;
    Global::SaveChallangeStarsAchievedPerLevel();
  }
  return old;
}

void OpenNextChallengeLevel(int city, int challengeLevelNumber) {
  if (city < 0 || city >= Global::totalNumberOfCities) return;
  int& latest = Global::latestChallangeLevelUnlocked[city];
  if (latest < Global::totalChallengeLevelsPerCity[city] && challengeLevelNumber >= latest) ++latest;
  Global::SaveChallengeCityDetails();
}

Purchases RemainingPurchases(int city, bool opensOffer) {
  Purchases p;
  // A street beyond the end of a table counts as having nothing to buy there.
  auto has = [city](const auto& perCity) { return city >= 0 && city < static_cast<int>(perCity.size()); };
  if (has(UpgradeManager::ingredientUpgardePerCity)) {
    p.upgrades |= AnyBelowMax(UpgradeManager::ingredientUpgardePerCity[city].ingredientUpgrade);
  }
  if (has(UpgradeManager::productUpgradePerCity)) {
    for (const auto& row : UpgradeManager::productUpgradePerCity[city].productUpgrade) {
      // Products 8 to 10 are never sold on the upgrade screen.
      if (row.productID >= 8 && row.productID <= 10) continue;
      p.upgrades |= row.upgradeLevel < row.maxUpgradeLevel;
    }
  }
  if (has(UpgradeManager::applianceUpgradePerCity)) {
    p.upgrades |= AnyBelowMax(UpgradeManager::applianceUpgradePerCity[city].applianceUpgrade);
  }
  // The |= evaluates its right side even when upgrades is already true, so the offer check still
  // runs. A short-circuiting || would skip it and the offer might not open.
  p.upgrades |= CookerOnOffer(city, opensOffer);
  if (has(UpgradeManager::exteriorUpgradePerCity)) {
    p.exterior = AnyBelowMax(UpgradeManager::exteriorUpgradePerCity[city].interiorUpgrade);
  }
  return p;
}

Cleared ClearedLevels(int city) {
  Cleared c;
  const int count = Global::totalLevelsPerCity[city];
  // For city 1 with 40 levels this walks indexes 40 to 79, cut off at the end of the star list.
  for (int i = city * count; i < (city + 1) * count && i < Global::kLevelStars; ++i) {
    const int stars = Global::starsAchievedPerLevel[i];
    // Three-star levels count in both totals: records 3, 1 and 0 give any = 2 and three = 1.
    c.any += stars >= 1 && stars <= 3;
    c.three += stars == 3;
  }
  return c;
}

}  // namespace kalvette::ResultRules
