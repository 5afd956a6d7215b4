// The waffle parlour played in its own "City9" scene by touches: the maker's
// batches, the stack built on the board and plated, fruit on the plate, the
// domes that keep a finished stack, the serve, and where a held item goes
// when it is let go over nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "appliances/drink_dispenser.h"
#include "customers/customer_handler.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_levels.h"
#include "kitchen/kitchen_scene_kit.h"
#include "kitchen/plate_details.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/waffle/waffle_plate_rules.h"
#include "kitchens/waffle/waffle_play_fixture.h"
#include "kitchens/waffle/waffle_product_ids.h"
#include "level/game_manager.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

bool Takeable(platform::Node& slot) {
  auto* box = slot.GetComponent<platform::BoxCollider>();
  return slot.ActiveSelf() && box && box->Enabled();
}

TEST_F(WafflePlayTest, APressBakesOneBatchWhoseTopWaffleAloneCanBeTaken) {
  PlayLevel(2, "272");
  BakeABatch();
  const int batch = Maker().Waffles();
  ASSERT_GE(batch, 1);
  for (int i = 0; i < batch; ++i) {
    EXPECT_EQ(Takeable(*Maker().waffleStack[static_cast<std::size_t>(i)]), i == batch - 1) << "slot " << i;
  }
  // The top waffle laid on the board leaves the maker; the one below is the top now.
  Drag(TopWaffle(), "WaffleSlab");
  EXPECT_TRUE(Board().Holds(kWaffleBake));
  EXPECT_EQ(Maker().Waffles(), batch - 1);
  if (batch > 1) {
    platform::Node& below = *Maker().waffleStack[static_cast<std::size_t>(batch - 2)];
    EXPECT_TRUE(Takeable(below));
    EXPECT_EQ(below.GetComponent<IngredientDetails>()->ID, kWaffleBake);
  }
}

TEST_F(WafflePlayTest, ASecondPressWhileTheBatchBakesStartsNothingAndAReleaseOffTheMakerStillStartsIt) {
  PlayLevel(2, "272");
  // Pressed on the maker and let go away from it: the press already closed the lid.
  std::string error;
  const auto maker = driver.Centre("WaffleMaker", &error);
  ASSERT_TRUE(maker) << error;
  DragPoints(*maker, {640, 130});
  driver.Frames(2);
  EXPECT_FALSE(Maker().canStartWaffle) << "the press did not start a batch";
  EXPECT_TRUE(Maker().lidClosed->ActiveSelf());
  Tap("WaffleMaker");
  for (int frame = 0; frame < 60 * 30 && Maker().Waffles() == 0; ++frame) driver.Frames(1);
  EXPECT_GT(Maker().Waffles(), 0);
  // The press made while it baked started no second batch, then or after.
  driver.Wait(1);
  EXPECT_TRUE(Maker().canStartWaffle);
  EXPECT_TRUE(Maker().lidOpen->ActiveSelf());
}

TEST_F(WafflePlayTest, AWaffleLetGoOverNothingGoesBackToTheMakerStillTakeable) {
  PlayLevel(2, "272");
  BakeABatch();
  const int batch = Maker().Waffles();
  const std::string top = TopWaffle();
  DragToPoint(top, {640, 130});
  driver.Wait(1.5);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_EQ(Maker().Waffles(), batch);
  EXPECT_TRUE(Takeable(*Maker().waffleStack[static_cast<std::size_t>(batch - 1)]));
  EXPECT_TRUE(Board().IsBare());
}

