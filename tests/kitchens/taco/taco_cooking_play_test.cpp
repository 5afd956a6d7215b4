// The taco street played by touch: shells cooked on the makers by the level
// timer's beats, held, burnt and rescued; plates that take them, toppings
// that make a dish or none; the automatic cooker and the level's end.

#include <algorithm>
#include <string>

#include "appliances/pan_cooking_rows.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/taco/taco_play_fixture.h"
#include "kitchens/taco/taco_rice_cooker.h"
#include "platform/input.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "startup/upgrade_manager.h"
#include "state/level_counters.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

using State = TacoCooking::e_cookerState;

TEST_F(TacoPlayTest, AShellCooksAndBurnsByTheLevelTimersBeatsAcrossAPauseAndADoubleSpeed) {
  PlayLevel(3, "705");
  TacoCooking& maker = Maker("HardShellTacoMaker 0");
  Tap("HardShellTacoMaker 0");
  EXPECT_EQ(maker.cookerState, State::empty) << "an empty maker does not start";
  Drag(Tortilla(), "HardShellTacoMaker 0");
  ASSERT_EQ(maker.cookerState, State::raw_ready);
  Drag(Tortilla(), "HardShellTacoMaker 0");
  EXPECT_EQ(maker.cookerState, State::raw_ready) << "a filled maker takes no second tortilla";
  Tap("HardShellTacoMaker 0");
  ASSERT_EQ(maker.cookerState, State::cooking);
  const int left = maker.cTime;
  ASSERT_GT(left, 1);

  // Paused, the beat stands still and so does the shell.
  platform::Time::SetTimeScale(0);
  driver.Frames(60 * 4);
  EXPECT_EQ(maker.cTime, left);
  EXPECT_EQ(maker.cookerState, State::cooking);
  // At double speed it counts the same beats, only sooner.
  platform::Time::SetTimeScale(2);
  ASSERT_TRUE(FramesUntil([&] { return maker.cookerState == State::cooked; }));
  EXPECT_LE(maker.cTime, 0);
  EXPECT_EQ(maker.bTime, Global::dishBurnTime);
  platform::Time::SetTimeScale(1);

  // Held in the hand the shell does not burn; let go over nothing, it goes
  // home and burns on from where it stopped.
  const platform::Node* shell = driver.Find("HardTacoCooked");
  ASSERT_TRUE(shell && shell->ActiveInHierarchy());
  std::string error;
  const auto centre = driver.Centre("HardTacoCooked", &error);
  ASSERT_TRUE(centre) << error;
  const glm::vec2 from = *centre;
  driver.TouchAt(from, true);
  platform::Input::FeedPointerMove(from + glm::vec2{0, -40});
  driver.Frames(60 * 3);
  EXPECT_TRUE(maker.isInHand);
  EXPECT_EQ(maker.bTime, Global::dishBurnTime) << "it burnt in the hand";
  driver.TouchAt({640, 130}, false);
  driver.Wait(1);
  EXPECT_FALSE(maker.isInHand);
  ASSERT_TRUE(FramesUntil([&] { return maker.bTime < Global::dishBurnTime; }, 60 * 3));
  EXPECT_EQ(maker.cookerState, State::cooked);

  // Rescued onto a plate before it burns: the plate holds a hard shell, the
  // maker is empty again and no burn beat reaches it any more.
  Tap("TacoPlatesChunk");
  Drag("HardTacoCooked", Kitchen().slab[0]->name);
  EXPECT_EQ(Dish(0).ingredientIDs, std::vector<int>{taco::kHardShell});
  EXPECT_EQ(Dish(0).productID, taco::kHst);
  EXPECT_EQ(maker.cookerState, State::empty);
  driver.Wait(Global::dishBurnTime + 1.5);
  EXPECT_EQ(maker.cookerState, State::empty);

  // A second shell left alone burns on its beat and goes in the bin.
  Drag(Tortilla(), "HardShellTacoMaker 0");
  Tap("HardShellTacoMaker 0");
  ASSERT_TRUE(FramesUntil([&] { return maker.cookerState == State::burnt; }));
  ASSERT_TRUE(driver.Find("Taco_Burned"));
  Drag("Taco_Burned", Kitchen().slab[1]->name);
  EXPECT_EQ(maker.cookerState, State::burnt) << "no plate takes a burnt shell";
  Drag("Taco_Burned", "DustBin");
  EXPECT_EQ(maker.cookerState, State::empty);
}

