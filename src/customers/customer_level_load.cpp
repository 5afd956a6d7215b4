// The level's customers from the level definition, with the street's desserts,
// the truck's interior bonuses and the two upper star targets.

#include <charconv>
#include <string_view>

#include "customers/customer_handler.h"
#include "customers/customer_street.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "level/play_mode.h"
#include "platform/log.h"
#include "platform/random.h"
#include "startup/level_data.h"
#include "startup/server_data_handler.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_street_counters.h"

namespace kalvette {
namespace {

// Turns the rows in LevelData into two parallel lists of customer records, one live and one kept
// as loaded, then adjusts both for the street's upgrades. LoadLevel drives the steps in a fixed
// order: counters are cleared, rows read, desserts drawn, bonuses and extra guests added, and only
// then are totals and star targets worked out. The steps pass results on through the handler's
// lists and the shared LevelData, Global and UpgradeManager values. AppendReplacementCustomer
// later grows the same lists one customer at a time.
constexpr int kExtraCustomerSeconds = 7;  // level time added for each extra customer
constexpr int kExtraCustomerGap = 5;      // extra customers arrive this far apart, after the listed ones
constexpr int kMostTip = 4;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Text that doesn't start with a number, an empty column included, logs a warning and gives 0;
// digits followed by other characters give the leading number without a warning.
int ParseInt(std::string_view text) {
  text = Trim(text);
  int value = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{})
    platform::LogWarning("a level row holds '{}' where a whole number belongs", text);
  return value;
}

// The ids of column 4; missing ones are dish 0, and ids beyond the item count are not read.
std::vector<int> ParseIds(std::string_view column, int count) {
  // The item count fixes the length: "3|7" with count 3 gives 3, 7, 0, while "3|7|9" with count 2
  // gives 3, 7. A negative count gives an empty list.
  std::vector<int> ids(static_cast<size_t>(std::max(count, 0)), 0);
  size_t j = 0;
  while (j < ids.size() && !column.empty()) {
    size_t bar = column.find('|');
    ids[j++] = ParseInt(column.substr(0, bar));
    column = bar == std::string_view::npos ? std::string_view{} : column.substr(bar + 1);
  }
  return ids;
}

// An upgrade level outside its table yields zero, so that row simply adds nothing to a sum.
template <typename T>
T At(const std::vector<T>& values, int index) {
  return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<size_t>(index)] : T{};
}

// Makes two separate records, so changes to the live one leave the loaded one as it was. Adding to
// both lists together keeps them equal in length, and one index then means the same customer in
// either.
void AppendBoth(CustomerHandler& h, int id, int count, float wait, float spawn, const std::vector<int>& ids) {
  h.customerDetails.push_back(std::make_shared<CustomerDetail>(id, count, wait, spawn, ids));
  h.customerDetailsForTotal.push_back(std::make_shared<CustomerDetail>(id, count, wait, spawn, ids));
}

}  // namespace

void CustomerHandler::LoadLevel() {
  ResetLevelCounters();
  ReadRows();
  const PlayMode mode = PlayMode::Current();
  // Desserts are drawn before the extra guests exist, so only customers from the level's rows can
  // be picked.
  if (!mode.IsChefEvent()) DrawDesserts();
  // The chef challenge's kitchen is the same for everyone: no interior bonus.
  if (mode.Is(PlayModeKind::kChefChallenge)) return;
  ApplyInteriorBonuses();
  // Counted after the bonuses so that extra guests are included: 10 listed and 2 extra give 12
  // customers and a payable tip of 48.
  Global::totalNoOfCustomers = static_cast<int>(customerDetails.size());
  Global::totalTipPayableInALevel = kMostTip * Global::totalNoOfCustomers;
  DeriveStarTargets();
  Global::totalTipRecievedInALevel = 0;
}

void CustomerHandler::ResetLevelCounters() {
  using namespace Global;
  for (int* counter :
       {&noOfGarlicBreadOrderedInALevel, &noOfPastaOrderedInALevel, &noOfCheeseCakeOrderedInALevel,
        &noOfCheeseCakeServedInALevel, &noOfChocolateTruffleOrderedInALevel, &noOfChocolateTruffleServedInALevel,
        &noOfCustomersGaveTipInALevel, &noOfKidServedInALevel, &noOfKidServedInSandwichStreetALevel,
        &customersComingOrederInAsianStreat, &noOfWomenServedInALevelBreakFast, &totalTipPayableInALevel})
    *counter = 0;
  for (bool* flag : {&isCustomerWentSad, &isDontLeaveAnyDishOrIngredienBehindAtEndOfLevel,
                     &isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInCity4,
                     &isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet})
    *flag = false;
  NoOfCustomersServedIn7SecondsAlpine.Set(0);
  // Cleared here as well as in ApplyInteriorBonuses, because the chef challenge never gets that
  // far and would otherwise keep the previous level's extra tip.
  UpgradeManager::extraTipAmount = 0;
}

void CustomerHandler::ReadRows() {
  customerDetails.clear();
  customerDetailsForTotal.clear();
  Global::totalNoOfCustomers = 0;
  // The smaller of the two limits wins, so a customer limit above the number of rows never reads
  // past the end.
  const int rows = std::min(LevelData::maxCustomer, static_cast<int>(LevelData::level.size()));
  for (int i = 0; i < rows; ++i) {
    const auto& row = LevelData::level[static_cast<size_t>(i)];
    // Columns run id, item count, patience, arrival second, item ids; the count is read first
    // because it sizes the id list.
    const int count = ParseInt(row[1]);
    AppendBoth(*this, ParseInt(row[0]), count, static_cast<float>(ParseInt(row[2])),
               static_cast<float>(ParseInt(row[3])), ParseIds(row[4], count));
  }
}

