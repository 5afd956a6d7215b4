// The owned cooker of a pan-and-plate street, played by touches in the
// Tex-Mex kitchen: a main used up from its pan sends the pan back in with the
// raw main on it for all to see, and the sizzle that played on while the
// cooked main waited stops with it.

#include <gtest/gtest.h>

#include "appliances/pan_cooking_rows.h"
#include "appliances/pan_plate_cooking.h"
#include "kitchen/ingredient_details.h"
#include "kitchens/pan_plate_play_fixture.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_product_ids.h"
#include "platform/collider.h"
#include "platform/sprite_renderer.h"
#include "state/stored_cookers.h"

namespace kalvette::testing {
namespace {

using K = MaxiconKitchenManager;

class CookerLanesTest : public PanPlatePlayTest<K, 2> {
 protected:
  platform::Node& BeltPan() { return *Kitchen().autoCooker->Find("Quesadilla Belt Pan"); }
  platform::Node& Sizzle() { return *BeltPan().Find("Sizzle"); }
};

TEST_F(CookerLanesTest, AMainUsedUpRidesBackInRawAndItsSizzleStops) {
  Global::isAutoCookerEnabledForMaxicon.Set(true);
  PlayIn("City3", 16, {"39"});
  driver.Wait(6);
  ASSERT_TRUE(driver.Find("Quesadilla")) << "the cooker made no quesadilla";
  EXPECT_TRUE(Sizzle().ActiveSelf()) << "the sizzle plays on while the cooked main waits";

  Tap(Kitchen().PlateStack());
  Drag("Quesadilla", "Plate0");
  ASSERT_EQ(Dish(0).productID, TexMexProductIds::Q);

  platform::Node& item = *BeltPan().Child(0);
  EXPECT_TRUE(item.ActiveSelf()) << "the pan rides in empty";
  EXPECT_EQ(item.name, "Cooking Ingredient");
  const auto& raw = Kitchen().cooking->looks[0].raw[rows::Stored(rows::Ingredient(K::quesadillaRow))];
  ASSERT_TRUE(raw);
  EXPECT_EQ(item.GetComponent<platform::SpriteRenderer>()->sprite, raw) << "not the raw quesadilla";
  EXPECT_FALSE(item.GetComponent<platform::BoxCollider>()->Enabled()) << "a raw main cannot be taken";
  EXPECT_EQ(item.GetComponent<IngredientDetails>()->ID, -1);
  EXPECT_FALSE(Sizzle().ActiveSelf()) << "the waiting sizzle still plays on the way in";

  driver.Wait(6);
  EXPECT_TRUE(driver.Find("Quesadilla")) << "the pan did not cook its raw main";
}

}  // namespace
}  // namespace kalvette::testing
