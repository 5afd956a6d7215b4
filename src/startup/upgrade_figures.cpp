// The figures the upgrade, statistics and daily-quest screens read: what the
// current street's exterior items add now, at most and after one more level;
// how far its kitchen is upgraded; and how much of all upgrading is done.
// A figure over nothing divides 0 by 0 and is not a number, which the shares
// take as complete.

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "kitchen/street.h"
#include "platform/log.h"
#include "startup/upgrade_manager.h"
#include "state/global_tables.h"
#include "state/run_context.h"

namespace kalvette {
namespace {

// Products that are not upgraded like the others (the drinks) are left out of
// the kitchen figures, and so are the appliance rows a street does not sell.
constexpr std::array kUncountedProducts = {8, 9, 10};

// Goes by the row's own productID, wherever the row stands in the table; CountedAppliance below
// goes by the row's position in its street instead.
bool CountedProduct(const ProductUpgrade& row) {
  return std::ranges::find(kUncountedProducts, row.productID) == kUncountedProducts.end();
}
bool CountedAppliance(int city, int index) {
  const std::span<const int> uncounted = Street::At(city).Levels().uncountedAppliances;
  return std::ranges::find(uncounted, index) == uncounted.end();
}

// Reads a list at a level, giving zero when the level is negative or past the end. With {0, 2, 4},
// level 2 gives 4 and level 3 gives 0, so a short list lowers a sum instead of reading outside the
// vector.
template <typename T>
T Entry(const std::vector<T>& list, int k) {
  return k >= 0 && k < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(k)] : T{};
}

// Works in floats on purpose of its callers' casts: 3 of 12 gives 0.25, where whole numbers would
// give 0, and dividing integers by zero would be undefined.
float Share(float part, float whole) { return part / whole; }

// Returns a reference, so the empty list for a city outside the table is static and outlives the
// call.
const std::vector<InteriorUpgrade>& ExteriorRows(int city) {
  static const std::vector<InteriorUpgrade> none;
  const auto& table = UpgradeManager::exteriorUpgradePerCity;
  return city >= 0 && city < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(city)].interiorUpgrade
                                                            : none;
}

// The member pointer says which vector of the slot to read, so one bounds check serves the
// ingredient, product, appliance and exterior tables. A city outside the table has an empty list,
// and callers can loop without checking.
template <typename Slot, typename Row>
const std::vector<Row>& RowsOf(const std::vector<Slot>& table, std::vector<Row> Slot::* rows, int city) {
  static const std::vector<Row> none;
  return city >= 0 && city < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(city)].*rows : none;
}

// The four effects of an exterior item at one level.
struct Effects {
  // All four start at 0, so a fresh Effects can serve as the start of a sum.
  int extraCustomer = 0;
  int tipAmount = 0;
  float waitTime = 0;
  float tipTime = 0;
};

// Each list is checked on its own: if only the tip list is too short for the level, the tip counts
// as 0 and the other three effects still stand.
Effects At(const InteriorUpgrade& row, int level) {
  return {Entry(row.extraCustomer, level), Entry(row.tipValue, level), Entry(row.customerWaitTime, level),
          Entry(row.tipTime, level)};
}

void Add(Effects& sum, const Effects& e) {
  sum.extraCustomer += e.extraCustomer;
  sum.tipAmount += e.tipAmount;
  sum.waitTime += e.waitTime;
  sum.tipTime += e.tipTime;
}

// A kitchen row's rise in price, or fall in preparation time, from level 0
// to a level; none when its list is too short for that level.
std::optional<int> Rise(const std::vector<int>& list, int level) {
  // Passing this test also proves the list isn't empty, which front() needs. Prices {10, 12, 15}
  // at level 2 give 5; times {8, 6, 5} give -3, so a fall comes out negative and the caller has to
  // turn the sign.
  if (level < 0 || level >= static_cast<int>(list.size())) return std::nullopt;
  return list[static_cast<std::size_t>(level)] - list.front();
}

}  // namespace

