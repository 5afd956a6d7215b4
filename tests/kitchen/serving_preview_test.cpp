// The order icon a dragged item would fill grows; everything else stays, and
// the icons go back to their resting size by name.

#include <gtest/gtest.h>

#include "customers/order_icon_layout.h"

#include "kitchen/serving_fixture.h"

namespace kalvette::testing {
namespace {

class ServingPreview : public ServingTest {
 protected:
  float X(platform::Node& c, int child) {
    return c.Child(CustomerHandler::customerDefaultChildCount + child)->LocalScale().x;
  }
  ScaledDeliveryItems Over(platform::Node& c, platform::Node& held) {
    RestCounterOrders(-1, resting);
    return PreviewDelivery(c, held, {resting, 1.15f, cap});
  }
  float cap = 0.15f;
};

TEST_F(ServingPreview, TheIconTheItemWouldFillGrows) {
  resting = {0.5f, 0.6f, 0.7f, 0.75f, 0.8f, 0.9f};
  platform::Node& c = Customer({0, 4, 7});
  for (int id : {0, 1}) Dish(0).SetPlateItems(id);
  ScaledDeliveryItems dish = Over(c, Dish(0).node());
  EXPECT_TRUE(dish.isScaleCustomer);
  // The resting sizes are the bubble's grown ones.
  EXPECT_FLOAT_EQ(X(c, 0), BubbleScale(0.5f) + 0.05f) << "a dish jumps to its size";
  EXPECT_FLOAT_EQ(X(c, 1), BubbleScale(0.6f));
  EXPECT_FLOAT_EQ(dish.originalScale, BubbleScale(0.5f));

  ScaledDeliveryItems coffee = Over(c, Ready(4, 7));
  EXPECT_FLOAT_EQ(X(c, 0), BubbleScale(0.5f)) << "the last drag's icon went back";
  EXPECT_FLOAT_EQ(X(c, 1), BubbleScale(0.6f) * 1.15f);  // one drag step, within its rest and the cap above it
  EXPECT_EQ(coffee.objTransform.Get(), c.Child(CustomerHandler::customerDefaultChildCount + 1));

  ScaledDeliveryItems none = Over(c, Ready(11, 7));
  EXPECT_FALSE(none.isScaleCustomer);
  EXPECT_FALSE(none.objTransform);
  EXPECT_FLOAT_EQ(cap, 0.15f) << "no dessert icon was met";
}

TEST_F(ServingPreview, ADessertIconLowersTheCapForGood) {
  platform::Node& c = Customer({11});
  platform::Node& cake = Ready(11, 20);
  for (int step = 0; step < 10; ++step) Over(c, cake);
  EXPECT_FLOAT_EQ(cap, 0.1f);
  EXPECT_FLOAT_EQ(X(c, 0), 1.1f) << "a dessert icon keeps growing to its cap; the reset leaves it";
}

}  // namespace
}  // namespace kalvette::testing
