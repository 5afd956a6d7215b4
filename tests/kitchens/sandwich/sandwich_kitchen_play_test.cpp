// The sandwich kitchen played by touches: a sandwich built on its plate,
// toasted on a grill and served from it or from a plate it was moved to; a
// burnt one refused and binned; one cola serving one glass of an order; and
// the chef challenge's plates.

#include <string>
#include <utility>

#include "appliances/drink_dispenser.h"
#include "kitchen/plate_details.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/sandwich/sandwich_play_fixture.h"
#include "kitchens/sandwich/sandwich_sounds.h"
#include "shell/sound_state.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

using namespace sandwich;

TEST_F(SandwichPlayTest, ASandwichGoesFromItsPlateToAGrillAndIsServedToasted) {
  PlayLevel(1, "133");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Drag(Tray("Ingredient_Cheese_", kCheese), "Plate 0");
  EXPECT_TRUE(Plate(0).IsBare()) << "cheese went on a plate before its bread";
  Build({{"Ingredient_Cheese_", kCheese}});
  ASSERT_EQ(Plate(0).productID, ProductIds::BC);
  // A raw sandwich is no order's sandwich.
  Drag("Plate 0", customer->name);
  EXPECT_TRUE(StillOrdering());
  Drag("Plate 0", "Pan_0");
  EXPECT_TRUE(Plate(0).IsBare()) << "the plate was not freed for the next sandwich";
  EXPECT_FALSE(Grill(0).isEmpty);
  EXPECT_EQ(OnGrill(0).productID, ProductIds::BC);
  ASSERT_TRUE(ToastedOn(0));
  Drag("Pan_0/Item", customer->name);
  EXPECT_FALSE(StillOrdering());
  EXPECT_TRUE(Grill(0).isEmpty) << "the grill keeps a served sandwich";
  EXPECT_EQ(OnGrill(0).productID, -1);
  EXPECT_EQ(Global::NoOfMainDishesServedInSandwichStreet.Get(), 1);
  EXPECT_EQ(Global::NoOfSandwichWithCheesServedInSandwichStreet.Get(), 1);
}

// Avocado has no unlock level: whatever level its catalogue row names, the
// first check of a level opens it and its tray stands ready.
TEST_F(SandwichPlayTest, AvocadoIsOpenFromTheFirstLevelWhateverItsRowSays) {
  PlayLevel(1, "133");
  int& unlockLevel = UpgradeManager::ingredientUpgardePerCity[kCity].ingredientUpgrade[RowOf(kAvocado)].unlockLevel;
  const int shipped = unlockLevel;
  unlockLevel = 9;
  Global::SandwichAvocadoUnlocked.Set(0);
  Global::SandwichTomatoUnlocked.Set(0);
  Kitchen().CheckForItemUnlocking(1);
  EXPECT_NE(Global::SandwichAvocadoUnlocked.Get(), 0);
  EXPECT_EQ(Global::SandwichTomatoUnlocked.Get(), 0) << "tomato keeps its row's level";
  Build({{"Ingredient_Avocado_", kAvocado}});
  EXPECT_EQ(Plate(0).ingredientIDs.size(), 2u) << "the avocado tray was not there to drag from";
  unlockLevel = shipped;
}

TEST_F(SandwichPlayTest, AToastedSandwichMovesToAFreePlateAndABurntOneOnlyToTheBin) {
  Global::SandwichTomatoUnlocked.Set(1);
  PlayLevel(5, "137");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Build({{"Ingredient_Cheese_", kCheese}, {"Ingredient_Tomato_", kTomato}});
  Drag("Plate 0", "Pan_0");
  ASSERT_TRUE(ToastedOn(0));
  Drag("Pan_0/Item", "Plate 1");
  EXPECT_EQ(Plate(1).productID, ProductIds::BCT);
  EXPECT_TRUE(Plate(1).isItemPrepared);
  EXPECT_TRUE(Grill(0).isEmpty);
  // A toasted sandwich never goes back on a grill.
  Drag("Plate 1", "Pan_0 (1)");
  EXPECT_TRUE(Grill(1).isEmpty);
  Drag("Plate 1", customer->name);
  EXPECT_FALSE(StillOrdering());

  // The next one is left to burn: no customer takes it, the bin does.
  Build({{"Ingredient_Cheese_", kCheese}});
  Drag("Plate 0", "Pan_0");
  ASSERT_TRUE(ToastedOn(0));
  for (int second = 0; second < 60 && OnGrill(0).isItemPrepared; ++second) driver.Wait(1);
  ASSERT_FALSE(OnGrill(0).isItemPrepared) << "the sandwich never burnt";
  EXPECT_TRUE(OnGrill(0).isSandwichBurned);
  // Each half of the bread chars in its own shape.
  for (const auto& [layer, burnt] : {std::pair{"Bread", "BurnedBread"}, {"DownBread", "BurnedBread_Down"}}) {
    const platform::Node* slice = driver.Find(std::string("Pan_0/Item/") + layer);
    ASSERT_TRUE(slice) << layer;
    const auto& sprite = slice->GetComponent<platform::SpriteRenderer>()->sprite;
    ASSERT_TRUE(sprite) << layer;
    EXPECT_EQ(sprite->name, burnt) << layer;
  }
  EXPECT_FALSE(Grill(0).isItemBurnt) << "a burnt sandwich counts for the burnt-meal minute";
  Drag("Pan_0/Item", "Plate 1");
  EXPECT_TRUE(Plate(1).IsBare()) << "a burnt sandwich went on a plate";
  Drag("Pan_0/Item", "DustBin");
  EXPECT_TRUE(Grill(0).isEmpty);
  EXPECT_FALSE(Kitchen().Holding());
}