TEST_F(WafflePlayTest, AStackBuiltOnTheBoardAndPlatedWithFruitIsServedAsItsDish) {
  Global::StrawberryUnlock.Set(1);
  PlayLevel(3, "274");
  BakeABatch();
  Drag(TopWaffle(), "WaffleSlab");
  Drag(Supply("ChocolateSyrup_", IngredientRow(K::chocolateSyrupRow)), "WaffleSlab");
  EXPECT_EQ(Board().ingredientIDs, (std::vector<int>{kWaffleBake, kChocolateSyrup}));
  // A second syrup is refused and goes home.
  Drag(Supply("ChocolateSyrup_", IngredientRow(K::chocolateSyrupRow)), "WaffleSlab");
  EXPECT_EQ(Board().ingredientIDs.size(), 2u);
  EXPECT_FALSE(Kitchen().Holding());
  // Fruit is not laid on the board, only on the plate.
  Drag(Supply("StrawBerry_", IngredientRow(K::strawberryRow)), "WaffleSlab");
  EXPECT_FALSE(Board().Holds(kStrawberry));

  Tap(Supply("PlateChunk_", ApplianceRow(K::platesRow)));
  EXPECT_FALSE(Kitchen().slab[0]->GetComponent<PlateDetails>()->isEmpty);
  Drag(Kitchen().waffleSlab->Path(), Kitchen().slab[0]->Path());
  EXPECT_TRUE(Board().IsBare()) << "the stack left the board";
  EXPECT_EQ(Dish(0).productID, 272);
  Drag(Supply("StrawBerry_", IngredientRow(K::strawberryRow)), Kitchen().slab[0]->Path());
  EXPECT_EQ(Dish(0).productID, 274);

  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Drag(Kitchen().slab[0]->Path() + "/Item", customer->Path());
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_EQ(Dish(0).productID, -1);
  EXPECT_TRUE(Kitchen().slab[0]->GetComponent<PlateDetails>()->isEmpty);
}

// Fruit may wait on a clean plate for its stack, which then joins it; a place
// with no plate set out takes nothing, and nothing lands on a plate twice.
TEST_F(WafflePlayTest, FruitWaitsOnACleanPlateForItsStack) {
  PlayLevel(3, "273");
  BakeABatch();
  Tap(Supply("PlateChunk_", ApplianceRow(K::platesRow)));
  const std::string banana = Supply("Banana_", IngredientRow(K::bananaRow));
  struct Offer {
    std::string from;
    int plate;
    std::vector<int> after;
  };
  const Offer offers[] = {
      {banana, 1, {}},         // no plate set out there
      {TopWaffle(), 0, {}},    // a waffle goes on the board first
      {banana, 0, {kBanana}},  // a clean plate takes fruit
      {banana, 0, {kBanana}},  // but not twice
  };
  for (const Offer& o : offers) {
    Drag(o.from, Kitchen().slab[static_cast<std::size_t>(o.plate)]->Path());
    EXPECT_EQ(Dish(o.plate).ingredientIDs, o.after) << o.from << " on plate " << o.plate;
    EXPECT_FALSE(Kitchen().Holding()) << o.from;
  }
  Drag(TopWaffle(), "WaffleSlab");
  Drag(Supply("ChocolateSyrup_", IngredientRow(K::chocolateSyrupRow)), "WaffleSlab");
  const int stackPrice = Board().productPrice;
  Drag(Kitchen().waffleSlab->Path(), Kitchen().slab[0]->Path());
  EXPECT_TRUE(Board().IsBare()) << "the stack left the board";
  EXPECT_EQ(Dish(0).productID, 273);
  EXPECT_GT(Dish(0).productPrice, WafflePlateRules::kPlatePrice + stackPrice) << "the banana is paid for too";
}

TEST_F(WafflePlayTest, TheOnePlateMarkIsClearedOnceFruitGoesOnAnotherPlate) {
  PlayLevel(10, "273");
  struct Put {
    int plate;
    bool onePlate;
  };
  // Each plate holds a plated stack first; then banana goes on plate 0, 0 again, then 1.
  for (int plate : {0, 1}) {
    BakeABatch();
    Drag(TopWaffle(), "WaffleSlab");
    Drag(Supply("ChocolateSyrup_", IngredientRow(K::chocolateSyrupRow)), "WaffleSlab");
    Tap(Supply("PlateChunk_", ApplianceRow(K::platesRow)));
    Drag(Kitchen().waffleSlab->Path(), Kitchen().slab[static_cast<std::size_t>(plate)]->Path());
    ASSERT_EQ(Dish(plate).productID, 272) << "plate " << plate;
  }
  Drag(Supply("Banana_", IngredientRow(K::bananaRow)), Kitchen().slab[0]->Path());
  EXPECT_TRUE(Global::isLevelCompleteUsingOneTableTop);
  Drag(Supply("Banana_", IngredientRow(K::bananaRow)), Kitchen().slab[1]->Path());
  EXPECT_FALSE(Global::isLevelCompleteUsingOneTableTop);
  Dish(0).Reset();
  Kitchen().slab[0]->GetComponent<PlateDetails>()->ResetPlate();
}

