// The driver's drag lands a carried item where a player would put it: in a
// kitchen the item rides above the finger, so the finger lets go below the
// target, as the bot's does.

#include "appliances/pasta_catalogue.h"
#include "appliances/pasta_kitchen_fixture.h"
#include "kitchen/kitchen.h"

namespace kalvette::testing {
namespace {

using DragAim = PastaKitchenTest;

TEST_F(DragAim, ADraggedItemLandsOnTheTargetNotAboveIt) {
  OpenKitchen();
  GameManager::canGoInside = true;
  Dish(0).SetPlateItems(0);  // red pasta on the red plate
  TapNode("Ingredient1_Raw0");
  Seconds(kPanTimes[0] + 0.3);
  // Carried well above the finger: let go on the plate's middle, the sauce would miss it.
  ASSERT_TRUE(Kitchen::Current());
  Kitchen::Current()->offsetY = 160;
  DragNode("RedSaucePan0/Ingredient1_Cooked0", "Plate0");
  EXPECT_TRUE(Pan(0).isEmpty) << "the sauce was poured on the plate";
  EXPECT_NE(Dish(0).spriteName.find('1'), std::string::npos);
}

}  // namespace
}  // namespace kalvette::testing
