// The waffle street's dishes: what each served id is made of, what the board
// and a plate take, and the price a plated stack carries.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "kitchen/product_manager.h"
#include "kitchens/waffle/waffle_plate_rules.h"
#include "kitchens/waffle/waffle_product_ids.h"
#include "platform/own_data_folder.h"
#include "platform/scene.h"
#include "startup/config_response.h"
#include "state/run_context.h"

namespace kalvette::testing {
namespace {

using namespace waffle_ids;

// Checks the waffle dish rules on bare ProductManager components, with no kitchen or customer
// running. The id tests compare the rules' static recipe table and served-dish predicates with
// written-out examples. The others put ingredients on items from Make, which serve as board or
// plate depending on the rule called on them. A syruped stack goes from board to plate before any
// fruit, and the resulting product id and price show what was accepted.
class WafflePlateRulesTest : public ::testing::Test {
 protected:
  ProductManager& Make() {
    platform::Node& node = scene.CreateNode("Item");
    auto& dish = node.AddComponent<ProductManager>();
    dish.rules = rules;
    dish.canPutIngredients = true;
    return dish;
  }
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no case runs without the balance
    // document.
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    // City numbers start at zero, so 8 is the street played in the scene "City9".
    Global::cityID = 8;
  }
  platform::testing::OwnDataFolder data;  // where the balance document keeps its copy
  platform::Scene scene{"Plate rules"};
  std::shared_ptr<const WafflePlateRules> rules = std::make_shared<const WafflePlateRules>();
};

TEST_F(WafflePlateRulesTest, TheGridSpellsBaseSyrupAndFruitAndOnlyFortyNineDishesAreServed) {
  struct Case {
    int id;
    std::vector<int> parts;
  };
  // Fruit adds to a fruitless dish's id: banana adds 1, so 272 becomes 273, and all three add 7,
  // so 360 becomes 367.
  const Case cases[] = {
      {272, {kWaffleBake, kChocolateSyrup}},
      {273, {kWaffleBake, kChocolateSyrup, kBanana}},
      {289, {kWaffleBake, kMapleSyrup, kBanana}},
      {312, {kIceCream, kBlueberrySyrup}},
      {350, {kWaffleBake, kIceCream, kBlueberrySyrup, kStrawberry, kBlackberry}},
      {360, {kWaffleBake, kIceCream, kStrawberrySyrup}},
      {367, {kWaffleBake, kIceCream, kStrawberrySyrup, kBanana, kStrawberry, kBlackberry}},
  };
  const auto& recipes = WafflePlateRules::DishRecipes();
  // Fatal on a mismatch, because the loop below indexes the table by id minus kFirstProduct.
  ASSERT_EQ(recipes.size(), static_cast<std::size_t>(kProductCount));
  for (const Case& c : cases) {
    // The table keeps each recipe in ascending id order, so a sorted copy lets the cases list
    // parts in reading order.
    std::vector<int> parts = c.parts;
    std::ranges::sort(parts);
    EXPECT_EQ(recipes[static_cast<std::size_t>(c.id - kFirstProduct)], parts) << c.id;
  }
  int served = 0;
  for (int id = kFirstProduct; id < kHotChocolate; ++id) served += IsServedDish(id) ? 1 : 0;
  EXPECT_EQ(served, 49);
  EXPECT_FALSE(IsServedDish(279)) << "all three fruits are never served";
  EXPECT_FALSE(IsServedWaffle(312)) << "the ice cream dish is no waffle";
  EXPECT_TRUE(IsServedWaffle(360));
}

TEST_F(WafflePlateRulesTest, TheBoardStartsFromAWaffleOrIceCreamAndTakesOneSyrupAndNoFruit) {
  struct Case {
    std::vector<int> before;
    int id;
    bool taken;
  };
  const Case cases[] = {
      {{}, kWaffleBake, true},
      {{}, kIceCream, true},
      {{}, kChocolateSyrup, false},
      {{}, kBanana, false},
      {{kWaffleBake}, kWaffleBake, false},
      {{kWaffleBake}, kIceCream, true},
      {{kWaffleBake}, kMapleSyrup, true},
      {{kWaffleBake, kMapleSyrup}, kBlueberrySyrup, false},
      {{kIceCream}, kStrawberry, false},
  };
  for (const Case& c : cases) {
    // A new board for each case keeps earlier ingredients from deciding a later one.
    ProductManager& board = Make();
    for (int id : c.before) ASSERT_TRUE(WafflePlateRules::OntoBoard(board, id));
    EXPECT_EQ(WafflePlateRules::OntoBoard(board, c.id), c.taken) << c.id << " after " << c.before.size();
  }
}

TEST_F(WafflePlateRulesTest, APlateTakesAStackWithASyrupThenEachFruitOnce) {
  ProductManager& board = Make();
  ASSERT_TRUE(WafflePlateRules::OntoBoard(board, kWaffleBake));
  ProductManager& plate = Make();
  EXPECT_FALSE(WafflePlateRules::StackOntoPlate(plate, board)) << "a stack without syrup is refused";
  ASSERT_TRUE(WafflePlateRules::OntoBoard(board, kStrawberrySyrup));
  // A plate takes no waffle, ice cream or syrup of its own.
  for (int id : {kWaffleBake, kIceCream, kChocolateSyrup}) {
    // SetPlateItems is judged by its effect: a refused item must leave the plate bare.
    plate.SetPlateItems(id);
    EXPECT_TRUE(plate.IsBare()) << id;
  }
  ASSERT_TRUE(WafflePlateRules::StackOntoPlate(plate, board));
  // Waffle with strawberry syrup is 296, which is 360 without its ice cream.
  EXPECT_EQ(plate.productID, 296);
  // The board's price is read after the move, so this also needs the stack's price to remain
  // there.
  EXPECT_EQ(plate.productPrice, WafflePlateRules::kPlatePrice + board.productPrice);
  EXPECT_FALSE(WafflePlateRules::StackOntoPlate(plate, board)) << "one stack to a plate";
  plate.SetPlateItems(kBanana);
  plate.SetPlateItems(kBanana);
  // The second banana changes nothing: 296 + 1 stays 297.
  EXPECT_EQ(plate.productID, 297);
  // The id alone could hide a duplicate, so the ingredient list is counted too.
  EXPECT_EQ(std::ranges::count(plate.ingredientIDs, kBanana), 1);
}

}  // namespace
}  // namespace kalvette::testing
