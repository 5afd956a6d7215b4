// A pizza level played in the street's own scene by touches alone: a base
// tapped onto a slab, toppings dragged on, the pizza baked in an oven and
// handed to a customer; what an oven or a slab refuses goes back where it came from.

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "appliances/drink_dispenser.h"
#include "appliances/pizza_oven.h"
#include "customers/customer_handler.h"
#include "customers/customer_spawn_handler.h"
#include "customers/move_customer.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/pizza/pizza_kitchen_manager.h"
#include "kitchens/pizza/pizza_plate_rules.h"
#include "kitchens/pizza/pizza_play_fixture.h"
#include "kitchens/street_play_fixture.h"
#include "level/boost_ui_handler.h"
#include "level/coin_value.h"
#include "level/game_manager.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "playtest/driver.h"
#include "shell/menu_fixture.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "state/stored_counters.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

TEST_F(PizzaPlayTest, APizzaMadeByTouchesIsBakedServedAndPaid) {
  PlayLevel("12");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";

  Tap(Kitchen().Tray(kRound));
  EXPECT_EQ(Slab(0).ingredientIDs, (std::vector<int>{kRound}));
  Drag(Kitchen().Tray(kCheese), "Plate0");
  EXPECT_EQ(Slab(0).spriteName, "7,10,");
  EXPECT_EQ(Slab(0).productID, 12);
  platform::Node& cheese = *Kitchen().slab[0]->Child(0)->Find("Round/Cheese");
  EXPECT_TRUE(cheese.ActiveSelf());
  EXPECT_EQ(PictureOf(cheese), "roundCheese_0") << "raw cheese at the first grade";

  Drag("Plate0", "Oven_Slot0");
  EXPECT_TRUE(SlabFree(0)) << "the pizza left its slab";
  EXPECT_EQ(Slab(0).productID, -1);
  ASSERT_TRUE(Oven(0).isBaking());
  EXPECT_EQ(Oven(0).spriteKeyForBackedPizza, "7,10,");
  driver.Wait(kBake);
  ASSERT_TRUE(Oven(0).IsBaked());
  EXPECT_EQ(PictureOf(*Oven(0).Item().Find("Round/Cheese")), "roundCheese_4") << "baked cheese";

  const int price = Oven(0).Dish()->productPrice;
  EXPECT_GT(price, 0);
  Drag("Oven_Slot0/Item", customer->name);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_EQ(CustomerHandler::instance()->customerDetails[0]->billAmount, price);
  EXPECT_TRUE(Oven(0).isEmpty()) << "the oven is free for the next pizza";
  EXPECT_FALSE(Oven(0).Item().Find("Round")->ActiveSelf()) << "nothing shows in it";
  EXPECT_FALSE(Oven(0).light->ActiveSelf()) << "the ready light shines over an empty oven";

  CustomerSpawnHandler& places = *CustomerSpawnHandler::instance();
  platform::Node* pile = nullptr;
  for (int frame = 0; frame < 5 * 60 && !pile; ++frame) {
    for (const auto& p : places.coinObj)
      if (p->ActiveSelf()) pile = p.Get();
    driver.Frames(1);
  }
  ASSERT_TRUE(pile) << "no coins were left on the counter";
  const int owed = pile->GetComponent<CoinValue>()->amount;
  const int before = GameManager::coinsCollected;
  Tap(pile->Path());
  EXPECT_EQ(GameManager::coinsCollected, before + owed);
}

