// A white pasta made in the other order, by touches: basil dropped on the
// plain pasta before its sauce is kept, and the sauce poured after it still
// makes the basil dish the customer ordered.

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
              &Global::isBasilUnlocked, &Global::isBasilUnlockedOnBoardingDone});
    Global::WhiteSaucePastaUnlocked.Set(1);
  }
  KitchenManager& Kitchen() { return *KitchenManager::instance(); }
  ProductManager& Dish(int plate) {
    return *Kitchen().slab[static_cast<std::size_t>(plate)]->Child(0)->GetComponent<ProductManager>();
  }
  // The plate the white pasta tray filled.
  int WhitePlate() {
    for (int i = 0; i < static_cast<int>(Kitchen().slab.size()); ++i)
      if (Dish(i).ingredientIDs == std::vector<int>{4}) return i;
    return -1;
  }
};

TEST_F(PastaToppingOrder, BasilBeforeTheSauceStillMakesTheBasilDish) {
  OpenLevel("City1", 9, {{"0", "1", "90", "0", "6"}});
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  Tap(Kitchen().Tray(KitchenManager::whitePasta));
  Tap("Ingredient5_Raw0");
  const int plate = WhitePlate();
  ASSERT_GE(plate, 0) << "the white pasta tray filled no plate";
  const std::string plateName = Kitchen().slab[static_cast<std::size_t>(plate)]->name;

  Drag(Kitchen().Tray(KitchenManager::basilRow), plateName);
  EXPECT_EQ(Dish(plate).ingredientIDs, (std::vector<int>{4, 6})) << "the basil was not kept";
  EXPECT_FALSE(Dish(plate).matched) << "pasta and basil without the sauce is no dish";
  // Offered as it is, the customer refuses it and the plate keeps what it had.
  Drag(plateName, customer->name);
  EXPECT_FALSE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_EQ(Dish(plate).ingredientIDs, (std::vector<int>{4, 6}));

  driver.Wait(7.5);
  ASSERT_TRUE(driver.Find(Kitchen().CookedWhite())) << "the white sauce did not cook";
  Drag(Kitchen().CookedWhite(), plateName);
  EXPECT_EQ(Dish(plate).ingredientIDs, (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(Dish(plate).productID, 6) << Dish(plate).spriteName;
  Drag(plateName, customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
}

}  // namespace
}  // namespace kalvette::testing
