// The pasta plates: which ingredient sets make which dish, at what price and
// experience, and what a plate refuses.

#include <gtest/gtest.h>

#include "kitchen/kitchen_fixture.h"

namespace kalvette::testing {
namespace {

class PastaPlate : public KitchenTest {};

int Price(std::initializer_list<int> rows) {
  int sum = 0;
  for (int r : rows) sum += RowPrice(r, 0);
  return sum;
}
int Xp(std::initializer_list<int> ids) {
  int sum = 0;
  for (int id : ids) sum += 100 * id + 1;
  return sum;
}

TEST_F(PastaPlate, IngredientSetsMakeTheirDish) {
  struct Case {
    std::vector<int> added;  // in the order the player adds them
    std::string key;
    bool matched;
    int dish;
    int price;
    int xp;
  };
  const Case cases[] = {
      {{0}, "0,", false, -1, Price({0}), Xp({0})},
      {{0, 1}, "0,1,", true, 0, Price({0, 1}), Xp({0, 1})},
      {{0, 1, 2}, "0,1,2,", true, 1, Price({0, 1, 2}), Xp({0, 1, 2})},
      {{0, 1, 3}, "0,1,3,", true, 2, Price({0, 1, 3}), Xp({0, 1, 3})},
      {{0, 3, 1, 2}, "0,1,2,3,", true, 3, Price({0, 1, 2, 3}), Xp({0, 1, 2, 3})},
      {{4, 5}, "4,5,", true, 5, Price({4, 5}), Xp({4, 5})},
      {{4, 6, 5}, "4,5,6,", true, 6, Price({4, 5, 6}), Xp({4, 5, 6})},
      // A topping before the sauce: no dish yet.
      {{0, 2}, "0,2,", false, -1, Price({0, 2}), Xp({0, 2})},
      // The other pasta's sauce and toppings, and a second base, stay off.
      {{0, 5, 6, 4}, "0,", false, -1, Price({0}), Xp({0})},
      {{4, 1, 2, 3, 0}, "4,", false, -1, Price({4}), Xp({4})},
      // Nothing but a base starts a plate.
      {{1, 2, 5, -1}, "", false, -1, 0, 0},
      // The same topping twice counts once.
      {{0, 1, 2, 2}, "0,1,2,", true, 1, Price({0, 1, 2}), Xp({0, 1, 2})},
  };
  for (const Case& c : cases) {
    ProductManager& dish = Dish(0);
    dish.Reset();
    for (int id : c.added) dish.SetPlateItems(id);
    SCOPED_TRACE(c.key);
    EXPECT_EQ(dish.spriteName, c.key);
    EXPECT_EQ(dish.matched, c.matched);
    EXPECT_EQ(dish.productID, c.dish);
    EXPECT_EQ(dish.productPrice, c.price);
    EXPECT_EQ(dish.XP, c.xp);
  }
}

TEST_F(PastaPlate, PricesFollowEachRowsOwnLevel) {
  auto& rows = UpgradeManager::ingredientUpgardePerCity[0].ingredientUpgrade;
  rows[1].upgradeLevel = 2;
  rows[2].upgradeLevel = 3;
  for (int id : {0, 1, 2}) Dish(1).SetPlateItems(id);
  EXPECT_EQ(Dish(1).productPrice, RowPrice(0, 0) + RowPrice(1, 2) + RowPrice(2, 3));
}

TEST_F(PastaPlate, NoPlateEverMatchesADrinkOrDessert) {
  // An empty plate, and every set a plate can hold, against ids 4 and 7..11.
  ProductManager& dish = Dish(2);
  dish.Recompute();
  EXPECT_FALSE(dish.matched);
  for (int base : {0, 4})
    for (int top = 0; top < 7; ++top) {
      dish.Reset();
      dish.SetPlateItems(base);
      dish.SetPlateItems(top);
      EXPECT_TRUE(dish.productID < 7 && dish.productID != 4) << base << "+" << top;
    }
}

TEST_F(PastaPlate, ANewTopOnAKnownDishKeepsTheOldIdUntilItMatchesAgain) {
  ProductManager& dish = Dish(0);
  for (int id : {0, 1}) dish.SetPlateItems(id);
  dish.rules = std::make_shared<PastaPlateRules>();
  // A template list cut short: cheese pasta has no template, so the plate
  // still says plain red pasta but no longer matches.
  dish.templates.resize(1);
  dish.SetPlateItems(2);
  EXPECT_FALSE(dish.matched);
  EXPECT_EQ(dish.productID, 0);
}

TEST_F(PastaPlate, LayersShowAsAddedAndToppingsAreUsedUp) {
  Dish(3).SetPlateItems(4);
  EXPECT_TRUE(LayerShown(3, 4));
  Dish(3).SetPlateItems(5);
  EXPECT_TRUE(LayerShown(3, 5));
  EXPECT_FALSE(ProductManager::added) << "a poured sauce is not a used-up copy";
  Dish(3).SetPlateItems(6);
  EXPECT_TRUE(ProductManager::added);
  ProductManager::added = false;
  Dish(3).SetPlateItems(2);  // red pasta's cheese on white pasta
  EXPECT_FALSE(ProductManager::added);
  EXPECT_FALSE(LayerShown(3, 2));
}

TEST_F(PastaPlate, ResetEmptiesTheDish) {
  ProductManager& dish = Dish(0);
  for (int id : {0, 1, 3}) dish.SetPlateItems(id);
  dish.isItemPrepared = true;
  dish.canPutIngredients = true;
  dish.Reset();
  EXPECT_EQ(dish.productID, -1);
  EXPECT_EQ(dish.productPrice, 0);
  EXPECT_EQ(dish.XP, 0);
  EXPECT_EQ(dish.spriteName, "");
  EXPECT_TRUE(dish.ingredientIDs.empty());
  EXPECT_FALSE(dish.isItemPrepared || dish.canPutIngredients);
  EXPECT_FALSE(dish.node().GetComponent<platform::SpriteRenderer>()->Enabled());
  for (int id = 0; id < 7; ++id) EXPECT_FALSE(LayerShown(0, id));
}

}  // namespace
}  // namespace kalvette::testing