// A pizza lifted off the board or out of the oven is drawn a little larger than it lay there, to show
// it is in the hand, and not twice the size; let go over nothing, it goes home at its own size.
TEST_F(PizzaPlayTest, ALiftedPizzaIsDrawnALittleLargerThanWhereItLay) {
  PlayLevel("12");
  struct Lift {
    const char* from;
    bool baked;
  };
  for (Lift lift : {Lift{"Plate0", false}, Lift{"Oven_Slot0/Item", true}}) {
    SCOPED_TRACE(lift.from);
    if (lift.baked) {
      Drag("Plate0", "Oven_Slot0");
      driver.Wait(kBake);
      ASSERT_TRUE(Oven(0).IsBaked());
    } else {
      Tap(Kitchen().Tray(kRound));
      Drag(Kitchen().Tray(kCheese), "Plate0");
    }
    const platform::Node& pizza = lift.baked ? Oven(0).Item() : *Kitchen().slab[0]->Child(0);
    const float resting = pizza.LossyScale().x;
    float smallest = 1e9f, largest = 0;
    const auto look = [&] {
      const platform::Node* held = Kitchen().selectedObject.Get();
      if (!held || !Kitchen().moved) return;
      smallest = std::min(smallest, held->LossyScale().x);
      largest = std::max(largest, held->LossyScale().x);
    };
    std::string error;
    const auto start = driver.Centre(lift.from, &error);
    ASSERT_TRUE(start) << error;
    DragPoints(*start, *start + glm::vec2{0, -120}, look);
    for (int frame = 0; frame < 3 * 60 && Kitchen().Holding(); ++frame) {
      look();
      driver.Frames(1);
    }
    EXPECT_FALSE(Kitchen().Holding()) << "the pizza did not go home";
    ASSERT_GT(largest, 0) << "nothing was carried";
    EXPECT_GE(smallest / resting, 1.1f) << "the pizza in the hand looks no different from where it lay";
    EXPECT_LE(largest / resting, 1.3f) << "the pizza in the hand is drawn far larger than where it lay";
    EXPECT_FLOAT_EQ(pizza.LossyScale().x, resting) << "home again, it lies at its own size";
  }
}

// A baked pizza carried over the customer who ordered it makes the order's
// icon a little bigger; carried on and let go, the icon is back at its size.
TEST_F(PizzaPlayTest, TheOrderIconGrowsALittleUnderItsPizzaAndGoesBack) {
  PlayLevel("12");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  BakeRoundCheese();
  ASSERT_TRUE(Oven(0).IsBaked());
  ExpectTheIconGrowsALittleAndGoesBack("Oven_Slot0/Item", *customer);
}

TEST_F(PizzaPlayTest, WhatAnOvenOrASlabRefusesGoesBack) {
  PlayLevel("12");
  // A base with no cheese is no pizza yet: the oven does not take it.
  Tap(Kitchen().Tray(kRound));
  Drag("Plate0", "Oven_Slot0");
  EXPECT_TRUE(Oven(0).isEmpty());
  EXPECT_EQ(Slab(0).spriteName, "7,");
  EXPECT_TRUE(Kitchen().slab[0]->Child(0)->ActiveSelf()) << "it is back on its slab";
  EXPECT_FALSE(Kitchen().Holding());

  // A topping dropped on an empty slab is lost on nobody: nothing lands.
  Drag(Kitchen().Tray(kCheese), "Plate1");
  EXPECT_TRUE(Slab(1).ingredientIDs.empty());
  // A locked oven takes nothing (the first level of the oven row opens one oven).
  Drag(Kitchen().Tray(kCheese), "Plate0");
  Drag("Plate0", "Oven_Slot1");
  EXPECT_TRUE(Oven(1).isEmpty());
  EXPECT_FALSE(SlabFree(0));

  // Baked, it waits on a free slab in use; a slab past the row's capacity refuses it.
  Drag("Plate0", "Oven_Slot0");
  driver.Wait(kBake);
  ASSERT_TRUE(Oven(0).IsBaked());
  Drag("Oven_Slot0/Item", "Plate3");
  EXPECT_TRUE(Oven(0).IsBaked()) << "still in its oven";
  EXPECT_FALSE(Oven(0).isInHand) << "and burning again once put back";
  Drag("Oven_Slot0/Item", "Plate1");
  EXPECT_TRUE(Oven(0).isEmpty());
  EXPECT_FALSE(Oven(0).light->ActiveSelf()) << "the ready light stayed on after the pizza moved out";
  EXPECT_TRUE(Slab(1).isItemPrepared);
  EXPECT_EQ(Slab(1).productID, 12);
  EXPECT_EQ(PictureOf(*Kitchen().slab[1]->Child(0)->Find("Round/Cheese")), "roundCheese_4");
  EXPECT_TRUE(Global::isdifferentPizzaOnTableTop == false) << "slab 0 holds no baked pizza";
}

