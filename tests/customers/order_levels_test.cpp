// What the pasta street's customers ask for, as the shipped level files hold
// it: orders the kitchen can make on that level, and lessons that start on an
// order of one item.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "customers/order_records.h"

namespace {

using kalvette::testing::Orders;
using nlohmann::json;

// The levels are read from the build folder, the balance below from the source tree.
const std::filesystem::path kBuilt = std::filesystem::path(KALVETTE_BUILD_DIR) / "res" / "levels";
const std::filesystem::path kBalance =
    std::filesystem::path(KALVETTE_SOURCE_DIR) / "assets" / "data" / "balance" / "00_pasta.json";

json Load(const std::filesystem::path& file) { return kalvette::testing::LoadJson(file); }

// The level from which each product can be made: the latest unlock level of
// what goes into it, from the balance the kitchen unlocks by.
std::map<int, int> OpensAt() {
  // Fills two maps from id to unlock level, one for ingredients and one for products. A dish is
  // then dated by its ingredients, while coffee and garlic bread use their own product rows.
  const json balance = Load(kBalance);
  std::map<int, int> ingredient, product;
  for (const json& row : balance.at("Ingredient_ID"))
    ingredient[row.at("ingredient_id").get<int>()] = row.at("ingredient_unlocklevel").get<int>();
  for (const json& row : balance.at("Product_ID"))
    product[row.at("product_id").get<int>()] = row.at("product_unlocklevel").get<int>();
  // Product id to the ingredient ids it is made of, the same layers as the plates in the order
  // fixture.
  const std::map<int, std::vector<int>> dishes = {{0, {0, 1}},       {1, {0, 1, 2}}, {2, {0, 1, 3}},
                                                  {3, {0, 1, 2, 3}}, {5, {4, 5}},    {6, {4, 5, 6}}};
  std::map<int, int> opens;
  for (const auto& [dish, parts] : dishes) {
    // A new entry in opens starts at 0, so the maximum builds up part by part: parts unlocked at
    // levels 1, 1 and 5 would open the dish at 5. An ingredient missing from the balance makes
    // at() throw.
    for (int part : parts) opens[dish] = std::max(opens[dish], ingredient.at(part));
  }
  opens[4] = product.at(4);  // coffee
  opens[7] = product.at(7);  // garlic bread
  return opens;
}

void ExpectMakeable(const json& record, int level, const std::string& where) {
  // Worked out on the first call and kept, since this runs for every level record.
  static const std::map<int, int> opens = OpensAt();
  for (const auto& order : Orders(record)) {
    EXPECT_GE(order.size(), 1u) << where;
    EXPECT_LE(order.size(), 3u) << where;
    for (int id : order) {
      // Stops at the first unknown product, so the lookup below always finds its key; the record's
      // remaining orders are then not checked.
      ASSERT_TRUE(opens.contains(id)) << where << ": product " << id << " is never ordered";
      // Level 0 counts as level 1, so a product that opens at 1 may already be ordered there.
      EXPECT_LE(opens.at(id), std::max(level, 1)) << where << ": product " << id << " is not open yet";
    }
  }
}

TEST(PastaOrders, EveryOrderIsOneToThreeItemsTheKitchenCanMakeThen) {
  for (const char* name : {"CityLevelData", "CityLevelDataNew"}) {
    const json city = Load(kBuilt / (std::string(name) + ".json"));
    for (int level = 0; level <= 40; ++level)
      ExpectMakeable(city["Level" + std::to_string(level)][0], level, name + (" level " + std::to_string(level)));
  }
  const json challenge = Load(kBuilt / "ChallengeModeData.json");
  for (int n = 1; n <= 15; ++n) {
    const json& record = challenge["ChallengeLevel" + std::to_string(n)][0];
    // Challenges are judged by the city level they refer to, not by their own number.
    ExpectMakeable(record, record["ReferenceLevel"].get<int>(), "challenge " + std::to_string(n));
  }
  for (const char* name : {"SuperChef", "QuilloEvent"}) {
    const json file = Load(kBuilt / (std::string(name) + ".json"));
    const json& levels = file.at("City0").at(0);
    // The count is the number of keys, so they must run from Level1 without a gap; at() throws on
    // a missing one.
    for (int n = 1; n <= static_cast<int>(levels.size()); ++n) {
      const json& record = levels.at("Level" + std::to_string(n)).at(0);
      ExpectMakeable(record, record.at("ReferenceLevel").get<int>(), name + (" " + std::to_string(n)));
    }
  }
}

// A lesson starts on the first customer whose first item is its dish; that
// customer must ask for the dish alone.
TEST(PastaOrders, LessonsStartOnOrdersOfOneItem) {
  const std::map<int, int> opens = OpensAt();
  for (const char* name : {"CityLevelData", "CityLevelDataNew"}) {
    const json city = Load(kBuilt / (std::string(name) + ".json"));
    for (int level : {0, 1}) {
      const auto orders = Orders(city["Level" + std::to_string(level)][0]);
      // Guards the two indexed reads below.
      ASSERT_GE(orders.size(), 2u);
      EXPECT_EQ(orders[0], std::vector<int>{0}) << name << " level " << level << ": pasta comes first";
      EXPECT_EQ(orders[1], std::vector<int>{4}) << name << " level " << level << ": then coffee";
    }
    const int breadLevel = opens.at(7);
    EXPECT_EQ(Orders(city["Level" + std::to_string(breadLevel)][0])[0], std::vector<int>{7})
        << name << ": garlic bread is taught on the level it opens";
    // Declared outside the level loop, so a lesson dish counts as met from its first appearance in
    // the whole file; each file starts afresh.
    std::map<int, bool> met;
    for (int level = 0; level <= 40; ++level) {
      for (const auto& order : Orders(city["Level" + std::to_string(level)][0])) {
        const int first = order.front();
        // Only pasta, coffee and garlic bread have a lesson here.
        if (first != 0 && first != 4 && first != 7) continue;
        // Only the first meeting is checked: an order of 4 and 7 fails if no earlier order began
        // with 4, but passes after one that did.
        if (!met[first]) EXPECT_EQ(order.size(), 1u) << name << " level " << level << ": lesson of " << first;
        met[first] = true;
      }
    }
  }
}

}  // namespace