// Adds up the current street's exterior rows in one pass, then works out the shares in a second,
// since each item's share is taken of the street's full maximum. Run it before
// CalculateNextUpgradeValue, which starts from the current and maximum totals stored here.
void UpgradeManager::CalculateProgressForAll() {
  const auto& rows = ExteriorRows(Global::cityID);
  Effects current, most;
  int level = 0, max = 0;
  // Cleared first, so a street with fewer rows than the one before shows no leftovers in its
  // unused slots.
  extraCustomerArr = {}, tipAmountArr = {}, waitTimeArr = {}, tipTimeArr = {};
  // The arrays have a fixed size. Rows beyond it still count in the totals but get no figures of
  // their own.
  const std::size_t slots = std::min(rows.size(), extraCustomerArr.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Effects now = At(rows[i], rows[i].upgradeLevel);
    if (i < slots) {
      extraCustomerArr[i] = now.extraCustomer;
      tipAmountArr[i] = now.tipAmount;
      waitTimeArr[i] = now.waitTime;
      tipTimeArr[i] = now.tipTime;
    }
    Add(current, now);
    Add(most, At(rows[i], rows[i].maxUpgradeLevel));
    level += rows[i].upgradeLevel;
    max += rows[i].maxUpgradeLevel;
  }
  interiorMaxUpgradeCount = max;
  interiorCurrentUpgradeCount = level;
  interiorCurrentUpgradeProgress = Share(static_cast<float>(level), static_cast<float>(max));
  maxExtraCustomer = most.extraCustomer, currentExtraCustomer = current.extraCustomer;
  maxTipAmount = most.tipAmount, currentTipAmount = current.tipAmount;
  maxWaitTime = most.waitTime, currentWaitTime = current.waitTime;
  maxTipTime = most.tipTime, currentTipTime = current.tipTime;
  // An item's share is its part of the street's maximum, not of its own. If two items add 2 and 3
  // customers and the street can reach 10, their shares are 0.2 and 0.3, and together they make
  // the overall 0.5.
  const auto maxCustomers = static_cast<float>(most.extraCustomer);
  const auto maxTips = static_cast<float>(most.tipAmount);
  currentExtraCustomerProgress = Share(static_cast<float>(current.extraCustomer), maxCustomers);
  currentTipAmountProgress = Share(static_cast<float>(current.tipAmount), maxTips);
  currentWaitTimeProgress = Share(current.waitTime, most.waitTime);
  currentTipTimeProgress = Share(current.tipTime, most.tipTime);
  extraCustomerProgress = {}, tipAmountProgress = {}, waitTimeProgress = {}, tipTimeProgress = {};
  for (std::size_t i = 0; i < slots; ++i) {
    extraCustomerProgress[i] = Share(static_cast<float>(extraCustomerArr[i]), maxCustomers);
    tipAmountProgress[i] = Share(static_cast<float>(tipAmountArr[i]), maxTips);
    waitTimeProgress[i] = Share(waitTimeArr[i], most.waitTime);
    tipTimeProgress[i] = Share(tipTimeArr[i], most.tipTime);
  }
}

// Foretells the street's totals if item i rises one level, by swapping that item's present effect
// for its next one. With 7 extra customers now and an item going from 2 to 3, the result is 7 + 3
// - 2 = 8. Nothing is upgraded here.
void UpgradeManager::CalculateNextUpgradeValue(int i) {
  const auto& rows = ExteriorRows(Global::cityID);
  if (i >= 0 && i < static_cast<int>(rows.size())) {
    const InteriorUpgrade& row = rows[static_cast<std::size_t>(i)];
    // An item at its top level, like an index outside the rows, leaves the next values as they
    // stand; only the shares below are worked out again.
    if (row.upgradeLevel + 1 <= row.maxUpgradeLevel) {
      const Effects now = At(row, row.upgradeLevel), next = At(row, row.upgradeLevel + 1);
      nextExtraCustomer = currentExtraCustomer + next.extraCustomer - now.extraCustomer;
      nextTipAmount = currentTipAmount + next.tipAmount - now.tipAmount;
      nextWaitTime = currentWaitTime + next.waitTime - now.waitTime;
      nextTipTime = currentTipTime + next.tipTime - now.tipTime;
    }
  }
  nextExtraCustomerProgress = Share(static_cast<float>(nextExtraCustomer), static_cast<float>(maxExtraCustomer));
  nextTipAmountProgress = Share(static_cast<float>(nextTipAmount), static_cast<float>(maxTipAmount));
  nextWaitTimeProgress = Share(nextWaitTime, maxWaitTime);
  nextTipTimeProgress = Share(nextTipTime, maxTipTime);
}

