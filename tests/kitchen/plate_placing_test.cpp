// Dropping sauces and toppings on the pasta plates: a sauce is poured only on
// a plate of its own pasta, anything burnt goes back, toppings are the
// plate's to judge.

#include <gtest/gtest.h>

#include "kitchen/kitchen_fixture.h"
#include "kitchen/plate_pouring.h"
#include "platform/collider.h"

namespace kalvette::testing {
namespace {

// HoldSauce fills the hand, Drop plays the release over a plate, and the test then reads the hand,
// the sauce node and the dish. The hand is a member, so its state carries over from one Drop to
// the next unless a test clears it.
class PlatePlacing : public KitchenTest {
 protected:
  // A sauce lent by a warmer slot, held.
  platform::Node& HoldSauce(const std::string& name, int id) {
    platform::Scene& scene = *platform::SceneManager::ActiveScene();
    platform::Node& slot = scene.CreateNode("Storage0");
    // The collider is off while the slot's sauce is out; a pour is expected to switch it back on.
    slot.AddComponent<platform::BoxCollider>().SetEnabled(false);
    platform::Node& sauce = scene.CreateNode(name, &slot);
    sauce.AddComponent<IngredientDetails>().ID = id;
    sauce.AddComponent<platform::SpriteRenderer>();
    hand = {};
    hand.selectedObject = sauce;
    // Where a refused item returns to: the glide-end test expects the burnt sauce at exactly this
    // position.
    hand.itemPos = {3, 1, 0};
    return sauce;
  }
  AfterPlacing Drop(int plate, bool atGlideEnd = false) {
    AfterPlacing after = AfterPlacing::nothing;
    platform::Node& p = plates[static_cast<std::size_t>(plate)]->node();
    // The placing runs inside a frame, so its answer comes out through the captured local.
    InFrame([&] { after = PlaceOnPlate({hand, nullptr, nullptr}, p, atGlideEnd); });
    return after;
  }
  HeldItem hand;
};

TEST_F(PlatePlacing, ASauceIsPouredOnlyOnAPlateOfItsPasta) {
  struct Case {
    const char* sauce;
    int id;
    int plate;
    int base;  // on the plate before the drop; -1 none
    bool poured;
  } const cases[] = {
      {"Ingredient1_Cooked0", 1, 2, 0, true},    {"Ingredient1_Cooked0", 1, 1, -1, false},
      {"Ingredient1_Cooked0", 1, 3, 4, false},   {"Ingredient5_Cooked0_0", 5, 3, 4, true},
      {"Ingredient5_Cooked0_0", 5, 2, 0, false}, {"Ingredient1_Burn0", 1, 0, 0, false},
      {"Ingredient5_Burn0_0", 5, 4, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sauce) + " on plate " + std::to_string(c.plate));
    // Plates 2 and 3 serve two cases each, so whatever an earlier case left must go before the
    // base is laid.
    Dish(c.plate).Reset();
    if (c.base >= 0) Dish(c.plate).SetPlateItems(c.base);
    const std::string before = Dish(c.plate).spriteName;
    platform::Node& sauce = HoldSauce(c.sauce, c.id);
    Drop(c.plate);
    EXPECT_FALSE(Dish(c.plate).matched) << "the flag is left clear for the next drop";
    if (c.poured) {
      // Base 0 with sauce 1 gives the key "0,1," and dish 0; base 4 with sauce 5 gives "4,5," and
      // dish 5.
      EXPECT_EQ(Dish(c.plate).productID, c.id == 1 ? 0 : 5);
      EXPECT_FALSE(hand.Holding());
      EXPECT_FALSE(hand.shouldMove);
      EXPECT_EQ(sauce.name, "Cooked Ingredients");
      EXPECT_FALSE(sauce.ActiveSelf());
      EXPECT_TRUE(sauce.Parent()->GetComponent<platform::BoxCollider>()->Enabled()) << "the slot is free";
    } else {
      EXPECT_EQ(Dish(c.plate).spriteName, before);
      EXPECT_TRUE(hand.Holding());
      // Either flag is accepted as the sign of a return; the sauce stays in the hand under its own
      // name meanwhile.
      EXPECT_TRUE(hand.shouldMove || hand.checkWithPlate) << "it goes back";
      EXPECT_EQ(sauce.name, c.sauce);
    }
  }
}

TEST_F(PlatePlacing, ToppingsAreThePlatesToJudge) {
  // Pasta 0 and sauce 1 make dish 0. The cheese, id 2, turns it into dish 1, and the olive, id 3,
  // completes "0,1,2,3," as dish 3.
  for (int id : {0, 1}) Dish(0).SetPlateItems(id);
  platform::Node& cheese = platform::SceneManager::ActiveScene()->CreateNode("Ingredient2_0(Clone)");
  cheese.AddComponent<IngredientDetails>().ID = 2;
  hand.selectedObject = cheese;
  EXPECT_EQ(Drop(0), AfterPlacing::resetSelected);
  EXPECT_TRUE(hand.checkWithPlate);
  EXPECT_TRUE(ProductManager::added) << "the copy is used up";
  EXPECT_EQ(Dish(0).productID, 1);
  // At the end of a glide a taken topping is simply let go.
  platform::Node& olive = platform::SceneManager::ActiveScene()->CreateNode("Ingredient3_0(Clone)");
  olive.AddComponent<IngredientDetails>().ID = 3;
  // checkWithPlate is still set from the cheese, so the hand is emptied before the second drop.
  hand = {};
  hand.selectedObject = olive;
  EXPECT_EQ(Drop(0, true), AfterPlacing::nothing);
  EXPECT_FALSE(hand.Holding());
  EXPECT_EQ(Dish(0).productID, 3);
}

TEST_F(PlatePlacing, ABurntSauceArrivingOnAPlateAtTheGlidesEndGoesHome) {
  // The plate holds the sauce's own pasta, so only the burn can be the reason for refusing it.
  // With the glide already over, the hand must be empty at once, unlike a refusal in the table
  // test, where the sauce is still held.
  Dish(1).SetPlateItems(0);
  platform::Node& sauce = HoldSauce("Ingredient1_Burn0", 1);
  EXPECT_EQ(Drop(1, true), AfterPlacing::nothing);
  EXPECT_FALSE(hand.Holding());
  EXPECT_EQ(sauce.Position(), glm::vec3(3, 1, 0));
  EXPECT_EQ(Dish(1).spriteName, "0,");
}

}  // namespace
}  // namespace kalvette::testing
