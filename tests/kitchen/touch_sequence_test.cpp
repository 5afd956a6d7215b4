// The kitchen played by touches: pick up, drag, drop, glide home, reset.

#include "kitchen/ingredients.h"
#include "kitchen/touch_fixture.h"
#include "state/stored_counters.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

const glm::vec2 kTray{-4, -2}, kCup{4, -2}, kSauce{-2, 2}, kSlot1{2, 2}, kSlot2{4, 2}, kPlate{0, -2};

TEST_F(TouchKitchenTest, ATrayGivesACopyThatFollowsTheFingerAndGlidesHomeFromAMissedDrop) {
  // Off the backdrop too: a release over nothing must not leave the item in the hand.
  for (glm::vec2 missed : {glm::vec2{-4, 1}, glm::vec2{8.5f, 4.8f}}) {
    SCOPED_TRACE(missed.x);
    Press(kTray);
    platform::Node* held = kitchen->selectedObject.Get();
    ASSERT_NE(held, nullptr);
    const platform::Ref<platform::Node> heldRef(held);  // empties once the copy is destroyed
    EXPECT_EQ(held->name, "Ingredient2_0(Clone)");
    for (int i = 1; i <= 4; ++i) MoveTo(kTray + (missed - kTray) * (i / 4.f));
    EXPECT_NEAR(held->Position().x, missed.x, 0.01f);
    EXPECT_TRUE(kitchen->moved);
    Release(missed);
    EXPECT_TRUE(kitchen->Holding()) << "the glide home takes some frames";
    Frames(60);
    EXPECT_FALSE(kitchen->Holding());
    EXPECT_FALSE(static_cast<bool>(heldRef)) << "the copy is gone once home";
  }
}

TEST_F(TouchKitchenTest, ATapReleasesWhatItPickedUp) {
  Press(kTray);
  ASSERT_TRUE(kitchen->Holding());
  Release(kTray);
  Frames(2);
  EXPECT_FALSE(kitchen->Holding());
  EXPECT_FALSE(kitchen->moved);
}

TEST_F(TouchKitchenTest, ACupCopyHidesItsSourceUntilItComesBack) {
  platform::Node& cup = Find("CoffeeMachine/Main Beverage");
  auto* picture = cup.GetComponent<platform::SpriteRenderer>();
  Press(kCup);
  EXPECT_FALSE(picture->Enabled());
  EXPECT_TRUE(kitchen->canMatchWithCustomers);
  for (int i = 1; i <= 4; ++i) MoveTo(kCup + glm::vec2{0, 3.f * i / 4});
  Release(kCup + glm::vec2{0, 3});
  Frames(60);
  EXPECT_FALSE(kitchen->Holding());
  EXPECT_TRUE(picture->Enabled()) << "an unserved cup is shown again";
  EXPECT_FALSE(kitchen->isItemSelected);
}

TEST_F(TouchKitchenTest, ACookedSauceDroppedOnAFreeWarmerSlotIsKeptThere) {
  platform::Node& sauce = Find("Pan0/Ingredient1_Cooked0");
  Drag(kSauce, kSlot1);
  EXPECT_FALSE(kitchen->Holding());
  EXPECT_FALSE(ColliderOn("Storage1")) << "the slot is taken";
  platform::Node& kept = Find("Storage1/Ingredient1_Cooked0");
  EXPECT_TRUE(kept.ActiveSelf());
  auto* tag = kept.GetComponent<IngredientDetails>();
  EXPECT_EQ(tag->ID, 1);
  EXPECT_EQ(tag->price, SaucePrice(1, 0));
  EXPECT_EQ(tag->XP, Ingredients::IngredientXP[1]);
  EXPECT_FALSE(sauce.ActiveSelf());
  EXPECT_NEAR(sauce.Position().x, kSauce.x, 1e-4f) << "the pan's item waits at home";
}

// A sauce moved from one warmer slot to another frees the first, whether it
// is dropped there or arrives there after being dragged during its glide.
TEST_F(TouchKitchenTest, ASauceMovedBetweenSlotsFreesTheFirst) {
  for (bool duringGlide : {false, true}) {
    SCOPED_TRACE(duringGlide);
    TearDown();
    SetUp();
    Drag(kSauce, kSlot1);
    ASSERT_FALSE(ColliderOn("Storage1"));
    platform::Node& kept = Find("Storage1/Ingredient1_Cooked0");
    if (duringGlide) {
      Press(kSlot1);
      MoveTo(kSlot2);
      // Still held, the sauce reaches the end of its glide over the other slot.
      kept.SetPosition({kSlot2.x, kSlot2.y, -10});
      kitchen->OnMouseUpCustom1();
    } else {
      Drag(kSlot1, kSlot2);
    }
    EXPECT_FALSE(kitchen->Holding());
    EXPECT_TRUE(ColliderOn("Storage1")) << "the first slot takes a sauce again";
    EXPECT_EQ(kept.name, "Cooked Ingredients");
    EXPECT_EQ(kept.GetComponent<IngredientDetails>()->ID, -1);
    EXPECT_EQ(kept.GetComponent<IngredientDetails>()->price, 0);
    EXPECT_FALSE(ColliderOn("Storage2"));
    EXPECT_EQ(Find("Storage2").Child(0)->name, "Ingredient1_Cooked0");
  }
}

TEST_F(TouchKitchenTest, AHeldCopyOfferedToAPlateGoesHome) {
  Press(kCup);
  for (int i = 1; i <= 4; ++i) MoveTo(kCup + (kPlate - kCup) * (i / 4.f));
  Release(kPlate);
  EXPECT_TRUE(kitchen->Holding());
  Frames(60);
  EXPECT_FALSE(kitchen->Holding());
  EXPECT_TRUE(Find("CoffeeMachine/Main Beverage").GetComponent<platform::SpriteRenderer>()->Enabled());
}