// About a third or a quarter of the customers (one draw for the level) also order the dessert.
void CustomerHandler::DrawDesserts() {
  const CustomerStreet& street = Street::Here().Customers();
  if (!street.dessertUnlocked()) return;
  auto& random = platform::GameRandom();
  const int n = static_cast<int>(customerDetails.size());
  const int share = random.Range(0, 2) == 1 ? 35 : 25;
  // Whole-number division rounds down: 10 customers give 3 picks at 35 or 2 at 25, and 2 customers
  // give none.
  const int picks = share * n / 100;
  const int lo = street.firstDessertCustomer();
  // The loop below redraws duplicates until it has enough different customers, so it could never
  // end if fewer than picks were eligible.
  if (picks < 1 || n - lo < picks) return;
  customerDemandingSpecialItem.clear();
  while (static_cast<int>(customerDemandingSpecialItem.size()) < picks) {
    int index = random.Range(lo, n);
    if (std::find(customerDemandingSpecialItem.begin(), customerDemandingSpecialItem.end(), index) !=
        customerDemandingSpecialItem.end())
      continue;
    customerDemandingSpecialItem.push_back(index);
    // Only the live record is marked; the loaded copy doesn't show the dessert order.
    CustomerDetail& live = *customerDetails[static_cast<size_t>(index)];
    live.isOrderedSpecialItem = true;
    live.specialItemID = street.pickDessert();
  }
  customerDemandingSpecialItem.clear();
}

int CustomerHandler::ExtraCustomers() {
  int extra = 0;
  if (Global::cityID >= 0 && Global::cityID < static_cast<int>(UpgradeManager::exteriorUpgradePerCity.size())) {
    for (const auto& row :
         UpgradeManager::exteriorUpgradePerCity[static_cast<size_t>(Global::cityID)].interiorUpgrade) {
      extra += At(row.extraCustomer, row.upgradeLevel);
    }
  }
  return extra;
}

// Derived from the upgrade tables alone, so it can be asked before a level is loaded; 2 extra
// guests give 14 seconds.
int CustomerHandler::ExtraSeconds() { return kExtraCustomerSeconds * ExtraCustomers(); }

void CustomerHandler::ApplyInteriorBonuses() {
  UpgradeManager::extraTipAmount = 0;
  const int extra = ExtraCustomers();
  float tipTime = 0, wait = 0;
  if (Global::cityID >= 0 && Global::cityID < static_cast<int>(UpgradeManager::exteriorUpgradePerCity.size())) {
    for (const auto& row :
         UpgradeManager::exteriorUpgradePerCity[static_cast<size_t>(Global::cityID)].interiorUpgrade) {
      UpgradeManager::extraTipAmount += At(row.tipValue, row.upgradeLevel);
      tipTime += At(row.tipTime, row.upgradeLevel);
      wait += At(row.customerWaitTime, row.upgradeLevel);
    }
  }
  LevelData::maxCustomer += extra;
  LevelData::levelTimer += static_cast<float>(ExtraSeconds());
  // Called once the customer limit and the timer have been raised, so both already hold their new
  // values.
  GameManager::UpdateTextOnLevelLoad();
  for (auto* list : {&customerDetails, &customerDetailsForTotal}) {
    for (auto& c : *list) {
      // Both lists get the longer patience before any extra guest is made, since the guests below
      // take theirs from the first loaded record.
      c->waitingTime += tipTime + wait;
      c->tipTimeIncreased += tipTime;
    }
  }
  for (int made = 0; made < extra && !customerDetails.empty(); ++made) {
    const int m = static_cast<int>(customerDetails.size());
    // The size m serves as the new id and as the bound of the draw, so a later guest may copy an
    // earlier extra one. The reference stays valid while the lists grow, because they hold
    // pointers to the records.
    const CustomerDetail& r = *customerDetailsForTotal[static_cast<size_t>(platform::GameRandom().Range(0, m))];
    const float wait0 = static_cast<float>(static_cast<int>(customerDetailsForTotal[0]->waitingTime));
    // Read again on each pass, so arrivals chain: after a last customer at 40, the guests come at
    // 45 and 50.
    const float spawn = customerDetailsForTotal.back()->spawnTime + kExtraCustomerGap;
    AppendBoth(*this, m, r.numberOfItemOrdered, wait0, spawn, r.itemID);
  }
}

void CustomerHandler::AppendReplacementCustomer() {
  constexpr float kReplacementGap = 3;
  if (customerDetailsForTotal.empty()) return;
  const int m = static_cast<int>(customerDetailsForTotal.size());
  const CustomerDetail& r = *customerDetailsForTotal[static_cast<size_t>(platform::GameRandom().Range(0, m))];
  const float spawn = customerDetailsForTotal.back()->spawnTime + kReplacementGap;
  // Patience comes from the drawn loaded record, not the live one, so the newcomer doesn't inherit
  // a half-spent wait.
  AppendBoth(*this, m, r.numberOfItemOrdered, r.waitingTime, spawn, r.itemID);
  ++LevelData::maxCustomer;
  ++Global::totalNoOfCustomers;
}

// The goal panel states the same goals, so the two read one rule.
void CustomerHandler::DeriveStarTargets() {
  // The first target is the input and stays unchanged; only the two above it are overwritten.
  const GoalLines goals = LevelGoalLines(LevelData::levelTarget[0], ServerDataHandler::OpenDemoLevel(), Global::cityID);
  LevelData::levelTarget[1] = goals.twoStars;
  LevelData::levelTarget[2] = goals.threeStars;
}

}  // namespace kalvette
