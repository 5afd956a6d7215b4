// The bakery played in its own "City4" scene by touches: sponges set on the
// plates and dressed into cakes, a cake that has not been baked kept from
// the customer, the bin's prices, coin runs from right to left, and what the
// street unlocks by level.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include <regex>
#include <string>
#include <utility>

#include "appliances/drink_dispenser.h"
#include "appliances/pizza_oven.h"
#include "customers/customer_handler.h"
#include "customers/customer_spawn_handler.h"
#include "customers/move_customer.h"
#include "customers/order_icon_layout.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/products.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_play_fixture.h"
#include "kitchens/bakery/bakery_sounds.h"
#include "kitchens/bakery/bakery_step_ids.h"
#include "kitchens/heard_sounds.h"
#include "level/coin_value.h"
#include "level/game_manager.h"
#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_ids.h"

namespace kalvette::testing {
namespace {

using K = BakeryKitchenManager;

// Every scoop dropped on a plate plops, taken or not; cream and glaze that
// go on spread with the cream's sound.
TEST_F(BakeryPlayTest, ASpongeDressedOnItsPlateBecomesTheCakeItShows) {
  HeardSounds sounds;
  PlayLevel(7, "66");
  struct Step {
    std::string tray;
    int plate;
    int product;  // what the plate names after the step; -1 for no cake yet
    int plops, spreads;
  };
  const Step steps[] = {
      {Kitchen().Tray(K::squareBaseRow), 0, -1, 0, 0},
      {Kitchen().Tray(K::butterCreamRow), 0, 66, 1, 1},
      {Kitchen().Tray(K::glazeRow), 0, 67, 1, 1},
      {Kitchen().Tray(K::glazeRow), 0, 67, 1, 0},  // a layer goes on once
      {Kitchen().Tray(K::roundBaseRow), 3, -1, 0, 0},
      {Kitchen().Tray(K::butterCreamRow), 3, 98, 1, 1},
  };
  for (const Step& s : steps) {
    sounds.Forget();
    if (s.product == -1 && s.tray.find("Ingredient_") == 0) {
      Tap(s.tray);
    } else {
      Drag(s.tray, "Plate" + std::to_string(s.plate));
    }
    EXPECT_EQ(Cake(s.plate).productID, s.product)
        << s.tray << " on plate " << s.plate << ": " << Cake(s.plate).spriteName;
    EXPECT_FALSE(Kitchen().Holding()) << s.tray << " stayed in the hand";
    EXPECT_EQ(sounds.Count(SoundState::SFX_ON_PLATE), s.plops) << s.tray << " on plate " << s.plate;
    EXPECT_EQ(sounds.Count(BakerySound::SFX_CREAM_ON_CAKE), s.spreads) << s.tray << " on plate " << s.plate;
  }
  // A second square sponge goes to the next square plate, never to a round one.
  Tap(Kitchen().Tray(K::squareBaseRow));
  EXPECT_EQ(Cake(1).ingredientIDs, (std::vector<int>{20}));
  EXPECT_TRUE(Cake(4).ingredientIDs.empty());
}

// A cake's plate grows under a scoop of cream or glaze, also one the cake
// already has; fruit lights no plate, and a bare plate never grows.
TEST_F(BakeryPlayTest, OnlyCreamOrGlazeOverACakeLightsItsPlate) {
  PlayLevel(30, "66");
  auto largest = [&](int row, int plate) {
    const platform::Ref<platform::Node> over(Kitchen().slab[static_cast<std::size_t>(plate)].Get());
    float most = 0;
    CarryPast(Kitchen().Tray(row), "Plate" + std::to_string(plate),
              [&] { most = std::max(most, over->LocalScale().x); });
    return most;
  };
  const float rest = Kitchen().platesOrignalScale, grown = rest + Kitchen().look.plateGrowth;
  EXPECT_FLOAT_EQ(largest(K::butterCreamRow, 0), rest) << "a plate with no sponge grew";
  Tap(Kitchen().Tray(K::squareBaseRow));
  Drag(Kitchen().Tray(K::butterCreamRow), "Plate0");
  ASSERT_EQ(Cake(0).productID, 66);
  const struct {
    int row;
    float scale;
  } cases[] = {{K::glazeRow, grown}, {K::butterCreamRow, grown}, {K::raspberryRow, rest}, {K::cherryRow, rest}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(largest(c.row, 0), c.scale) << Kitchen().Tray(c.row);
  for (std::size_t i = 0; i < Kitchen().slab.size(); ++i)
    EXPECT_FLOAT_EQ(Kitchen().slab[i]->LocalScale().x, rest) << "plate " << i << " kept its light";
}

// A cake carried over the counter draws over every cake, lock, oven and
// lamp it passes, whatever lies on them.
TEST_F(BakeryPlayTest, ACarriedCakeDrawsOverTheCounter) {
  PlayLevel(30, "66");
  Tap(Kitchen().Tray(K::squareBaseRow));
  Tap(Kitchen().Tray(K::squareBaseRow));
  for (int row : {K::butterCreamRow, K::cherryRow, K::gemsRow}) Drag(Kitchen().Tray(row), "Plate0");
  Drag(Kitchen().Tray(K::butterCreamRow), "Plate1");
  ASSERT_EQ(Cake(1).productID, 66);
  // The highest and the lowest drawing order of the shown pictures under a node.
  auto orders = [](const platform::Node& root, int& low, int& high) {
    std::function<void(const platform::Node&)> walk = [&](const platform::Node& n) {
      if (!n.ActiveSelf()) return;
      if (auto* r = n.GetComponent<platform::SpriteRenderer>(); r && r->Enabled() && r->sprite) {
        low = std::min(low, r->sortingOrder);
        high = std::max(high, r->sortingOrder);
      }
      for (const auto& c : n.Children()) walk(*c);
    };
    walk(root);
  };
  int counterTop = 0, unused = 1000;
  for (const auto& plate : Kitchen().slab) orders(*plate, unused, counterTop);
  for (const auto& oven : Kitchen().pizzaOven) orders(oven->node(), unused, counterTop);
  int lowest = 1000;
  CarryPast("Plate1", "Plate0", [&] {
    int high = 0;
    if (platform::Node* held = Kitchen().selectedObject.Get()) orders(*held, lowest, high);
  });
  ASSERT_LT(lowest, 1000) << "no cake was carried";
  EXPECT_GT(lowest, counterTop) << "the carried cake draws under the counter's pictures";
}

// The board is laid out for plates at the bakery's own size; an empty plate
// that starts larger overlaps its neighbour before anything is touched.
TEST_F(BakeryPlayTest, EmptyPlatesStartAtTheBakerysPlateSize) {
  PlayLevel(1, "66");
  for (std::size_t i = 0; i < Kitchen().slab.size(); ++i) {
    EXPECT_FLOAT_EQ(Kitchen().slab[i]->LocalScale().x, Kitchen().platesOrignalScale) << "plate " << i;
  }
}

TEST_F(BakeryPlayTest, AScoopOnABarePlateOrACakeNotBakedGoesHome) {
  PlayLevel(1, "66");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  Drag(Kitchen().Tray(K::butterCreamRow), "Plate0");
  EXPECT_TRUE(Cake(0).ingredientIDs.empty()) << "cream went on a plate with no sponge";

  Tap(Kitchen().Tray(K::squareBaseRow));
  Drag(Kitchen().Tray(K::butterCreamRow), "Plate0");
  ASSERT_EQ(Cake(0).productID, 66);
  Drag("Plate0", customer->name);
  EXPECT_FALSE(CustomerHandler::instance()->customerDetails[0]->isServed) << "a raw cake was served";
  EXPECT_EQ(Cake(0).productID, 66);
  EXPECT_TRUE(Cake(0).node().ActiveSelf()) << "the cake did not come back to its plate";
}

// A dressed cake goes into the oven, bakes, comes out baked and is served;
// The cake a customer asks for rests in the bubble at the bubble's grown
// size, once shown and again after a drag over the customer ends.
TEST_F(BakeryPlayTest, TheBubblesCakeRestsAtItsGrownSize) {
  PlayLevel(1, "66");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  const OrderIconRule* rule = OrderIconLayouts::ForProduct(66)->RuleFor(66);
  ASSERT_TRUE(rule && rule->scale);
  driver.Wait(2);
  platform::Node* icon = customer->Find("66");
  ASSERT_TRUE(icon && icon->ActiveSelf()) << "the bubble did not show its cake";
  const float shown = icon->LocalScale().x;
  EXPECT_GT(shown, *rule->scale * 1.1f) << "the cake is drawn no larger than the layout's size";
  EXPECT_LE(shown, BubbleScale(*rule->scale) + 1e-4f);
  Kitchen().ResetCustomerOrderScale();
  EXPECT_FLOAT_EQ(icon->LocalScale().x, shown) << "a finished drag left the cake at another size";
}

// At the first level one oven is open: it shows its green light, and the
// locked ones stay dark and dimmed behind their padlocks.
TEST_F(BakeryPlayTest, OnlyTheOpenOvensShowALight) {
  PlayLevel(1, "66");
  driver.Wait(0.5);
  ASSERT_TRUE(Kitchen().pizzaOven[0]->isUnlocked);
  EXPECT_TRUE(Kitchen().ovenGreenLight[0]->ActiveInHierarchy());
  for (std::size_t i = 1; i < Kitchen().pizzaOven.size(); ++i) {
    SCOPED_TRACE("oven " + std::to_string(i));
    ASSERT_FALSE(Kitchen().pizzaOven[i]->isUnlocked);
    EXPECT_FALSE(Kitchen().ovenGreenLight[i]->ActiveInHierarchy());
    EXPECT_FALSE(Kitchen().ovenRedLight[i]->ActiveInHierarchy());
    platform::Node& oven = Kitchen().pizzaOven[i]->node();
    const platform::Node* lock = oven.Find("Locked");
    ASSERT_TRUE(lock && lock->ActiveInHierarchy());
    EXPECT_LT(oven.GetComponent<platform::SpriteRenderer>()->color.r, 0.8f) << "a locked oven is drawn at full light";
  }
}

// its plate is free as soon as the cake is in the oven, the oven once it is served.
TEST_F(BakeryPlayTest, ACakeBakedInTheOvenIsServedAndTheOvenFreed) {
  PlayLevel(1, "66");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  Tap(Kitchen().Tray(K::squareBaseRow));
  Drag(Kitchen().Tray(K::butterCreamRow), "Plate0");
  ASSERT_EQ(Cake(0).productID, 66);

  PizzaOven& oven = *Kitchen().pizzaOven[0];
  Drag("Plate0", oven.node().Path());
  EXPECT_TRUE(oven.isBaking()) << "the cake did not go into the oven";
  EXPECT_TRUE(Kitchen().slab[0]->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(oven.Dish()->productID, 66);
  EXPECT_TRUE(Kitchen().ovenRedLight[0]->ActiveSelf());
  EXPECT_FALSE(Kitchen().pizzaOven[1]->isUnlocked) << "a second oven opened at the first level";

  driver.Wait(oven.BakeSeconds() + 0.5);
  ASSERT_TRUE(oven.IsBaked());
  EXPECT_TRUE(Kitchen().ovenGreenLight[0]->ActiveSelf());
  Drag(oven.Item().Path(), customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed) << "the baked cake was not served";
  EXPECT_TRUE(oven.isEmpty());
  EXPECT_FALSE(Kitchen().Holding());
}

// A baked cake may wait on a free plate of its own shape, which frees its
// oven; it is served from there like from the oven.
TEST_F(BakeryPlayTest, ABakedCakeWaitsOnAFreePlateOfItsShape) {
  PlayLevel(1, "66");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  Tap(Kitchen().Tray(K::squareBaseRow));
  Drag(Kitchen().Tray(K::butterCreamRow), "Plate0");
  PizzaOven& oven = *Kitchen().pizzaOven[0];
  Drag("Plate0", oven.node().Path());
  driver.Wait(oven.BakeSeconds() + 0.5);
  ASSERT_TRUE(oven.IsBaked());

  Drag(oven.Item().Path(), "Plate3");
  EXPECT_TRUE(oven.IsBaked()) << "a square cake went onto a round plate";
  EXPECT_TRUE(Cake(3).ingredientIDs.empty());
  EXPECT_FALSE(Kitchen().Holding());

  Drag(oven.Item().Path(), "Plate0");
  EXPECT_TRUE(oven.isEmpty()) << "the oven still holds the cake";
  EXPECT_EQ(Cake(0).productID, 66);
  EXPECT_TRUE(Cake(0).isItemPrepared);
  EXPECT_TRUE(Cake(0).node().ActiveSelf());
  EXPECT_FALSE(Kitchen().slab[0]->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_FALSE(Kitchen().Holding());

  Drag("Plate0", "Plate1");
  EXPECT_EQ(Cake(0).productID, 66) << "a cake moved from plate to plate";
  Drag("Plate0", customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed) << "the waiting cake was not served";
  EXPECT_TRUE(Kitchen().slab[0]->GetComponent<PlateDetails>()->isEmpty);
}

// At the level's end only a baked cake counts as a dish left behind: not
// a raw one on its plate, nor a burnt one in the oven.
TEST_F(BakeryPlayTest, OnlyABakedCakeIsADishLeftBehind) {
  PlayLevel(1, "66", "150");
  Tap(Kitchen().Tray(K::squareBaseRow));
  Drag(Kitchen().Tray(K::butterCreamRow), "Plate0");
  PizzaOven& oven = *Kitchen().pizzaOven[0];
  Drag("Plate0", oven.node().Path());
  driver.Wait(oven.BakeSeconds() + 0.5);
  ASSERT_TRUE(oven.IsBaked());
  Kitchen().OnLevelOver();
  EXPECT_TRUE(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInCity4) << "a baked cake in the oven";

  Tap(Kitchen().Tray(K::squareBaseRow));
  Drag(Kitchen().Tray(K::butterCreamRow), "Plate0");
  driver.Wait(Global::dishBurnTime + 1);
  ASSERT_TRUE(oven.IsBurnt());
  // The cocoa poured with the level: its full cups are dishes too, until they are gone.
  Kitchen().OnLevelOver();
  EXPECT_TRUE(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInCity4) << "full cups under the machine";
  BeverageManager& machine = *BeverageManager::instance();
  for (int i = 0; i < machine.SpoutCount(); ++i)
    machine.colaDispencer[static_cast<std::size_t>(i)]->node().SetActive(false);
  Kitchen().OnLevelOver();
  EXPECT_FALSE(Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInCity4) << "a raw or a burnt cake";
}

// Held over the customer, a raw cake leaves the bubble's icon as it is; the
// baked one of the ordered kind enlarges it a little, up to its limit.
TEST_F(BakeryPlayTest, OnlyABakedCakeOfTheOrderedKindEnlargesItsIcon) {
  PlayLevel(1, "66");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  driver.Wait(1);  // the bubble opens
  driver.Wait(2);
  platform::Node* icon = customer->Find("66");
  ASSERT_TRUE(icon && icon->ActiveSelf()) << "the bubble did not show its cake";
  const float rest = icon->LocalScale().x;

  Tap(Kitchen().Tray(K::squareBaseRow));
  Drag(Kitchen().Tray(K::butterCreamRow), "Plate0");
  EXPECT_FLOAT_EQ(LargestIconOnTheWay("Plate0", *customer, *icon), rest) << "a raw cake enlarged the icon";
  driver.Wait(1);
  EXPECT_FLOAT_EQ(icon->LocalScale().x, rest);

  PizzaOven& oven = *Kitchen().pizzaOven[0];
  Drag("Plate0", oven.node().Path());
  driver.Wait(oven.BakeSeconds() + 0.5);
  ASSERT_TRUE(oven.IsBaked());
  EXPECT_NEAR(LargestIconOnTheWay(oven.Item().Path(), *customer, *icon), rest * Kitchen().scaleOnDrag, 1e-4)
      << "the baked cake did not enlarge its icon";
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
}

TEST_F(BakeryPlayTest, ACakeThrownAwayFromTheOvenFreesIt) {
  PlayLevel(1, "66");
  Tap(Kitchen().Tray(K::squareBaseRow));
  Drag(Kitchen().Tray(K::butterCreamRow), "Plate0");
  PizzaOven& oven = *Kitchen().pizzaOven[0];
  Drag("Plate0", oven.node().Path());
  driver.Wait(oven.BakeSeconds() + 0.5);
  ASSERT_TRUE(oven.IsBaked());
  Drag(oven.Item().Path(), "DustBin");
  EXPECT_TRUE(oven.isEmpty());
  EXPECT_TRUE(oven.Takes());
}

// A tap on the batter jug bakes a batch; a waffle from its plate is served
// and its plate takes the next batch.
TEST_F(BakeryPlayTest, AWaffleFromTheIronIsServed) {
  HeardSounds sounds;
  PlayLevel(1, "131");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  sounds.Forget();
  Tap("Appetizer_Raw");
  // The iron's lid shuts on the batter and the iron hisses; no oven door is heard.
  EXPECT_TRUE(sounds.Heard(BakerySound::SFX_WAFFLE_CLOSE));
  EXPECT_TRUE(sounds.Heard(SoundState::SFX_WAFFLE_MAKER));
  EXPECT_FALSE(sounds.Heard(SoundState::SFX_OVEN_LID_CLOSE));
  driver.Wait(12);
  platform::Node* waffle = Kitchen().appetizerPlates[0]->Find("Appetizer0");
  ASSERT_TRUE(waffle && waffle->ActiveSelf()) << "no waffle came out of the iron";
  EXPECT_FALSE(Kitchen().appetizerPlates[2]->Find("Appetizer2")->ActiveSelf())
      << "a plate past the iron's level filled";
  Drag(waffle->Path(), customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed) << "the waffle was not served";
  EXPECT_FALSE(waffle->ActiveSelf());
}

// The cocoa machine pours its cups as the level starts; a filled cup is taken
// to the customer who ordered hot chocolate.
TEST_F(BakeryPlayTest, HotChocolatePoursWithTheLevelAndIsServed) {
  PlayLevel(1, "130");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  BeverageManager& machine = *BeverageManager::instance();
  for (int frame = 0; frame < 1200 && !machine.IsReady(0); ++frame) driver.Frames(1);
  ASSERT_TRUE(machine.IsReady(0)) << "the first cup never filled";
  Drag(machine.colaDispencer[0]->node().Path(), customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed) << "the hot chocolate was not served";
  EXPECT_EQ(CustomerHandler::instance()->customerDetails[0]->xp, Products::hotChocolateXP);
}

// Whatever is carried off and let go over nothing goes home and settles
// with its kind's sound: a cake on its plate lands on the wooden counter, a
// cup of cocoa with the pour's sound; the cream goes back quietly.
TEST_F(BakeryPlayTest, EachThingSentBackSettlesWithItsKindsSound) {
  using S = SoundState;
  PlayLevel(1, "130");  // the customer takes only the cocoa
  HeardSounds sounds;
  BeverageManager& machine = *BeverageManager::instance();
  for (int frame = 0; frame < 1200 && !machine.IsReady(0); ++frame) driver.Frames(1);
  ASSERT_TRUE(machine.IsReady(0)) << "the first cup never filled";
  Tap(Kitchen().Tray(K::squareBaseRow));
  ASSERT_EQ(Cake(0).ingredientIDs.size(), 1u);
  struct Case {
    std::string from;
    std::optional<S> sound;
  };
  const Case cases[] = {
      {"Plate0", S::SFX_PLATE_ON_WOOD},
      {Kitchen().Tray(K::butterCreamRow), std::nullopt},
      {machine.colaDispencer[0]->node().Path(), S::SFX_MAIN_BEVERAGE_DELIVERY},
  };
  const S kinds[] = {S::SFX_PLATE_ON_WOOD, S::SFX_MAIN_BEVERAGE_DELIVERY, S::SFX_SELECT_APPETIZER};
  for (const Case& c : cases) {
    std::string error;
    const auto start = driver.Centre(c.from, &error);
    ASSERT_TRUE(start) << error;
    bool lifted = false;
    DragPoints(*start, {640, 130}, [&] {
      if (!std::exchange(lifted, true)) sounds.Forget();  // the pick-up's own sound is behind us
    });
    driver.Wait(1.5);
    EXPECT_FALSE(Kitchen().Holding()) << c.from;
    for (S kind : kinds)
      EXPECT_EQ(sounds.Heard(kind), c.sound == kind) << c.from << " back, sound " << static_cast<int>(kind);
  }
  // Only touched, never dragged, the cake settles back in silence.
  sounds.Forget();
  Tap("Plate0");
  driver.Wait(0.5);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_FALSE(sounds.Heard(S::SFX_PLATE_ON_WOOD)) << "a cake only touched thuds back down";
}

// A donut carried back settles with the appetizer's sound; one only tapped
// is put back onto its stand with the light pick first.
TEST_F(BakeryPlayTest, ADonutSentBackSoundsByHowItWasLetGo) {
  Global::DonutUnlocked.Set(1);
  Global::DonutCount.Set(8);
  PlayLevel(30, "130");
  HeardSounds sounds;
  const Settled settled = SettleHome(sounds, "Donut Parent", {SoundState::SFX_PICK1, SoundState::SFX_SELECT_APPETIZER});
  EXPECT_EQ(settled.carried, (std::vector<int>{0, 1}));
  EXPECT_EQ(settled.tapped, (std::vector<int>{1, 1}));
}

// A scoop is taken with its tub's spatula; once the hand is empty again both
// tubs have theirs back.
TEST_F(BakeryPlayTest, AScoopTakesItsTubsSpatulaAlongUntilTheHandIsEmpty) {
  PlayLevel(1, "66");
  platform::Scene& scene = *platform::SceneManager::ActiveScene();
  // The tubs' art draws its spatula in; one apart from it is what the kitchen moves.
  auto spatulaOf = [&](platform::Node& tub) -> platform::Node& {
    platform::Node* spatula = tub.Find("Spatula");
    return spatula ? *spatula : scene.CreateNode("Spatula", &tub);
  };
  std::vector<platform::Node*> glazes;
  for (const auto& tub : Kitchen().glaze) glazes.push_back(&spatulaOf(*tub));
  platform::Node* cream = nullptr;
  for (const auto& tub : Kitchen().butterCream) {
    platform::Node& spatula = spatulaOf(*tub);
    if (tub->ActiveInHierarchy()) cream = &spatula;
  }
  ASSERT_TRUE(cream) << "no cream tub shows";
  std::string error;
  const auto at = driver.Centre(cream->Parent()->Path(), &error);
  ASSERT_TRUE(at) << error;
  driver.TouchAt(*at, true);
  driver.Frames(3);
  ASSERT_TRUE(Kitchen().Holding());
  EXPECT_FALSE(cream->ActiveSelf()) << "the cream's spatula stayed in its tub";
  for (platform::Node* g : glazes) g->SetActive(false);  // as a glaze scoop earlier would have left them
  driver.TouchAt(*at, false);
  driver.Wait(1);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_TRUE(cream->ActiveSelf());
  EXPECT_TRUE(std::ranges::any_of(glazes, [](platform::Node* g) { return g->ActiveSelf(); }))
      << "the glaze's spatula stays away";
}

// A waffle left on its plate is timed once a second; at its fifteenth second
// the missions are asked and the watch ends, keeping its count.
TEST_F(BakeryPlayTest, AWaffleLeftWaitingIsTimedOnceToItsFullTime) {
  PlayLevel(1, "66", "150");
  Tap("Appetizer_Raw");
  for (int i = 0; i < 40 && Global::waffleKeepOnTableTimeInSec == 0; ++i) driver.Wait(0.5);
  ASSERT_GT(Global::waffleKeepOnTableTimeInSec, 0) << "no waffle came out of the iron";
  driver.Wait(BakeryKitchenManager::kWaffleWaitChecks + 1);
  EXPECT_EQ(Global::waffleKeepOnTableTimeInSec, BakeryKitchenManager::kWaffleWaitChecks);
  driver.Wait(3);
  EXPECT_EQ(Global::waffleKeepOnTableTimeInSec, BakeryKitchenManager::kWaffleWaitChecks) << "the watch went on";
}

// A held item rides three hundredths of the screen's height above the finger here, a tablet too.
TEST_F(BakeryPlayTest, AHeldItemRidesLowOverTheFinger) {
  for (bool tablet : {false, true}) {
    Global::isTablet = tablet;
    PlayLevel(1, "66");
    const int height = static_cast<int>(platform::Camera::ScreenSize().y);
    EXPECT_FLOAT_EQ(Kitchen().offsetY, static_cast<float>(height * 3 / 100)) << "tablet " << tablet;
  }
  Global::isTablet = false;
}

// An empty donut stand shows the level screen's plus, which opens the refill
// offer; closing the offer brings the plus back, and a refill bought there
// fills the stand, which then answers taps.
TEST_F(BakeryPlayTest, AnEmptyDonutStandOffersARefill) {
  Global::DonutUnlocked.Set(1);
  Global::DonutCount.Set(0);
  PlayLevel(4, "131");
  ExpectTheEmptyStandsRefillOffer();
  GameManager::SetTG(100);
  Tap("RefillSpecialItem2");
  Tap("RefillButton");
  EXPECT_EQ(Global::DonutCount.Get(), 8);
  EXPECT_TRUE(Kitchen().donutTray->GetComponent<platform::BoxCollider>()->Enabled());
  // Each donut carries the donut's own experience.
  const auto pieces = Kitchen().donutTray->GetComponentsInChildren<ProductDetails>(true);
  ASSERT_FALSE(pieces.empty());
  for (const ProductDetails* piece : pieces) EXPECT_EQ(piece->XP, Products::donutXP);
}

TEST_F(BakeryPlayTest, TheBinChargesWhatWasThrownAndFreesTheCakesPlate) {
  PlayLevel(1, "66");
  const int cream = street_rows::PriceAt(3, IngredientRow(K::butterCreamRow), 0);
  ASSERT_GT(cream, 0);
  // The level takes what the bin costs out of the coins it has earned.
  GameManager::coinsCollected = 50;
  Drag(Kitchen().Tray(K::butterCreamRow), "DustBin");
  EXPECT_EQ(GameManager::coinsCollected, 50 - cream);

  Tap(Kitchen().Tray(K::squareBaseRow));
  Drag(Kitchen().Tray(K::butterCreamRow), "Plate0");
  const int cake = Cake(0).productPrice;
  Drag("Plate0", "DustBin");
  EXPECT_EQ(GameManager::coinsCollected, 50 - cream - cake);
  EXPECT_TRUE(Kitchen().slab[0]->GetComponent<PlateDetails>()->isEmpty);
  EXPECT_EQ(Cake(0).productID, -1);
  Tap(Kitchen().Tray(K::squareBaseRow));
  EXPECT_EQ(Cake(0).ingredientIDs, (std::vector<int>{20})) << "the freed plate took no new sponge";
}

// Piles collected from the last place to the first make a run; a finished
// run lets the next one count from the last place again.
TEST_F(BakeryPlayTest, CoinRunsFromRightToLeftCountEachTime) {
  PlayLevel(1, "66", "80", 20);  // nobody stands at the counter in front of the piles
  CustomerSpawnHandler& places = *CustomerSpawnHandler::instance();
  auto collect = [&](std::initializer_list<int> order) {
    for (int p : order) {
      platform::Node& pile = *places.coinObj[static_cast<std::size_t>(p)];
      auto* value = pile.GetComponent<CoinValue>();
      value->amount = 3;
      value->placeID = p;
      pile.SetActive(true);
      Tap(pile.Path());
      EXPECT_FALSE(pile.ActiveSelf()) << "pile " << p << " was not collected";
    }
  };
  struct Case {
    std::initializer_list<int> order;
    int runs;
  };
  const Case cases[] = {
      {{3, 2, 1, 0}, 1},
      {{3, 2, 1, 0, 3, 2, 1, 0}, 2},
      {{3, 1, 0}, 0},
      {{2, 1, 0}, 0},
  };
  for (const Case& c : cases) {
    Global::TotalNoOfCoinsCollectedFromRTtoLT = 0;
    Kitchen().coinIndex = 4;
    collect(c.order);
    EXPECT_EQ(Global::TotalNoOfCoinsCollectedFromRTtoLT, c.runs);
    EXPECT_EQ(Kitchen().coinIndex, 4);
  }
}

TEST_F(BakeryPlayTest, ACoinPileWaitsWhileALessonStepShows) {
  PlayLevel(1, "66", "80", 20);
  platform::Node& pile = *CustomerSpawnHandler::instance()->coinObj[3];
  auto* value = pile.GetComponent<CoinValue>();
  value->amount = 3;
  value->placeID = 3;
  pile.SetActive(true);
  OnBoarding& guide = *OnBoarding::Instance();
  guide.onBoardingPlaying = true;
  guide.currentBoardingID = DragOnButterCream;
  Tap(pile.Path());
  EXPECT_TRUE(pile.ActiveSelf()) << "collected in the middle of a lesson";
  guide.onBoardingPlaying = false;
  Tap(pile.Path());
  EXPECT_FALSE(pile.ActiveSelf());
}

TEST_F(BakeryPlayTest, ALevelUnlocksWhatItReachesOnce) {
  PlayLevel(1, "66");
  EXPECT_TRUE(Global::isBakeryWaffleUnlocked.Get()) << "the waffle comes with the first level";
  EXPECT_EQ(Global::BakeryGlazeUnlocked.Get(), 0);
  const int before = Global::totalNumberOfItemsUnlocked.Get();
  const int glazeAt = Kitchen().UnlockLevel(IngredientRow(K::glazeRow));
  Kitchen().CheckForItemUnlocking(glazeAt - 1);
  EXPECT_EQ(Global::BakeryGlazeUnlocked.Get(), 0);
  Kitchen().CheckForItemUnlocking(glazeAt);
  EXPECT_NE(Global::BakeryGlazeUnlocked.Get(), 0);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked.Get(), before + 1);
  Kitchen().CheckForItemUnlocking(glazeAt);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked.Get(), before + 1);
  EXPECT_TRUE(Kitchen().glaze[0]->ActiveSelf()) << "the glaze tub did not show";
}

// The kitchen tells what was touched by parts of its name, so a word that
// names one kind of object must not turn up in another's.
TEST_F(BakeryPlayTest, NoTouchableCarriesAnotherKindsWord) {
  PlayLevel(40, "66");
  struct Word {
    const char* word;
    std::regex owners;
  };
  const Word words[] = {
      {"Plate", std::regex("Plate[0-5]")}, {"Customer", std::regex("Customer([1-9]|10)")},
      {"Storage", std::regex("$^")},       {"Item", std::regex("Item")},  // a cake in its oven
      {"Slot", std::regex("$^")},
  };
  for (auto* box : platform::FindObjectsOfType<platform::BoxCollider>(true)) {
    if (!box->Enabled()) continue;
    const std::string& name = box->node().name;
    for (const Word& w : words) {
      if (name.find(w.word) != std::string::npos) {
        EXPECT_TRUE(std::regex_match(name, w.owners)) << box->node().Path() << " carries \"" << w.word << "\"";
      }
    }
  }
}

// The waffle iron and its batter bowl share one board: neither stands on the
// bare worktop, so the pair reads as a station even when no waffle is ordered.
TEST_F(BakeryPlayTest, TheWaffleIronAndItsBowlStandOnOneBoard) {
  PlayLevel(1, "66");
  platform::Node* iron = nullptr;
  platform::ForEachNode(
      [&](platform::Node& n) {
        if (n.name == "Waffle Iron") iron = &n;
        return iron == nullptr;
      },
      true);
  ASSERT_TRUE(iron);
  platform::Node* board = iron->Find("Waffle Board");
  platform::Node* bowl = iron->Find("Appetizer_Raw");
  ASSERT_TRUE(board && bowl);
  const auto* picture = board->GetComponent<platform::SpriteRenderer>();
  ASSERT_TRUE(picture && picture->sprite) << "the board has no picture";
  const glm::vec2 size = picture->sprite->WorldSize() * glm::vec2(board->LossyScale());
  const float left = board->Position().x - size.x * picture->sprite->pivot.x;
  const float bottom = board->Position().y - size.y * picture->sprite->pivot.y;
  for (const platform::Node* thing : {iron, bowl}) {
    SCOPED_TRACE(thing->name);
    EXPECT_GT(thing->Position().x, left);
    EXPECT_LT(thing->Position().x, left + size.x);
    EXPECT_GT(thing->Position().y, bottom) << "it stands below the board";
    EXPECT_LT(thing->Position().y, bottom + size.y + size.y) << "it floats above the board";
  }
  EXPECT_GT(board->Position().z, iron->Position().z) << "the board is drawn over the iron";
}

}  // namespace
}  // namespace kalvette::testing