// One glass of cola is one glass of the order: a customer who ordered two
// is still owed the second.
TEST_F(SandwichPlayTest, OneColaServesOneGlassOfAnOrder) {
  HeardSounds sounds;
  PlayLevel(3, "186|186");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  for (int second = 0; second < 20 && !driver.Find("Cola Machine/Spout0/Main Beverage"); ++second) driver.Wait(1);
  auto* machine = BeverageManager::instance();
  ASSERT_TRUE(machine);
  for (int second = 0; second < 20 && machine->productDetails[0]->ID != kCola; ++second) driver.Wait(1);
  ASSERT_EQ(machine->productDetails[0]->ID, kCola) << "the cola machine filled no glass";
  sounds.Forget();
  Drag("Cola Machine/Spout0/Main Beverage", customer->name);
  // The tap starts again with its hiss and the glass's fill.
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_EXPRESSO_START));
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_CUP_FILLING));
  ASSERT_FALSE(CustomerHandler::instance()->customerDetails.empty());
  EXPECT_EQ(CustomerHandler::instance()->customerDetails[0]->numberOfItemOrdered, 1);
  EXPECT_TRUE(StillOrdering());
  EXPECT_EQ(Global::totalNoOfDrinksServedInSandwichStreet.Get(), 1);
}

// A topping is lifted with the light pick and an empty plate says nothing;
// a cola cup carried off and let go over nothing goes home with its clink.
TEST_F(SandwichPlayTest, AToppingAnEmptyPlateAndAColaSentBackSoundAsTheirKind) {
  using S = SoundState;
  HeardSounds sounds;
  PlayLevel(3, "133");  // nobody orders the cola
  for (int second = 0; second < 20 && !driver.Find("Cola Machine/Spout0/Main Beverage"); ++second) driver.Wait(1);
  auto* machine = BeverageManager::instance();
  ASSERT_TRUE(machine);
  for (int second = 0; second < 20 && machine->productDetails[0]->ID != kCola; ++second) driver.Wait(1);
  ASSERT_EQ(machine->productDetails[0]->ID, kCola) << "the cola machine filled no glass";
  struct Case {
    std::string node;
    S sound;
    int times;
  };
  const Case cases[] = {
      {Tray("Ingredient_Cheese_", kCheese), S::SFX_PICK2, 1},
      {"Plate 1", S::SFX_PLATE_PICK_UP, 0},
  };
  std::string error;
  for (const Case& c : cases) {
    sounds.Forget();
    ASSERT_TRUE(driver.Press(c.node, &error)) << error;
    EXPECT_EQ(sounds.Count(c.sound), c.times) << c.node;
    EXPECT_EQ(Kitchen().Holding(), c.times > 0) << c.node;
    ASSERT_TRUE(driver.Release(&error)) << error;
    driver.Wait(1.5);
  }
  const auto start = driver.Centre("Cola Machine/Spout0/Main Beverage", &error);
  ASSERT_TRUE(start) << error;
  bool lifted = false;
  DragPoints(*start, {640, 130}, [&] {
    if (!std::exchange(lifted, true)) sounds.Forget();  // the pick-up's own sound is behind us
  });
  driver.Wait(1.5);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_GE(sounds.Count(S::SFX_GLASS_RETURN), 1);
  EXPECT_FALSE(sounds.Heard(S::SFX_SELECT_APPETIZER));
}

// The bread and each layer land on a plate with the topping's sound, the
// bread with its own too; a layer already there lands with none.
TEST_F(SandwichPlayTest, EachLayerOnAPlateLandsWithTheToppingsSound) {
  HeardSounds sounds;
  PlayLevel(1, "133");
  struct Case {
    std::string tray;
    int toppingSounds, breadSounds;
  };
  const Case cases[] = {
      {Tray("Ingredient_Bread_", kBread), 1, 1},
      {Tray("Ingredient_Cheese_", kCheese), 1, 0},
      {Tray("Ingredient_Cheese_", kCheese), 0, 0},  // already on the sandwich
  };
  for (const Case& c : cases) {
    sounds.Forget();
    if (c.breadSounds > 0)
      Tap(c.tray);
    else
      Drag(c.tray, "Plate 0");
    driver.Wait(1.5);
    EXPECT_EQ(sounds.Count(SandwichSound::SFX_TOPPING_ON_SANDWICH), c.toppingSounds) << c.tray;
    EXPECT_EQ(sounds.Count(SandwichSound::SFX_BREAD_ON_PLATE), c.breadSounds) << c.tray;
  }
  EXPECT_EQ(Plate(0).productID, ProductIds::BC);
}

// The chef challenge plays every plate it shows: a toasted sandwich goes on
// one past the player's own plates.
TEST_F(SandwichPlayTest, TheChefChallengeUsesEveryPlateItShows) {
  Global::isSuperChefGameMode = true;
  Global::SuperChefHeartLossBoardingDone.Set(true);  // the event's lesson on likes is behind the player
  struct Back {
    ~Back() { Global::isSuperChefGameMode = false; }
  } back;
  PlayLevel(3, "133");
  ASSERT_TRUE(Customer());
  ASSERT_EQ(Kitchen().StoredLevel(ApplianceRow(kPlates)), 0) << "the player owns two plates";
  ASSERT_EQ(Kitchen().Capacity(ApplianceRow(kPlates)), 4);
  Build({{"Ingredient_Cheese_", kCheese}});
  Drag("Plate 0", "Pan_0");
  ASSERT_TRUE(ToastedOn(0));
  Drag("Pan_0/Item", "Plate 3");
  EXPECT_EQ(Plate(3).productID, ProductIds::BC) << "plate 3 refused while the challenge shows it";
}

}  // namespace
}  // namespace kalvette::testing
