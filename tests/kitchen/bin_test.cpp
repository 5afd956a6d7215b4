// The dust bin at the pasta counter: what each held item costs, what becomes
// of it and its holder, and what it refuses.

#include <gtest/gtest.h>

#include "kitchen/dust_bin.h"
#include "kitchen/kitchen_fixture.h"
#include "kitchen/play_reporter.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/pasta/pasta_serve_profile.h"
#include "level/game_manager.h"
#include "platform/collider.h"
#include "shell/sound_manager_setup.h"
#include "state/level_counters.h"

namespace kalvette::testing {
namespace {

// Throws held items away through ThrowAway and checks the cost, the counters, the hand and what
// becomes of the item. SetUp builds a small scene with a level, a reporter, a label and a sound
// manager. Each test then fills the shared hand and calls Throw, which reads the hand as it stands
// and runs the call inside a frame. The coin and discard counters are static, so values set in one
// step are still there in the next.
class DustBin : public KitchenTest {
 protected:
  void SetUp() override {
    KitchenTest::SetUp();
    platform::Scene& scene = *platform::SceneManager::ActiveScene();
    level = scene.CreateNode("Level").AddComponent<GameManager>();
    platform::Node& kitchen = scene.CreateNode("Kitchen");
    reporter = kitchen.AddComponent<PlayReporter>();
    reporter->profile = &PastaServeProfile();
    label = scene.CreateNode("Deduction").AddComponent<platform::UiLabel>();
    AddSoundManager(scene.CreateNode("SoundManager"));
    // Both globals outlive a test, and the tests expect exact discard counts of 0, 1 and 3, so
    // they start from a known state here.
    Global::discardDishesIntoDustbinInALevel = 0;
    Global::isDishDumpInDustbinWhileEarningZero = false;
  }
  platform::Node& Make(const std::string& name, platform::Node* parent = nullptr) {
    return platform::SceneManager::ActiveScene()->CreateNode(name, parent);
  }
  bool Throw() {
    // Carries the result out of the lambda; it stays false unless ThrowAway itself returns true.
    bool thrown = false;
    InFrame([&] { thrown = ThrowAway({hand, label, nullptr, reporter.Get()}, PastaServeProfile()); });
    return thrown;
  }