TEST_F(TacoPlayTest, ToppingsMakeTheirDishOrNoneAndTheDishIsServed) {
  PlayLevel(10, "705");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Drag(Tortilla(), "HardShellTacoMaker 0");
  Tap("HardShellTacoMaker 0");
  Drag(Tortilla(), "HardShellTacoMaker 0");
  Tap("TacoPlatesChunk");
  Tap("TacoPlatesChunk");
  const std::string guacamole = Kitchen().Source("Guacamole_", taco::kGuacamole);
  const std::string cheese = Kitchen().Source("Cheese_", taco::kCheese);
  // Cheese waits for a shell; a dip does not.
  Drag(cheese, Kitchen().slab[0]->name);
  EXPECT_TRUE(Dish(0).IsBare()) << "cheese waits for its shell";
  Drag(guacamole, Kitchen().slab[0]->name);
  EXPECT_EQ(Dish(0).ingredientIDs, std::vector<int>{taco::kGuacamole}) << "a dip goes on before the shell";
  ASSERT_TRUE(FramesUntil([&] { return Maker("HardShellTacoMaker 0").cookerState == State::cooked; }));
  Drag("HardTacoCooked", Kitchen().slab[0]->name);
  EXPECT_EQ(Dish(0).productID, taco::kHstG);
  // Salsa on guacamole is refused; cheese is taken, and a taco with both
  // is on nobody's menu: it is no longer the guacamole taco.
  Drag(Kitchen().Source("Salsa_", taco::kSalsa), Kitchen().slab[0]->name);
  EXPECT_EQ(Dish(0).ingredientIDs.size(), 2u);
  Drag(cheese, Kitchen().slab[0]->name);
  EXPECT_EQ(Dish(0).ingredientIDs.size(), 3u);
  EXPECT_EQ(Dish(0).productID, -1);
  Drag(Kitchen().slab[0]->name, customer->name);
  EXPECT_FALSE(CustomerHandler::instance()->customerDetails[0]->isServed) << "cheese and guacamole served as 705";

  // The right one is served and counts for the street.
  Drag(Kitchen().slab[0]->name, "DustBin");
  Tap("TacoPlatesChunk");
  Drag(Tortilla(), "HardShellTacoMaker 0");
  Tap("HardShellTacoMaker 0");
  ASSERT_TRUE(FramesUntil([&] { return Maker("HardShellTacoMaker 0").cookerState == State::cooked; }));
  int plate = -1;
  for (int i = 0; i < taco::kTacoPlates && plate < 0; ++i)
    if (Dish(i).node().ActiveSelf() && Dish(i).IsBare()) plate = i;
  ASSERT_GE(plate, 0);
  Drag("HardTacoCooked", Kitchen().slab[static_cast<std::size_t>(plate)]->name);
  Drag(guacamole, Kitchen().slab[static_cast<std::size_t>(plate)]->name);
  ASSERT_EQ(Dish(plate).productID, taco::kHstG);
  const int hardShells = Global::NoOfHardShellserved.Get();
  Drag(Kitchen().slab[static_cast<std::size_t>(plate)]->name, customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_EQ(CustomerHandler::instance()->customerDetails[0]->tipAmount, 4) << "a last taco tips four";
  EXPECT_EQ(Global::NoOfHardShellserved.Get(), hardShells + 1);
}

// The street's hard-shell count is of dressed shells: a plain one served
// bills the customer but is not counted.
TEST_F(TacoPlayTest, APlainHardShellServedIsNotCountedAsAHardShellTaco) {
  PlayLevel(10, "704");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Tap("TacoPlatesChunk");
  Drag(Tortilla(), "HardShellTacoMaker 0");
  Tap("HardShellTacoMaker 0");
  ASSERT_TRUE(FramesUntil([&] { return Maker("HardShellTacoMaker 0").cookerState == State::cooked; }));
  Drag("HardTacoCooked", Kitchen().slab[0]->name);
  ASSERT_EQ(Dish(0).productID, taco::kHst);
  const int hardShells = Global::NoOfHardShellserved.Get();
  Drag(Kitchen().slab[0]->name, customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_EQ(Global::NoOfHardShellserved.Get(), hardShells);
}

// A lifted taco plate draws above the kitchen at 22 with its layers heaped
// in order over it: the shell, the dip, the cheese on top.
TEST_F(TacoPlayTest, ACarriedTacoDrawsItsLayersInTheirOrder) {
  PlayLevel(10, "705");
  Tap("TacoPlatesChunk");
  Drag(Tortilla(), "HardShellTacoMaker 0");
  Tap("HardShellTacoMaker 0");
  ASSERT_TRUE(FramesUntil([&] { return Maker("HardShellTacoMaker 0").cookerState == State::cooked; }));
  Drag("HardTacoCooked", Kitchen().slab[0]->name);
  Drag(Kitchen().Source("Guacamole_", taco::kGuacamole), Kitchen().slab[0]->name);
  Drag(Kitchen().Source("Cheese_", taco::kCheese), Kitchen().slab[0]->name);
  ASSERT_EQ(Dish(0).ingredientIDs.size(), 3u);
  std::string error;
  const auto at = driver.Centre(Kitchen().slab[0]->name, &error);
  ASSERT_TRUE(at) << error;
  driver.TouchAt(*at, true);
  platform::Input::FeedPointerMove(*at + glm::vec2{0, -40});
  driver.Frames(2);
  const platform::Node* taco = Kitchen().selectedObject.Get();
  ASSERT_TRUE(taco);
  auto order = [](const platform::Node* n) {
    return n ? n->GetComponent<platform::SpriteRenderer>()->sortingOrder : -1;
  };
  EXPECT_EQ(order(taco), 22);
  EXPECT_EQ(order(taco->Find("HardShellTaco")), 24);
  EXPECT_EQ(order(taco->Find("Guacamole")), 26);
  EXPECT_EQ(order(taco->Find("Cheese")), 27);
  driver.TouchAt({640, 130}, false);
  driver.Wait(1.5);
}

// A plate takes one shell: a second, or a bowl after a hard shell, goes back
// to its maker, which keeps it. Binned, a cooked shell costs the tortilla
// row's price and a burnt one frees its maker at once for the next tortilla.
TEST_F(TacoPlayTest, APlateTakesOneShellAndTheBinEmptiesAMaker) {
  using Kind = KitchenUpgradeKind;
  for (Kind kind : {Kind::kIngredient, Kind::kProduct, Kind::kAppliance})
    for (int row = 0; int* stored = UpgradeManager::StoredLevel(kind, kCity, row); ++row) *stored = 2;
  UpgradeManager::UpdateUpgradeLevelIngredients();
  UpgradeManager::UpdateUpgradeLevelProduct();
  UpgradeManager::UpdateUpgradeLevelAppliance();
  Global::TacoBowlMakerUnlocked.Set(1);
  PlayLevel(30, "705");
  Tap("TacoPlatesChunk");
  for (const char* maker : {"HardShellTacoMaker 0", "HardShellTacoMaker 1", "BowlTacoMaker 0"}) {
    Drag(Tortilla(), maker);
    Tap(maker);
  }
  for (const char* maker : {"HardShellTacoMaker 0", "HardShellTacoMaker 1", "BowlTacoMaker 0"})
    ASSERT_TRUE(FramesUntil([&] { return Maker(maker).cookerState == State::cooked; })) << maker;
  const std::vector<int> oneShell{taco::kHardShell};
  Drag("HardTacoCooked", Kitchen().slab[0]->name);
  ASSERT_EQ(Dish(0).ingredientIDs, oneShell);
  Drag("HardTacoCooked", Kitchen().slab[0]->name);
  Drag("BowlTacoCooked", Kitchen().slab[0]->name);
  EXPECT_EQ(Dish(0).ingredientIDs, oneShell);
  EXPECT_EQ(Maker("HardShellTacoMaker 1").cookerState, State::cooked) << "the refused hard shell left its maker";
  EXPECT_EQ(Maker("BowlTacoMaker 0").cookerState, State::cooked) << "the refused bowl left its maker";

  Drag("HardTacoCooked", "DustBin");
  EXPECT_EQ(Maker("HardShellTacoMaker 1").cookerState, State::empty);
  EXPECT_EQ(Kitchen().scoreDeduction->text, "-" + std::to_string(rows::PriceAtStored(rows::Ingredient(0))));
  ASSERT_TRUE(FramesUntil([&] { return Maker("BowlTacoMaker 0").cookerState == State::burnt; }));
  Drag("BowlTaco_Burned", "DustBin");
  EXPECT_EQ(Maker("BowlTacoMaker 0").cookerState, State::empty);
  EXPECT_EQ(Kitchen().scoreDeduction->text, "-" + std::to_string(rows::PriceAtStored(rows::Ingredient(0))));
  Drag(Tortilla(), "BowlTacoMaker 0");
  EXPECT_EQ(Maker("BowlTacoMaker 0").cookerState, State::raw_ready);
}

// A cooked shell, a portion of rice and an empanada plate ride at 0.8 in the
// hand; a tortilla and a topping keep their size. The shell is back at its own size when it
// comes home.
TEST_F(TacoPlayTest, EachThingRidesInTheHandAtItsOwnSize) {
  for (const auto* flag : {&Global::TacoMexicanRiceUnlocked, &Global::TacoMexicanaRiceMakerUnlocked,
                           &Global::TacoEmpanadaUnlocked, &Global::TacoEmpanadaOvenUnlocked})
    flag->Set(1);
  PlayLevel(20, "708");
  Drag(Tortilla(), "HardShellTacoMaker 0");
  Tap("HardShellTacoMaker 0");
  Tap("MexicanRiceMaker");
  Tap("Empanada_Oven");
  ASSERT_TRUE(FramesUntil([&] { return Maker("HardShellTacoMaker 0").cookerState == State::cooked; }));
  ASSERT_TRUE(FramesUntil([&] { return !Kitchen().mexicanRiceManager->Busy(); }));
  ASSERT_TRUE(FramesUntil([&] {
    const platform::Node* plate = driver.Find("Empanada_Plate");
    return plate && plate->ActiveInHierarchy();
  }));
  const std::string rice = Kitchen().mexicanRiceManager->potatoWedges[0]->Child(0)->Path();
  const std::string empanada = driver.Find("Empanada_Plate")->Path();
  struct Case {
    std::string from;
    float inHand;
  };
  const Case cases[] = {{"HardTacoCooked", 0.8f},
                        {rice, 0.8f},
                        {empanada, 0.8f},
                        {Tortilla(), 1},
                        {Kitchen().Source("Guacamole_", taco::kGuacamole), 1}};
  for (const Case& c : cases) {
    std::string error;
    const auto at = driver.Centre(c.from, &error);
    ASSERT_TRUE(at) << error;
    driver.TouchAt(*at, true);
    platform::Input::FeedPointerMove(*at + glm::vec2{0, -40});
    driver.Frames(2);
    const platform::Node* held = Kitchen().selectedObject.Get();
    ASSERT_TRUE(held) << c.from;
    EXPECT_FLOAT_EQ(held->LocalScale().x, c.inHand) << c.from;
    EXPECT_FLOAT_EQ(held->LocalScale().y, c.inHand) << c.from;
    driver.TouchAt({640, 130}, false);
    driver.Wait(1.5);
    ASSERT_FALSE(Kitchen().Holding()) << c.from;
  }
  const platform::Node* maker = driver.Find("HardShellTacoMaker 0");
  const platform::Node* shell = maker ? maker->Find("HardTacoCooked") : nullptr;
  ASSERT_TRUE(shell);
  EXPECT_FLOAT_EQ(shell->LocalScale().x, 1) << "the shell came home at its hand's size";
}

// A plate set out from the pile lands with the pour's sound. Whatever is
// carried off and let go over nothing goes home and settles with its kind's
// sound: a plated dish as a soup bowl does, a taco part like an appetizer
// (quietly when it was only tapped).
TEST_F(TacoPlayTest, APlateSetOutAndEachThingSentBackSoundAsTheirKind) {
  using S = SoundState;
  PlayLevel(10, "705");
  HeardSounds sounds;
  Tap("TacoPlatesChunk");
  EXPECT_EQ(sounds.Count(S::SFX_MAIN_BEVERAGE_DELIVERY), 1) << "the plate pile";
  EXPECT_FALSE(sounds.Heard(S::SFX_PLATE_PUT_DOWN)) << "the plate pile";
  Drag(Tortilla(), "HardShellTacoMaker 0");
  Tap("HardShellTacoMaker 0");
  ASSERT_TRUE(FramesUntil([&] { return Maker("HardShellTacoMaker 0").cookerState == State::cooked; }));
  // Lifts `from`, forgets the pick-up's sound, carries it over nothing and
  // lets go; settling home must then play `heard` and nothing else.
  auto sendBack = [&](const std::string& from, S heard) {
    LetGoOverNothing(from, [&] {
      ASSERT_TRUE(Kitchen().Holding()) << from;
      sounds.Forget();
    });
    EXPECT_FALSE(Kitchen().Holding()) << from;
    EXPECT_EQ(sounds.Count(heard), 1) << from;
    EXPECT_EQ(sounds.played.size(), 1u) << from;
  };
  sendBack(Kitchen().Source("Guacamole_", taco::kGuacamole), S::SFX_SELECT_APPETIZER);
  sendBack("HardTacoCooked", S::SFX_SELECT_APPETIZER);
  // Only tapped, a taco part goes back without a sound.
  for (const std::string& from : {Kitchen().Source("Guacamole_", taco::kGuacamole), std::string("HardTacoCooked")}) {
    std::string error;
    ASSERT_TRUE(driver.Press(from, &error)) << error;
    sounds.Forget();
    ASSERT_TRUE(driver.Release(&error)) << error;
    driver.Wait(1.5);
    EXPECT_FALSE(Kitchen().Holding()) << from;
    EXPECT_FALSE(sounds.Heard(S::SFX_SELECT_APPETIZER)) << from << " only tapped";
  }
  Drag("HardTacoCooked", Kitchen().slab[0]->name);
  ASSERT_EQ(Dish(0).productID, taco::kHst);
  sendBack(Kitchen().slab[0]->name, S::SFX_SOUP_RETURN);
}

TEST_F(TacoPlayTest, TheAutomaticCookerTakesOverAndNoCookerCountsOnPastTheLevel) {
  Global::IsAutoCookerEnabledForTacoStreet.Set(true);
  PlayLevel(3, "705");
  EXPECT_FALSE(Kitchen().tacoMaker_FryingPanParentObj->ActiveInHierarchy());
  EXPECT_TRUE(Kitchen().autoCooker->ActiveInHierarchy());
  EXPECT_FALSE(driver.Find(Tortilla())) << "the tortilla tray stands by the makers only";
  std::vector<TacoCooking*> sides = Kitchen().CookersInUse();
  ASSERT_FALSE(sides.empty());
  TacoCooking& hard = *sides.front();
  ASSERT_TRUE(hard.IsAuto() && hard.IsHardShell());
  ASSERT_TRUE(FramesUntil([&] { return hard.cookerState == State::cooked; }, 60 * 8));
  ASSERT_TRUE(FramesUntil(
      [&] {
        return hard.cookedObjectRef->ActiveInHierarchy() &&
               hard.cookedObjectRef->LocalPosition() == hard.autoCookerEndPos;
      },
      60 * 4));
  driver.Wait(Global::dishBurnTime + 1.5);
  EXPECT_EQ(hard.cookerState, State::cooked) << "the automatic cooker's shell never burns";
  Tap("TacoPlatesChunk");
  Drag("HardTacoCooked", Kitchen().slab[0]->name);
  EXPECT_EQ(Dish(0).productID, taco::kHst);
  EXPECT_EQ(hard.cookerState, State::cooking) << "the next shell starts at once";

  // The level ends: whichever cookers are in use, none counts another beat.
  Kitchen().OnLevelOver();
  const int left = hard.cTime;
  driver.Wait(4);
  EXPECT_EQ(hard.cTime, left);
  for (TacoCooking* c : Kitchen().Makers()) EXPECT_NE(c->cookerState, State::burnt);
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// A level left with its windows open (the scene gone before their checks)
// never carries their counts into the next one; the stored keys stay.
TEST_F(TacoPlayTest, TheRushCountersStartEachLevelAtNought) {
  Global::NoOfCustomersServedIn7SecondsTaco.Set(3);
  Global::TotalNoOfGlucamoleServedin5Second = 2;
  Global::noOfCustomersGaveTipInALevel = 4;
  PlayLevel(1, "705");
  EXPECT_EQ(Global::NoOfCustomersServedIn7SecondsTaco.Get(), 0);
  EXPECT_EQ(Global::TotalNoOfGlucamoleServedin5Second, 0);
  EXPECT_EQ(Global::noOfCustomersGaveTipInALevel, 0);
}

// A customer whose order ends with an empanada grows under it as it comes and
// tips two coins, not the four a last taco or chips plate brings.
TEST_F(TacoPlayTest, AnEmpanadaFinishingTheOrderTipsTwoCoins) {
  for (const auto* flag : {&Global::TacoEmpanadaUnlocked, &Global::TacoEmpanadaOvenUnlocked}) flag->Set(1);
  PlayLevel(20, "727");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Tap("Empanada_Oven");
  ASSERT_TRUE(FramesUntil([&] {
    const platform::Node* plate = driver.Find("Empanada_Plate");
    return plate && plate->ActiveInHierarchy();
  }));
  // Carried over the customer, the customer grows as on every street.
  float grown = 0;
  std::string error;
  const auto plate = driver.Centre(driver.Find("Empanada_Plate")->Path(), &error);
  const auto over = driver.Centre(customer->Path(), &error);
  ASSERT_TRUE(plate && over) << error;
  DragPoints(*plate, *over + glm::vec2{0, Kitchen().offsetY}, [&] {
    for (const auto& place : Kitchen().scaleCustomers) {
      if (platform::Node* figure = place.customerobj.Get())
        grown = std::max(grown, figure->LocalScale().x - place.originalScaleX);
    }
  });
  EXPECT_NEAR(grown, 0.035f, 1e-4) << "the customer did not grow under the empanada";
  const CustomerDetail& served = *CustomerHandler::instance()->customerDetails[0];
  ASSERT_TRUE(served.isServed);
  EXPECT_EQ(served.tipAmount, 2);
}

}  // namespace
}  // namespace kalvette::testing