TEST_F(PizzaPlayTest, TheOvenLightIsRedOnlyWhileBaking) {
  PlayLevel("12");
  platform::Node& light = *Oven(0).light.Get();
  Tap(Kitchen().Tray(kRound));
  Drag(Kitchen().Tray(kCheese), "Plate0");
  Drag("Plate0", "Oven_Slot0");
  EXPECT_EQ(PictureOf(light), "redLight") << "baking";
  driver.Wait(kBake);
  ASSERT_TRUE(Oven(0).IsBaked());
  EXPECT_EQ(PictureOf(light), "greenLight") << "baked";
  driver.Wait(Global::dishBurnTime + 1);
  ASSERT_TRUE(Oven(0).IsBurnt());
  EXPECT_EQ(PictureOf(light), "greenLight") << "a burnt pizza never shows the baking light";
}

// A baked pizza put down on a slab to wait for its customer makes the slab
// glow; a raw pizza does not, and the glow goes once the slab is empty again.
TEST_F(PizzaPlayTest, ASlabGlowsWhileABakedPizzaWaitsOnIt) {
  PlayLevel("12");
  auto glow = [&](int i) { return Kitchen().plateParticleObject[static_cast<std::size_t>(i)]->ActiveSelf(); };
  ASSERT_EQ(Kitchen().plateParticleObject.size(), Kitchen().slab.size());
  BakeRoundCheese();
  ASSERT_TRUE(Oven(0).IsBaked());
  Tap(Kitchen().Tray(kRound));
  Drag(Kitchen().Tray(kCheese), "Plate0");
  EXPECT_FALSE(glow(0)) << "a raw pizza glows";
  Drag("Oven_Slot0/Item", "Plate1");
  ASSERT_TRUE(Slab(1).isItemPrepared);
  EXPECT_TRUE(glow(1)) << "the baked pizza's slab does not glow";
  EXPECT_FALSE(glow(0));

  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  Drag("Plate1", customer->name);
  ASSERT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  Tap(Kitchen().Tray(kCheese));
  EXPECT_FALSE(glow(1)) << "the served pizza's slab still glows";
  Kitchen().ResetProgress();
  EXPECT_FALSE(glow(0));
}

TEST_F(PizzaPlayTest, ABurntPizzaIsNoOrderAndTheBinTakesIt) {
  PlayLevel("12");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  EXPECT_FALSE(Global::IsFTUE056_L2_FTUENonLinearPizzaBurned.Get());
  BakeRoundCheese();
  driver.Wait(Global::dishBurnTime + 1);
  ASSERT_TRUE(Oven(0).IsBurnt());
  EXPECT_TRUE(Global::IsFTUE056_L2_FTUENonLinearPizzaBurned.Get()) << "the first burnt pizza is reported once";
  Drag("Oven_Slot0/Item", customer->name);
  EXPECT_FALSE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_TRUE(Oven(0).IsBurnt()) << "back in its oven";

  Drag("Oven_Slot0/Item", "DustBin");
  EXPECT_TRUE(Oven(0).isEmpty());
  EXPECT_FALSE(Oven(0).light->ActiveSelf()) << "the light stayed on after the burnt pizza was binned";
  EXPECT_EQ(Global::discardDishesIntoDustbinInALevel, 1);
}