  HeldItem hand;
  platform::Ref<GameManager> level;
  platform::Ref<PlayReporter> reporter;
  platform::Ref<platform::UiLabel> label;
};

TEST_F(DustBin, ABurntSauceEmptiesItsSlotAndCostsItsSauce) {
  // Level 2 for ingredient 1 matches the 2 in Ingredient1_Burn2, and the expected cost is
  // RowPrice(1, 2). A burnt sauce of another level is refused, as the last test shows with Burn3.
  UpgradeManager::ingredientUpgardePerCity[0].ingredientUpgrade[1].upgradeLevel = 2;
  platform::Node& slot = Make("Storage0");
  auto& box = slot.AddComponent<platform::BoxCollider>();
  // The collider starts disabled so that the check at the end proves the throw turned it on.
  box.SetEnabled(false);
  platform::Node& sauce = Make("Ingredient1_Burn2", &slot);
  sauce.AddComponent<IngredientDetails>().ID = 1;
  hand.selectedObject = sauce;
  // The place the sauce must be back at after the throw.
  hand.itemPos = {1, 2, 0};
  hand.wrongDelivery = true;
  InFrame([] {});  // the level controller's start has run and cleared the level's coins
  // Any amount above zero keeps the earning-zero flag false, which is checked below.
  GameManager::coinsCollected = 40;

  ASSERT_TRUE(Throw());
  EXPECT_EQ(level->coinsLost, RowPrice(1, 2));
  EXPECT_EQ(label->text, "-" + std::to_string(RowPrice(1, 2)));
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
  EXPECT_FALSE(Global::isDishDumpInDustbinWhileEarningZero);
  EXPECT_FALSE(hand.Holding());
  EXPECT_FALSE(hand.wrongDelivery);
  // The slot's own item stays, empty and hidden, at home.
  EXPECT_EQ(sauce.name, "Cooked Ingredients");
  EXPECT_FALSE(sauce.ActiveSelf());
  EXPECT_EQ(sauce.GetComponent<IngredientDetails>()->ID, -1);
  EXPECT_EQ(sauce.Position(), glm::vec3(1, 2, 0));
  EXPECT_TRUE(box.Enabled());
}

TEST_F(DustBin, EachKindCostsWhatItIsWorth) {
  for (int id : {0, 1, 3}) Dish(0).SetPlateItems(id);
  plates[0]->isEmpty = false;
  // Read before any throw, because throwing the dish resets its ID to -1 and clears its
  // ingredients.
  const int dishPrice = Dish(0).productPrice;
  struct Case {
    const char* name;
    // Fills the hand only when the case's turn comes, so one case's nodes are not yet made during
    // another's throw.
    std::function<void()> hold;
    int cost;
    bool destroyed;
  };
  const Case cases[] = {
      {"an olive from its tray",
       [&] {
         platform::Node& olive = Make("Ingredient3_0(Clone)");
         olive.AddComponent<IngredientDetails>().ID = 3;
         hand.selectedObject = olive;
       },
       RowPrice(3, 0), true},
      {"a coffee",
       [&] {
         platform::Node& cup = Make("Main Beverage");
         cup.AddComponent<ProductDetails>().price = 9;
         platform::Node& source = Make("Cup");
         source.SetActive(false);
         hand.selectedObject = cup;
         hand.itemSelected = source;
         hand.isItemSelected = true;
       },
       9, true},
      {"the plated dish",
       [&] {
         hand.selectedObject = Make("Item(Clone)");
         hand.itemSelected = Dish(0).node();
         hand.isItemSelected = true;
       },
       dishPrice, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.hold();
    // Taken before the throw, which empties the hand. The reference reads as null once the node is
    // destroyed, and that is checked a frame later.
    platform::Ref<platform::Node> copy = hand.selectedObject;
    ASSERT_TRUE(Throw());
    // Compared with this case's cost alone: coinsLost holds the latest throw's cost, not a running
    // sum, while the discard count does add up to 3 over the loop.
    EXPECT_EQ(level->coinsLost, c.cost);
    EXPECT_FALSE(hand.Holding());
    EXPECT_FALSE(hand.isItemSelected);
    Frames(1);
    EXPECT_EQ(!copy, c.destroyed);
  }
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 3);
  EXPECT_TRUE(plates[0]->isEmpty);
  EXPECT_EQ(Dish(0).productID, -1);
  EXPECT_TRUE(Dish(0).ingredientIDs.empty());
}

TEST_F(DustBin, NothingEarnedYetIsNoted) {
  // Zero and one are the two sides of the boundary. The first pass also runs the frame in which
  // the level's start clears the coins, so the 1 set in the second pass is still there when its
  // throw runs.
  for (int coins : {0, 1}) {
    Global::isDishDumpInDustbinWhileEarningZero = false;
    GameManager::coinsCollected = coins;
    platform::Node& basil = Make("Ingredient6_0(Clone)");
    basil.AddComponent<IngredientDetails>().ID = 6;
    hand.selectedObject = basil;
    ASSERT_TRUE(Throw());
    EXPECT_EQ(Global::isDishDumpInDustbinWhileEarningZero, coins == 0) << coins;
  }
}

// The bin's lid still sounds for an item it has no rule for, and the item
// goes home quietly; only nothing in the hand is silent.
TEST_F(DustBin, AnythingElseStaysInTheHandAndCostsNothing) {
  HeardSounds heard;
  EXPECT_FALSE(Throw());
  EXPECT_FALSE(heard.Heard(SoundState::SFX_DUST_BIN_DUMP)) << "an empty hand threw something";
  // A coin pile, and a sauce of a level the kitchen does not show, are not this kitchen's.
  for (const char* name : {"Coin_Gold", "Ingredient1_Burn3"}) {
    SCOPED_TRACE(name);
    // A new listener for each item, so the lid heard for the coin pile cannot pass for the
    // sauce's.
    HeardSounds lid;
    hand.selectedObject = Make(name);
    hand.wrongDelivery = true;
    // Static, so a cost left by an earlier throw would otherwise fail the zero check below.
    GameManager::coinsLost = 0;
    EXPECT_FALSE(Throw());
    EXPECT_TRUE(hand.Holding());
    EXPECT_EQ(level->coinsLost, 0);
    EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 0);
    EXPECT_FALSE(hand.wrongDelivery) << "it would glide home with its put-down sound";
    EXPECT_TRUE(lid.Heard(SoundState::SFX_DUST_BIN_DUMP));
  }
}

}  // namespace
}  // namespace kalvette::testing