// The bin takes whatever the hand can hold here, each at its own price, and
// gives the source back what it lent.
TEST_F(WafflePlayTest, TheBinTakesEachHeldThingAtItsPriceAndTheMakerGivesUpItsTopWaffle) {
  PlayLevel(2, "272");
  BakeABatch();
  const int batch = Maker().Waffles();
  ASSERT_GE(batch, 2);
  GameManager::coinsCollected = 100;
  Drag(TopWaffle(), "DustBin");
  driver.Frames(2);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_EQ(Maker().Waffles(), batch - 1);
  EXPECT_TRUE(Takeable(*Maker().waffleStack[static_cast<std::size_t>(batch - 2)]));
  EXPECT_LT(GameManager::coinsCollected, 100) << "a waffle thrown away costs its price";
  // A stack lifted from the board and thrown away leaves the board empty and shown.
  Drag(TopWaffle(), "WaffleSlab");
  ASSERT_FALSE(Board().IsBare());
  Drag(Kitchen().waffleSlab->Path(), "DustBin");
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_TRUE(Board().IsBare());
  EXPECT_TRUE(Kitchen().waffleSlab->ActiveSelf());
  // A ladle of syrup goes, and the jug stays.
  Drag(Supply("ChocolateSyrup_", IngredientRow(K::chocolateSyrupRow)), "DustBin");
  EXPECT_FALSE(Kitchen().Holding());
  // An empty plate set out by mistake is lifted and thrown away at its price.
  HeardSounds heard;
  Tap(Supply("PlateChunk_", ApplianceRow(K::platesRow)));
  auto* place = Kitchen().slab[0]->GetComponent<PlateDetails>();
  ASSERT_FALSE(place->isEmpty) << "no plate was set out";
  EXPECT_TRUE(heard.Heard(SoundState::SFX_PLATE_PUT_DOWN)) << "the plate was set out in silence";
  driver.Frames(2);
  GameManager::coinsCollected = 100;
  Drag(Kitchen().slab[0]->Path(), "DustBin");
  driver.Frames(2);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_TRUE(place->isEmpty) << "the binned plate left its place";
  const Row plates = ApplianceRow(K::platesRow);
  const int platePrice =
      street_rows::CapacityAt(WaffleStreet::kCity, plates, street_rows::StoredLevel(WaffleStreet::kCity, plates));
  EXPECT_GT(platePrice, 0);
  EXPECT_EQ(GameManager::coinsCollected, 100 - platePrice);
}

// A stack with its syrup waits under an open dome and is plated from there;
// a stack with no syrup yet, or one more for a dome that is taken, stays on
// the board. Before the row is upgraded one dome is open and three locked.
TEST_F(WafflePlayTest, AFinishedStackWaitsUnderADomeAndIsPlatedFromThere) {
  Global::WaffleDomePlateUnlocked.Set(1);
  PlayLevel(6, "272");
  ASSERT_TRUE(Kitchen().domes[0]->ActiveInHierarchy()) << "no domes in the kitchen";
  for (int dome = 0; dome < 4; ++dome)
    EXPECT_EQ(Kitchen().domeLock[static_cast<std::size_t>(dome)]->ActiveSelf(), dome > 0) << "dome " << dome;
  const std::string dome0 = Kitchen().domes[0]->Path();
  const std::string syrup = Supply("ChocolateSyrup_", IngredientRow(K::chocolateSyrupRow));
  BakeABatch();
  Drag(TopWaffle(), "WaffleSlab");
  Drag(Kitchen().waffleSlab->Path(), dome0);
  EXPECT_TRUE(Kept(0).IsBare()) << "a stack without its syrup was kept";
  EXPECT_TRUE(Board().Holds(kWaffleBake));
  EXPECT_TRUE(Kitchen().waffleSlab->ActiveSelf());

  Drag(syrup, "WaffleSlab");
  Drag(Kitchen().waffleSlab->Path(), dome0);
  EXPECT_EQ(Kept(0).ingredientIDs, (std::vector<int>{kWaffleBake, kChocolateSyrup}));
  EXPECT_TRUE(Board().IsBare()) << "the stack left the board";
  // Lifted and let go over nothing, the kept stack comes back under its dome.
  DragToPoint(dome0, {640, 130});
  driver.Wait(1.5);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_EQ(Kept(0).ingredientIDs.size(), 2u);
  EXPECT_TRUE(Kept(0).node().ActiveSelf()) << "the dome shows empty";
  EXPECT_TRUE(Board().IsBare());
  // The dome is taken: the next stack stays on the board.
  Drag(TopWaffle(), "WaffleSlab");
  Drag(syrup, "WaffleSlab");
  Drag(Kitchen().waffleSlab->Path(), dome0);
  EXPECT_EQ(Board().ingredientIDs.size(), 2u);
  EXPECT_EQ(Kept(0).ingredientIDs.size(), 2u);
  // A locked dome keeps nothing.
  Drag(Kitchen().waffleSlab->Path(), Kitchen().domes[1]->Path());
  EXPECT_TRUE(Kept(1).IsBare());
  EXPECT_EQ(Board().ingredientIDs.size(), 2u);

  Tap(Supply("PlateChunk_", ApplianceRow(K::platesRow)));
  Drag(dome0, Kitchen().slab[0]->Path());
  EXPECT_EQ(Dish(0).productID, 272);
  EXPECT_TRUE(Kept(0).IsBare()) << "the plated stack is still under its dome";
  EXPECT_FALSE(Global::isAlldoomFilled) << "three domes are still locked";
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Drag(Kitchen().slab[0]->Path() + "/Item", customer->Path());
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
}

