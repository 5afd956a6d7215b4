// A pasta made in the other order, by touches: a topping dropped on the
// plain pasta before its sauce is kept, and the sauce poured after it still
// makes the dish the customer ordered (basil on white, olives on red).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "customers/customer_handler.h"
#include "kitchen/product_manager.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/street_play_fixture.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

class PastaToppingOrder : public StreetPlayTest {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    SetFlags({&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isWhitePastaOnBoardingDone,
              &Global::isBasilUnlocked, &Global::isBasilUnlockedOnBoardingDone,
              &Global::isOlivesUnlockedOnBoardingDone});
    Global::WhiteSaucePastaUnlocked.Set(1);
    Global::Ingredient3Unlocked.Set(1);
  }
  KitchenManager& Kitchen() { return *KitchenManager::instance(); }
  ProductManager& Dish(int plate) {
    return *Kitchen().slab[static_cast<std::size_t>(plate)]->Child(0)->GetComponent<ProductManager>();
  }
  // The plate the pasta tray filled.
  int PlateWith(int pasta) {
    for (int i = 0; i < static_cast<int>(Kitchen().slab.size()); ++i)
      if (Dish(i).ingredientIDs == std::vector<int>{pasta}) return i;
    return -1;
  }
};

TEST_F(PastaToppingOrder, AToppingBeforeTheSauceStillMakesTheDishOrdered) {
  struct Order {
    const char* dish;
    int pasta, sauce, topping, product;
    const char* rawSauce;
  };
  for (const Order& o : {Order{"6", KitchenManager::whitePasta, KitchenManager::whiteSauceRow, KitchenManager::basilRow,
                               6, "Ingredient5_Raw0"},
                         Order{"2", KitchenManager::redPasta, KitchenManager::redSauceRow, KitchenManager::oliveRow, 2,
                               "Ingredient1_Raw0"}}) {
    SCOPED_TRACE(o.product);
    OpenLevel("City1", 9, {{"0", "1", "90", "0", o.dish}});
    platform::Node* customer = Customer();
    ASSERT_TRUE(customer) << "nobody came to the counter";
    Tap(Kitchen().Tray(o.pasta));
    Tap(o.rawSauce);
    const int plate = PlateWith(o.pasta);
    ASSERT_GE(plate, 0) << "the pasta tray filled no plate";
    const std::string plateName = Kitchen().slab[static_cast<std::size_t>(plate)]->name;

    Drag(Kitchen().Tray(o.topping), plateName);
    EXPECT_EQ(Dish(plate).ingredientIDs, (std::vector<int>{o.pasta, o.topping})) << "the topping was not kept";
    EXPECT_FALSE(Dish(plate).matched) << "pasta and a topping without the sauce is no dish";
    // Offered as it is, the customer refuses it and the plate keeps what it had.
    Drag(plateName, customer->name);
    EXPECT_FALSE(CustomerHandler::instance()->customerDetails[0]->isServed);
    EXPECT_EQ(Dish(plate).ingredientIDs, (std::vector<int>{o.pasta, o.topping}));

    driver.Wait(7.5);
    const std::string cooked = o.sauce == KitchenManager::redSauceRow ? Kitchen().CookedRed() : Kitchen().CookedWhite();
    ASSERT_TRUE(driver.Find(cooked)) << "the sauce did not cook";
    Drag(cooked, plateName);
    EXPECT_EQ(Dish(plate).ingredientIDs, (std::vector<int>{o.pasta, o.sauce, o.topping}));
    EXPECT_EQ(Dish(plate).productID, o.product) << Dish(plate).spriteName;
    Drag(plateName, customer->name);
    EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  }
}

}  // namespace
}  // namespace kalvette::testing
