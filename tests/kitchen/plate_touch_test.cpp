// The pasta kitchen played by touch: a sauce dragged from its pan onto a
// plate of boiled pasta makes the dish, and the dish's plate is its price.

#include <gtest/gtest.h>

#include "kitchen/touch_fixture.h"

namespace kalvette::testing {
namespace {

const glm::vec2 kPanSauce{-2, 2}, kPastaPlate{0, -2};

TEST_F(TouchKitchenTest, ASauceDraggedOntoItsPastaMakesTheDish) {
  Find("Pan0/Ingredient1_Cooked0").AddComponent<IngredientDetails>().ID = 1;
  auto& dish = *Find("Plate1/Item").GetComponent<ProductManager>();
  dish.SetPlateItems(0);
  Drag(kPanSauce, kPastaPlate);
  Frames(2);
  EXPECT_EQ(dish.productID, 0);
  EXPECT_EQ(dish.productPrice, SaucePrice(0, 0) + SaucePrice(1, 0));
  EXPECT_FALSE(kitchen->Holding());
}

}  // namespace
}  // namespace kalvette::testing