TEST_F(PizzaPlayTest, OpenOvensAndShelvesFollowTheLevels) {
  // The chef challenge reads every row at the top level: four ovens open, four slabs in use.
  Global::isSuperChefGameMode = true;
  Global::SuperChefHeartLossBoardingDone.Set(true);  // the event's lesson on likes is behind the player
  PlayLevel("12");
  int open = 0;
  for (int i = 0; i < 4; ++i) open += Oven(i).isUnlocked ? 1 : 0;
  EXPECT_EQ(open, 4);
  EXPECT_FALSE(Kitchen().slabLock[3]->ActiveSelf());
  EXPECT_EQ(Oven(0).BakeSeconds(), Global::superChefModeCookingTime);
  Global::isSuperChefGameMode = false;
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// What comes back unserved is heard as it lands: a pizza only after a drag,
// and not at all when it slides back into its oven; a tea glass pours and clinks.
TEST_F(PizzaPlayTest, WhatComesBackUnservedSoundsAsItLands) {
  PlayLevel("23");
  HeardSounds heard;
  Tap(Kitchen().Tray(kRound));
  Drag(Kitchen().Tray(kCheese), "Plate0");
  heard.Forget();
  Tap("Plate0");
  driver.Wait(0.5);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_FALSE(heard.Heard(SoundState::SFX_PLATE_ON_WOOD)) << "a pizza only touched thuds back down";
  LetGoOverNothing("Plate0", [] {});
  EXPECT_TRUE(heard.Heard(SoundState::SFX_PLATE_ON_WOOD)) << "a dragged pizza lands home in silence";

  Drag("Plate0", "Oven_Slot0");
  driver.Wait(kBake);
  ASSERT_TRUE(Oven(0).IsBaked());
  heard.Forget();
  LetGoOverNothing("Oven_Slot0/Item", [] {});
  EXPECT_TRUE(Oven(0).IsBaked()) << "the pizza is back in its oven";
  EXPECT_FALSE(heard.Heard(SoundState::SFX_PLATE_ON_WOOD)) << "the oven thuds as its pizza comes back";

  platform::Node& glass = BeverageManager::instance()->colaDispencer[0]->node();
  ASSERT_EQ(glass.name, "Main Beverage") << "a full glass";
  heard.Forget();
  LetGoOverNothing(glass.Path(), [] {});
  EXPECT_EQ(glass.name, "Main Beverage") << "the glass is back on its tap";
  EXPECT_TRUE(heard.Heard(SoundState::SFX_MAIN_BEVERAGE_DELIVERY));
  EXPECT_TRUE(heard.Heard(SoundState::SFX_GLASS_RETURN));
}

TEST_F(PizzaPlayTest, APeachTeaPouredAtTheUrnIsServedAndTheTapFillsAgain) {
  PlayLevel("23");
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  BeverageManager& urn = *BeverageManager::instance();
  platform::Node& glass = urn.colaDispencer[0]->node();
  ASSERT_TRUE(glass.ActiveInHierarchy()) << "the first tap is in use from the start";
  driver.Wait(7);
  ASSERT_EQ(glass.name, "Main Beverage") << "a full glass";
  EXPECT_EQ(glass.GetComponent<ProductDetails>()->ID, 23);

  // On its way the glass enlarges the tea in the bubble a little, then is taken.
  platform::Node* icon = customer->Find("23");
  ASSERT_TRUE(icon && icon->ActiveSelf());
  const float rest = icon->LocalScale().x;
  const float largest = LargestIconOnTheWay(glass.Path(), *customer, *icon);
  EXPECT_NEAR(largest, rest * Kitchen().scaleOnDrag, 1e-4) << "the tea's icon did not grow under the glass";
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_GT(CustomerHandler::instance()->customerDetails[0]->billAmount, 0);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_NE(glass.name, "Main Beverage") << "the tap starts the next glass";
}

// Time runs out while a glass let go over nothing glides home, and the player
// takes the offer of more time: the glass lands home and leaves the hand, so
// the kitchen takes taps again when the level goes on.
TEST_F(PizzaPlayTest, AGlassGlidingHomeAsTimeRunsOutIsPutBackWhenMoreTimeIsTaken) {
  PlayLevel("23");
  BeverageManager& urn = *BeverageManager::instance();
  platform::Node& glass = urn.colaDispencer[0]->node();
  driver.Wait(7);
  ASSERT_EQ(glass.name, "Main Beverage") << "a full glass";
  GameManager::SetTB(1);
  Global::isBoosterEnabledForUser.Set(true);
  GameManager::coinsCollected = 0;
  DragToPoint(glass.Path(), {640, 130});  // over the houses, where nothing takes it
  ASSERT_TRUE(Kitchen().Holding()) << "the glass is on its way home";
  LevelData::levelTimer = CustomerHandler::instance()->time + 0.02f;
  driver.Frames(3);
  ASSERT_TRUE(BoostUIHandler::instance()->BoostPopUp->ActiveSelf()) << "no offer of more time";
  Tap("BoostOBuyButton");
  driver.Wait(2);
  ASSERT_TRUE(GameManager::canGoInside) << "the level did not go on";
  EXPECT_FALSE(Kitchen().Holding()) << "the glass stayed in the hand";
  EXPECT_EQ(glass.name, "Main Beverage") << "the full glass is not back on its tap";
}

// A glass, empty or full, stands on the urn's drip tray inside its outline, so
// a lone first glass never hangs off the urn onto the floor or the next tray.
TEST_F(PizzaPlayTest, TheTeaGlassesStandOnTheUrn) {
  PlayLevel("23");
  BeverageManager& urn = *BeverageManager::instance();
  const Ink body = InkOf(urn.node());
  platform::Node& glass = urn.colaDispencer[0]->node();
  float emptyBottom = 0;
  for (bool full : {false, true}) {
    if (full) driver.Wait(7);
    ASSERT_EQ(glass.name == "Main Beverage", full);
    const Ink cup = InkOf(glass);
    EXPECT_GE(cup.left, body.left) << (full ? "full" : "empty") << " glass pokes off the urn's left side";
    EXPECT_GE(cup.bottom, body.bottom) << (full ? "full" : "empty") << " glass hangs under the urn";
    EXPECT_LT(cup.bottom, body.bottom + 0.3f) << (full ? "full" : "empty") << " glass floats over the drip tray";
    if (!full)
      emptyBottom = cup.bottom;
    else
      EXPECT_NEAR(cup.bottom, emptyBottom, 0.05f) << "a glass does not jump as it fills";
  }
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

TEST_F(PizzaPlayTest, ALevelUnlocksWhatItHasReachedOnceAndShowsItsTrays) {
  PlayLevel("12", 13);
  // The wings count twice; the olive (5), the pepperoni (9) and the square base (13) once each.
  EXPECT_TRUE(Global::isChickenWingsUnlockedPizzaStreet.Get());
  EXPECT_NE(Global::PizzaOliveUnlocked.Get(), 0);
  EXPECT_NE(Global::PizzaPepperoniUnlocked.Get(), 0);
  EXPECT_NE(Global::PizzaBaseSquareUnlocked.Get(), 0) << "reached on its own unlock level";
  EXPECT_EQ(Global::PizzaJalapenoUnlocked.Get(), 0);
  EXPECT_EQ(Global::PizzaBaseTriangleUnlocked.Get(), 0);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked.Get(), 5);
  Kitchen().CheckForItemUnlocking(13);
  EXPECT_EQ(Global::totalNumberOfItemsUnlocked.Get(), 5) << "a second look adds nothing";

  EXPECT_TRUE(driver.Find(Kitchen().Tray(kSquare))) << "the square tray shows";
  EXPECT_FALSE(driver.Find(Kitchen().Tray(kTriangle)));
  EXPECT_TRUE(Oven(0).isUnlocked);
  EXPECT_FALSE(Oven(1).isUnlocked) << "one oven open with nothing bought";
}

}  // namespace
}  // namespace kalvette::testing
