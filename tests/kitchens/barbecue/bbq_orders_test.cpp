// What the barbecue street's customers ask for, as the shipped level files
// hold it: orders the kitchen can make on that level, and each new dish first
// asked for alone on the level it opens.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "customers/order_records.h"
#include "kitchens/barbecue/bbq_plate_rules.h"
#include "kitchens/barbecue/bbq_rows.h"

namespace kalvette::testing {
namespace {

using nlohmann::json;

const std::filesystem::path kBuilt = std::filesystem::path(KALVETTE_BUILD_DIR) / "res" / "levels";
const std::filesystem::path kBalance =
    std::filesystem::path(KALVETTE_SOURCE_DIR) / "assets" / "data" / "balance" / "06_barbecue.json";
constexpr int kFirstCityLevel = 6 * 40;  // the street's levels follow the six streets before it
constexpr int kFirstChallenge = 6 * 15;

json Load(const std::filesystem::path& file) { return LoadJson(file); }

// The level from which each product can be made, from the unlock levels of
// what goes into it (or of the product itself).
std::map<int, int> OpensAt() {
  const json balance = Load(kBalance);
  std::map<int, int> ingredient, product;
  for (const json& row : balance.at("Ingredient_ID"))
    ingredient[row.at("ingredient_id").get<int>()] = row.at("ingredient_unlocklevel").get<int>();
  for (const json& row : balance.at("Product_ID"))
    product[row.at("product_id").get<int>()] = row.at("product_unlocklevel").get<int>();
  std::map<int, int> opens;
  const auto& recipes = bbq::ProductIngredients();
  for (int k = 0; k < static_cast<int>(recipes.size()); ++k) {
    const int id = bbq::kFirstProduct + k;
    if (recipes[static_cast<std::size_t>(k)].front() >= 0) {
      for (int part : recipes[static_cast<std::size_t>(k)]) opens[id] = std::max(opens[id], ingredient.at(part));
    } else if (product.contains(id)) {
      opens[id] = product.at(id);
    }
  }
  opens[bbq::kRb] = ingredient.at(bbq::kRootBeer);
  opens.erase(bbq::kPie);  // the pie is a dessert order, never part of the order itself
  return opens;
}

TEST(BbqOrders, EveryOrderIsOneToThreeItemsTheKitchenCanMakeThen) {
  const std::map<int, int> opens = OpensAt();
  auto check = [&](const json& record, int level, const std::string& where) {
    for (const auto& order : Orders(record)) {
      EXPECT_GE(order.size(), 1u) << where;
      EXPECT_LE(order.size(), 3u) << where;
      for (int id : order) {
        ASSERT_TRUE(opens.contains(id)) << where << ": product " << id << " is never ordered";
        EXPECT_LE(opens.at(id), level) << where << ": product " << id << " is not open yet";
      }
    }
  };
  const json city = Load(kBuilt / "CityLevelData.json");
  for (int level = 1; level <= 40; ++level)
    check(city["Level" + std::to_string(kFirstCityLevel + level)][0], level, "level " + std::to_string(level));
  const json challenge = Load(kBuilt / "ChallengeModeData.json");
  for (int n = 1; n <= 15; ++n) {
    const json& record = challenge["ChallengeLevel" + std::to_string(kFirstChallenge + n)][0];
    check(record, record["ReferenceLevel"].get<int>(), "challenge " + std::to_string(n));
  }
}

// The first customers of the levels that bring something new, in arrival order.
TEST(BbqOrders, NewDishesComeFirstAndAlone) {
  const json city = Load(kBuilt / "CityLevelData.json");
  auto firsts = [&](int level) { return Orders(city["Level" + std::to_string(kFirstCityLevel + level)][0]); };
  struct Case {
    int level;
    std::vector<std::vector<int>> first;
  };
  const Case cases[] = {
      {1, {{217}, {216}}},  // mashed potato, then the pork chop
      {7, {{220}}},         // root beer, on the level it opens
      {9, {{223}}},         // the first zucchini, on a chop
      {11, {{232}}},        // mac and cheese comes with its root beer
      {27, {{231}}},        // the corn dog with its zucchini
  };
  for (const Case& c : cases) {
    const auto orders = firsts(c.level);
    ASSERT_GE(orders.size(), c.first.size()) << "level " << c.level;
    for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(orders[i], c.first[i]) << "level " << c.level;
  }
}

}  // namespace
}  // namespace kalvette::testing
