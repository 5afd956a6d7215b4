// A dish lifted off its plate is drawn a little larger than it lies there, to
// show it is in the hand; carried, and on its way home after a customer
// refused it, it keeps that size and does not balloon over the plates.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "customers/customer_handler.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/street_play_fixture.h"
#include "state/stored_guides.h"

namespace kalvette::testing {
namespace {

class PastaHeldDish : public StreetPlayTest {
 protected:
  KitchenManager& Kitchen() { return *KitchenManager::instance(); }
};

TEST_F(PastaHeldDish, IsDrawnALittleLargerThanOnItsPlateAllTheWayHome) {
  Global::isPastaOnBoardingDone.Set(true);
  Global::isCoffeeOnBoardingDone.Set(true);
  OpenLevel("City1", 3, {{"0", "1", "90", "0", "4"}});  // a customer who wants only a coffee
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  Tap(Kitchen().Tray(KitchenManager::redPasta));
  Tap("Ingredient1_Raw0");
  driver.Wait(8);
  Drag(Kitchen().CookedRed(), "Plate0");
  const platform::Node& dish = *Kitchen().slab[0]->Child(0);
  const float resting = dish.LossyScale().x;

  float smallest = 1e9f, largest = 0;
  const auto look = [&] {
    const platform::Node* held = Kitchen().selectedObject.Get();
    if (!held || !Kitchen().moved) return;
    smallest = std::min(smallest, held->LossyScale().x);
    largest = std::max(largest, held->LossyScale().x);
  };
  std::string error;
  const auto plate = driver.Centre("Plate0", &error);
  const auto over = driver.Centre(customer->Path(), &error);
  ASSERT_TRUE(plate && over) << error;
  DragPoints(*plate, *over + glm::vec2{0, Kitchen().offsetY}, look);
  for (int frame = 0; frame < 3 * 60 && Kitchen().Holding(); ++frame) {
    look();
    driver.Frames(1);
  }
  EXPECT_FALSE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_FALSE(Kitchen().Holding()) << "the refused dish did not come home";
  ASSERT_GT(largest, 0) << "nothing was carried";
  EXPECT_GE(smallest / resting, 1.1f) << "the dish in the hand looks no different from the one on the plate";
  EXPECT_LE(largest / resting, 1.3f) << "the dish in the hand is drawn far larger than on its plate";
  EXPECT_FLOAT_EQ(dish.LossyScale().x, resting) << "the dish home again lies at its own size";
}

}  // namespace
}  // namespace kalvette::testing