// With the row at its top all four domes open; the mission hears only once
// the fourth holds a waffle. A kept stack thrown away leaves its dome empty.
TEST_F(WafflePlayTest, EveryDomeFilledIsToldOnceTheLastTakesItsStack) {
  Global::WaffleDomePlateUnlocked.Set(1);
  PlayLevel(6, "272");
  auto& rows = UpgradeManager::applianceUpgradePerCity[WaffleStreet::kCity].applianceUpgrade;
  rows[K::storageRow].upgradeLevel = 3;
  Kitchen().ShowUnlocked(6);
  const std::string syrup = Supply("ChocolateSyrup_", IngredientRow(K::chocolateSyrupRow));
  for (int dome = 0; dome < 4; ++dome) {
    SCOPED_TRACE(::testing::Message() << "dome " << dome);
    EXPECT_FALSE(Kitchen().domeLock[static_cast<std::size_t>(dome)]->ActiveSelf());
    if (Maker().Waffles() == 0) BakeABatch();
    Drag(TopWaffle(), "WaffleSlab");
    Drag(syrup, "WaffleSlab");
    Drag(Kitchen().waffleSlab->Path(), Kitchen().domes[static_cast<std::size_t>(dome)]->Path());
    ASSERT_TRUE(Kept(dome).Holds(kWaffleBake));
    EXPECT_EQ(Global::isAlldoomFilled, dome == 3);
  }
  Drag(Kitchen().domes[2]->Path(), "DustBin");
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_TRUE(Kept(2).IsBare());
  rows[K::storageRow].upgradeLevel = 0;
}

// The cocoa machine pours as the level starts, with the filling's sound and no
// espresso start; the full cup is handed over as it is.
TEST_F(WafflePlayTest, TheCocoaMachinePoursAtTheStartAndItsCupIsServed) {
  HeardSounds sounds;
  PlayLevel(3, std::to_string(waffle_ids::kHotChocolate));
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_CUP_FILLING));
  EXPECT_FALSE(sounds.Heard(SoundState::SFX_EXPRESSO_START));
  auto full = [] {
    BeverageManager* machine = BeverageManager::instance();
    return machine && !machine->productDetails.empty() && machine->productDetails[0]->ID == waffle_ids::kHotChocolate;
  };
  for (int frame = 0; frame < 60 * 30 && !full(); ++frame) driver.Frames(1);
  ASSERT_TRUE(full()) << "the cocoa cup never filled";
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Drag("Main Beverage", customer->Path());
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
}