// Measures the current street's kitchen: levels from ingredients, products and appliances
// together, price rises from the first two, and time savings from the appliances alone.
void UpgradeManager::CalculateUpgradeAffected() {
  const int city = Global::cityID;
  int level = 0, max = 0, priceMax = 0, priceNow = 0, timeMax = 0, timeNow = 0;
  // Each row counts on its own: one whose list is too short is named in the
  // log and adds nothing to the price or time sums.
  auto priced = [&](const auto& row, std::string_view kind, std::string_view idWord, std::string_view name, int i) {
    // Levels are added before the price list is checked, so a row with a short list still counts
    // towards the upgrade progress.
    level += row.upgradeLevel;
    max += row.maxUpgradeLevel;
    // Both rises are needed before either is added. A list long enough for the present level but
    // not for the top one is left out of both sums, which keeps the share a comparison over the
    // same rows.
    const auto most = Rise(row.price, row.maxUpgradeLevel), now = Rise(row.price, row.upgradeLevel);
    if (!most || !now) {
      platform::LogWarning("--->>> {} data having issue cityID {} {} {} name {}", kind, city, idWord, i, name);
      return;
    }
    priceMax += *most;
    priceNow += *now;
  };
  const auto& ingredients = RowsOf(ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade, city);
  for (std::size_t i = 0; i < ingredients.size(); ++i) {
    priced(ingredients[i], "Ingredients", "ingredientID", ingredients[i].ingredientName, static_cast<int>(i));
  }
  const auto& products = RowsOf(productUpgradePerCity, &ProductUpgradePerCity::productUpgrade, city);
  for (std::size_t i = 0; i < products.size(); ++i) {
    if (CountedProduct(products[i])) {
      priced(products[i], "Products", "productID", products[i].productName, static_cast<int>(i));
    }
  }
  const auto& appliances = RowsOf(applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade, city);
  for (std::size_t i = 0; i < appliances.size(); ++i) {
    const ApplianceUpgrade& row = appliances[i];
    if (!CountedAppliance(city, static_cast<int>(i))) continue;
    level += row.upgradeLevel;
    max += row.maxUpgradeLevel;
    // The same rule as for prices: both levels must be in the list, or the row adds no time.
    const auto most = Rise(row.preprationTime, row.maxUpgradeLevel), now = Rise(row.preprationTime, row.upgradeLevel);
    if (!most || !now) {
      platform::LogWarning("--->>> Appliance data having issue cityID {} applianceID {} name {}", city, i,
                           row.applianceName);
      continue;
    }
    // Rise gives a negative number for a shorter time, so subtracting turns it into seconds-like
    // positive savings: from 8 down to 5 is -3 and adds 3.
    timeMax -= *most;
    timeNow -= *now;
  }
  maxCountFoodUpgrade = max, currentCountFoodUpgrade = level;
  maxPriceIncreament = priceMax, currentPriceIncreament = priceNow;
  maxTimeDecreament = static_cast<float>(timeMax), currentTimeDecreament = static_cast<float>(timeNow);
  currentFoodUpgradeProgress = Share(static_cast<float>(level), static_cast<float>(max));
  currentPriceIncreasedProgress = Share(static_cast<float>(priceNow), static_cast<float>(priceMax));
  currentTimeDecreasedProgress = Share(static_cast<float>(timeNow), static_cast<float>(timeMax));
}

namespace {

// Sums levels and maxima over every street's rows that `counted` lets in.
template <typename Slot, typename Row, typename Counted>
void AddUp(const std::vector<Slot>& table, std::vector<Row> Slot::* rows, Counted counted, float& level, float& max) {
  // The bound is inclusive. A city with no slot in the table yields an empty list from RowsOf, and
  // `counted` is asked only about rows that exist.
  for (int city = 0; city <= Global::totalCitiesImplemented; ++city) {
    const auto& list = RowsOf(table, rows, city);
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!counted(city, static_cast<int>(i), list[i])) continue;
      // Adds to the caller's totals without resetting them, so several tables can share one pair.
      // Whole numbers this small are exact in a float, so equal totals divide to exactly 1.
      level += static_cast<float>(list[i].upgradeLevel);
      max += static_cast<float>(list[i].maxUpgradeLevel);
    }
  }
}

// Not below 1: a share that is not a number counts as complete.
bool Complete(float share) { return !(share < 1); }

constexpr auto kEvery = [](int, int, const auto&) { return true; };

}  // namespace

bool UpgradeManager::CalculateUpgradeStateForAppliances_DailyQuestRelated() {
  float level = 0, max = 0;
  AddUp(
      applianceUpgradePerCity, &ApplianceUpgradePerCity::applianceUpgrade,
      [](int city, int i, const ApplianceUpgrade&) { return CountedAppliance(city, i); }, level, max);
  AppliancesUpgradePercentage = Share(level, max);
  return Complete(AppliancesUpgradePercentage);
}

// Pools ingredients and products into one pair of totals, so the larger table weighs more: 30 of
// 60 levels and 20 of 20 give 50 / 80 = 0.625, not the average of the two shares.
bool UpgradeManager::CalculateUpgradeStateForProductIngredients_DailyQuestRelated() {
  float level = 0, max = 0;
  AddUp(ingredientUpgardePerCity, &IngredientUpgardePerCity::ingredientUpgrade, kEvery, level, max);
  AddUp(
      productUpgradePerCity, &ProductUpgradePerCity::productUpgrade,
      [](int, int, const ProductUpgrade& row) { return CountedProduct(row); }, level, max);
  ProductUpgradePercentage = Share(level, max);
  return Complete(ProductUpgradePercentage);
}

bool UpgradeManager::CalculateUpgradeStateForExterior_DailyQuestRelated() {
  float level = 0, max = 0;
  AddUp(exteriorUpgradePerCity, &ExteriorUpgradePerCity::interiorUpgrade, kEvery, level, max);
  ExteriorUpgradePercentage = Share(level, max);
  return Complete(ExteriorUpgradePercentage);
}

// The three calls are made for the shares they store, which the average below reads; their own
// answers are not used.
bool UpgradeManager::CheckForDailyQuestDependencies() {
  CalculateUpgradeStateForProductIngredients_DailyQuestRelated();
  CalculateUpgradeStateForExterior_DailyQuestRelated();
  CalculateUpgradeStateForAppliances_DailyQuestRelated();
  // Each group weighs a third, however many levels it has: 1, 0.5 and 0.75 average 0.75, which is
  // not complete, while three full shares give exactly 1.
  TotalUpgradePercentage = (ExteriorUpgradePercentage + ProductUpgradePercentage + AppliancesUpgradePercentage) / 3;
  return Complete(TotalUpgradePercentage);
}

}  // namespace kalvette