TEST_F(TouchKitchenTest, LeavingALevelWhileHoldingPutsTheHeldItemBack) {
  struct Case {
    glm::vec2 pick;
    bool ownItem;
  };
  for (Case c : {Case{kTray, false}, Case{kSauce, true}}) {
    SCOPED_TRACE(c.ownItem);
    TearDown();  // the reset hides the pans' items, so each case starts a fresh kitchen
    SetUp();
    Press(c.pick);
    MoveTo(c.pick + glm::vec2{0.5f, -3});
    platform::Node* held = kitchen->selectedObject.Get();
    ASSERT_NE(held, nullptr);
    const platform::Ref<platform::Node> heldRef(held);  // empties once the copy is destroyed
    const glm::vec3 restScale{kitchen->scaleX, kitchen->scaleY, held->LocalScale().z};
    kitchen->ResetProgress();
    Frames(1);
    EXPECT_FALSE(kitchen->Holding());
    EXPECT_TRUE(kitchen->doScale);
    EXPECT_EQ(kitchen->selectedSlab, -1);
    // A copy is gone; the pan's own sauce stays in the kitchen, at home and hidden.
    EXPECT_EQ(static_cast<bool>(heldRef), c.ownItem);
    if (c.ownItem) {
      EXPECT_NEAR(held->Position().x, c.pick.x, 1e-4f);
      EXPECT_EQ(held->LocalScale(), restScale);
      EXPECT_FALSE(held->ActiveSelf());
    }
  }
}

TEST_F(TouchKitchenTest, TouchesWaitWhileTheResultScreenShows) {
  platform::Node& result = platform::CreateNode("Result");
  kitchen->resultScreen = platform::Ref<platform::Node>(&result);
  Press(kTray);
  EXPECT_FALSE(kitchen->Holding());
  result.SetActive(false);
  Release(kTray);
  Press(kTray);
  EXPECT_TRUE(kitchen->Holding());
}

TEST_F(TouchKitchenTest, CountingWindowsStartEveryLevelClosed) {
  int counter = 0, reports = 0;
  TimedWindow& window = kitchen->Window(counter, 3, [&] { ++reports; });
  window.Count(*kitchen);
  window.Count(*kitchen);
  EXPECT_EQ(counter, 2);
  EXPECT_TRUE(window.Open());
  // The level is left and the next one starts before the window's report.
  kitchen->ResetProgress();
  kitchen->StartGameplay();
  EXPECT_EQ(counter, 0);
  EXPECT_FALSE(window.Open());
  Frames(4 * 60);
  EXPECT_EQ(reports, 0) << "the last level's report is dropped";
  window.Count(*kitchen);
  Frames(4 * 60);
  EXPECT_EQ(reports, 1) << "the first count of the new level opens the window again";
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

TEST_F(TouchKitchenTest, ItemsUnlockOnceAtTheirLevel) {
  // Unlock levels by row: garlic bread at 3, white pasta at 5, the rest later.
  UpgradeManager::productUpgradePerCity[0].productUpgrade[1].unlockLevel = 3;
  UpgradeManager::ingredientUpgardePerCity[0].ingredientUpgrade[4].unlockLevel = 5;
  for (int row : {2, 3, 6}) UpgradeManager::ingredientUpgardePerCity[0].ingredientUpgrade[row].unlockLevel = 50;
  UpgradeManager::applianceUpgradePerCity[0].applianceUpgrade[6].unlockLevel = 50;
  UpgradeManager::productUpgradePerCity[0].productUpgrade[5].unlockLevel = 50;
  struct Case {
    int level;
    bool appetizer;
    int whitePasta;
    int counted;
  };
  for (Case c : {Case{2, false, 0, 0}, Case{3, true, 0, 2}, Case{3, true, 0, 2}, Case{5, true, 1, 4}}) {
    SCOPED_TRACE(c.level);
    kitchen->CheckForItemUnlocking(c.level);
    EXPECT_EQ(Global::isAppetizerUnlocked.Get(), c.appetizer);
    EXPECT_EQ(Global::WhiteSaucePastaUnlocked.Get(), c.whitePasta);
    EXPECT_EQ(Global::totalNumberOfItemsUnlocked.Get(), c.counted);
  }
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// A plate grows under a held sauce only when the sauce could go on it.
TEST_F(TouchKitchenTest, APlateGrowsUnderASauceItWouldTake) {
  struct Case {
    const char* dishKey;
    bool grows;
  };
  platform::Node& plate = Find("Plate1");
  platform::Node& dish = Find("Plate1/Item");
  dish.GetComponent<platform::SpriteRenderer>()->sprite = std::make_shared<platform::Sprite>();
  for (Case c : {Case{"0,", true}, Case{"0,1,", false}, Case{"4,", false}, Case{"", false}}) {
    SCOPED_TRACE(c.dishKey);
    dish.GetComponent<ProductManager>()->spriteName = c.dishKey;
    Press(kSauce);
    for (int i = 1; i <= 4; ++i) MoveTo(kSauce + (kPlate - kSauce) * (i / 4.f));
    const float grown = kitchen->platesOrignalScale + kitchen->look.plateGrowth;
    EXPECT_NEAR(plate.LocalScale().x, c.grows ? grown : kitchen->platesOrignalScale, 1e-4f);
    Release(kPlate);
    Frames(60);
    EXPECT_NEAR(plate.LocalScale().x, kitchen->platesOrignalScale, 1e-4f) << "the drop puts every plate back";
    ASSERT_FALSE(kitchen->Holding());
  }
}

}  // namespace
}  // namespace kalvette::testing