// Whatever is lifted and let go over nothing goes home and settles with the
// sound of its kind, heard once the pick-up's own sound is behind it; a touch
// on a loose waffle answers with its own sound.
TEST_F(WafflePlayTest, EachThingSentBackSettlesWithItsOwnSound) {
  Global::VanilaMilkShakeUnlock.Set(1);
  Global::CupCakeUnlocked.Set(1);
  Global::CupCakeCount.Set(8);
  PlayLevel(3, "272");
  auto cocoa = [] {
    BeverageManager* machine = BeverageManager::instance();
    return machine && !machine->productDetails.empty() && machine->productDetails[0]->ID == waffle_ids::kHotChocolate;
  };
  for (int frame = 0; frame < 60 * 30 && !cocoa(); ++frame) driver.Frames(1);
  ASSERT_TRUE(cocoa()) << "the cocoa cup never filled";
  BakeABatch();

  HeardSounds sounds;
  using S = SoundState;
  // Lifts `from`, forgets the pick-up's sound, carries it over nothing and
  // lets go; then what settling home played must be `heard`, each once.
  auto sendBack = [&](const std::string& from, const std::vector<S>& heard) {
    LetGoOverNothing(from, [&] {
      ASSERT_TRUE(Kitchen().Holding()) << from;
      sounds.Forget();
    });
    EXPECT_FALSE(Kitchen().Holding()) << from;
    // Some of these sounds share a clip, so each is looked for, and nothing else is played.
    for (S sound : heard) EXPECT_TRUE(sounds.Heard(sound)) << from << ": sound " << static_cast<int>(sound);
    EXPECT_EQ(sounds.played.size(), heard.size()) << from;
  };
  struct Case {
    std::string from;
    std::vector<S> heard;
  };
  const Case cases[] = {
      {"Main Beverage", {S::SFX_MAIN_BEVERAGE_DELIVERY, S::SFX_GLASS_RETURN}},
      {Supply("VanilaMilkShake_", ProductRow(K::vanillaShakeRow)), {S::SFX_MILKSHAKE_RELEASE}},
      {"SpecialItem Parent", {S::SFX_PICK1, S::SFX_SELECT_APPETIZER}},
      {Supply("ChocolateSyrup_", IngredientRow(K::chocolateSyrupRow)), {S::SFX_SYRUP_PICK}},
      {Supply("StrawBerry_", IngredientRow(K::strawberryRow)), {S::SFX_SYRUP_PICK}},
  };
  sendBack(TopWaffle(), {S::SFX_PICK1});
  for (const Case& c : cases) sendBack(c.from, c.heard);
  // A stack on the board lands back on it with the stack's own thud.
  Drag(TopWaffle(), "WaffleSlab");
  sendBack("WaffleSlab", {S::SFX_DROP_WAFFLE_ICECREAM_ON_PLATE});
  // A plated dish back on its plate.
  Drag(TopWaffle(), "WaffleSlab");
  Drag(Supply("ChocolateSyrup_", IngredientRow(K::chocolateSyrupRow)), "WaffleSlab");
  ASSERT_EQ(Board().ingredientIDs, (std::vector<int>{kWaffleBake, kChocolateSyrup}));
  Tap(Supply("PlateChunk_", ApplianceRow(K::platesRow)));
  Drag(Kitchen().waffleSlab->Path(), Kitchen().slab[0]->Path());
  ASSERT_EQ(Dish(0).productID, 272);
  sendBack(Kitchen().slab[0]->Path() + "/Item", {S::SFX_PLATE_PUT_DOWN});
  // Only touched, never dragged, a ladle of syrup and a waffle go back without a sound.
  for (const std::string& from : {Supply("ChocolateSyrup_", IngredientRow(K::chocolateSyrupRow)), TopWaffle()}) {
    std::string error;
    const auto at = driver.Centre(from, &error);
    ASSERT_TRUE(at) << error;
    driver.TouchAt(*at, true);
    ASSERT_TRUE(Kitchen().Holding()) << from;
    sounds.Forget();
    driver.TouchAt(*at, false);
    driver.Wait(0.5);
    EXPECT_FALSE(Kitchen().Holding()) << from;
    EXPECT_TRUE(sounds.played.empty()) << from << " sounded as it went back untouched";
  }

  platform::Node& loose = scene_kit::Child(Kitchen().node(), "Waffle", scene_kit::At(640, 300, -2));
  scene_kit::Touchable(loose, {1, 1});
  sounds.Forget();
  Tap("Waffle");
  EXPECT_EQ(sounds.Count(S::SFX_ASIAN_PLATE_PICK), 1);
  EXPECT_FALSE(Kitchen().Holding());
}

}  // namespace
}  // namespace kalvette::testing
