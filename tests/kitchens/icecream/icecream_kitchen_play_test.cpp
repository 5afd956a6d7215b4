// The ice cream parlour played in its own "City10" scene by touches: a fresh
// cone from the candy-floss maker poured under a maker, topped, served and
// tipped; the makers switched by taps through ready, overflow, melting and a
// focus loss; the fridge, the toppings' limits and the bin.

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "appliances/drink_dispenser.h"
#include "customers/customer_handler.h"
#include "customers/customer_spawn_handler.h"
#include "kitchen/plate_rules.h"
#include "kitchen/product_ids.h"
#include "kitchens/heard_sounds.h"
#include "kitchens/icecream/icecream_play_fixture.h"
#include "kitchens/icecream/icecream_product_ids.h"
#include "level/game_manager.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

using namespace icecream;

TEST_F(IcecreamPlayTest, AConePouredAndToppedIsServedAndTipped) {
  PlayLevel(2, std::to_string(ProductIds::LSp), 2);
  PourACone(0);
  EXPECT_EQ(ConeOn(0).productID, ProductIds::L);
  Drag(Tray(K::sourPatchTray), SlotPath(0));
  EXPECT_EQ(ConeOn(0).productID, ProductIds::LSp) << ConeOn(0).spriteName;
  EXPECT_FALSE(Kitchen().Holding());
  // The same topping twice is refused and goes home.
  Drag(Tray(K::sourPatchTray), SlotPath(0));
  EXPECT_EQ(ConeOn(0).ingredientIDs, (std::vector<int>{kCandyFlossCone, kLavender, kSourPatch}));
  driver.Wait(1.5);
  EXPECT_FALSE(Kitchen().Holding());

  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  const int before = Global::NoOfIceCreamsServedInIceCreamStreet.Get();
  platform::Node* icon = customer->Find(std::to_string(ProductIds::LSp));
  ASSERT_TRUE(icon);
  const float rest = icon->LocalScale().x;
  EXPECT_NEAR(LargestIconOnTheWay(SlotPath(0), *customer, *icon), rest * Kitchen().scaleOnDrag, 1e-4)
      << "the cone's icon did not grow by the kitchen's factor under it";
  CustomerDetail& served = *CustomerHandler::instance()->customerDetails[0];
  EXPECT_TRUE(served.isServed);
  EXPECT_GT(served.tipAmount, 0);
  EXPECT_EQ(Global::NoOfIceCreamsServedInIceCreamStreet.Get(), before + 1);
  // The maker's slot is empty and clean for the next cone.
  EXPECT_FALSE(K::HasCone(ConeOn(0)));
  EXPECT_TRUE(ConeOn(0).IsBare());
  EXPECT_EQ(Makers().currentPreparationsTimeIcecreams[0], 0.f);
  // The tip lies on the counter once the customer has gone, and a tap collects it.
  platform::Node* pile = nullptr;
  for (int frame = 0; frame < 60 * 30 && !pile; ++frame) {
    for (const auto& p : CustomerSpawnHandler::instance()->coinObj)
      if (p && p->ActiveInHierarchy()) pile = p.Get();
    if (!pile) driver.Frames(1);
  }
  ASSERT_TRUE(pile) << "no tip was left on the counter";
  const int coins = GameManager::coinsCollected;
  Tap(pile->Path());
  driver.Wait(2);
  EXPECT_GT(GameManager::coinsCollected, coins);
}

// A maker switched on to ready and left on overflows its cone; a ready cone
// left standing melts; neither is anybody's order.
TEST_F(IcecreamPlayTest, AConeLeftPouringOverflowsAndOneLeftStandingMelts) {
  PlayLevel(2, std::to_string(ProductIds::R), 3);
  SpinFloss();
  Drag(FlossCone(), SlotPath(1));
  Tap(HeadPath(1));
  WaitReady(1);
  EXPECT_EQ(ConeOn(1).productID, ProductIds::R);
  for (int frame = 0; frame < 60 * 20 && !Makers().Ruined(1); ++frame) driver.Frames(1);
  ASSERT_TRUE(Makers().Ruined(1)) << "left on, the cone never overflowed";
  EXPECT_TRUE(Makers().isicecreamOnOff[1]) << "the maker stays on until it is tapped";
  // Ruined, it takes no topping, and the maker is still on, so it cannot be taken.
  Drag(Tray(K::sourPatchTray), SlotPath(1));
  EXPECT_FALSE(ConeOn(1).Holds(kSourPatch));
  Tap(HeadPath(1));
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Drag(SlotPath(1), customer->Path());
  EXPECT_FALSE(CustomerHandler::instance()->customerDetails[0]->isServed) << "an overflowed cone was served";
  driver.Wait(1.5);
  EXPECT_TRUE(K::HasCone(ConeOn(1))) << "the refused cone went back under its maker";
  // Thrown away it costs what it was worth and leaves the slot clean.
  GameManager::coinsCollected = 100;
  Drag(SlotPath(1), "DustBin");
  EXPECT_FALSE(K::HasCone(ConeOn(1)));
  EXPECT_FALSE(Makers().Ruined(1));
  driver.Frames(2);
  EXPECT_LT(GameManager::coinsCollected, 100) << "the ruined cone cost nothing";

  // Poured to ready and switched off, the cone melts twenty seconds later.
  PourACone(0);
  for (int frame = 0; frame < 60 * 25 && !Makers().Ruined(0); ++frame) driver.Frames(1);
  EXPECT_TRUE(Makers().Ruined(0)) << "a ready cone left standing never melted";
}

// Switched off early and on again at once the maker counts on from where it
// stood; a focus loss stands the level still, maker and all.
TEST_F(IcecreamPlayTest, SwitchingOffEarlyAndALostFocusKeepThePour) {
  PlayLevel(2, std::to_string(ProductIds::L));
  SpinFloss();
  Drag(FlossCone(), SlotPath(0));
  Tap(HeadPath(0));
  for (int frame = 0; frame < 60 * 5 && Makers().currentPreparationsTimeIcecreams[0] < 1.f; ++frame) driver.Frames(1);
  Tap(HeadPath(0));
  const float stopped = Makers().currentPreparationsTimeIcecreams[0];
  EXPECT_GE(stopped, 1.f);
  EXPECT_FALSE(Makers().makers[0].stream->ActiveSelf());
  driver.Wait(1);
  EXPECT_EQ(Makers().currentPreparationsTimeIcecreams[0], stopped) << "an idle maker counted";
  // The cone cannot be taken while the maker pours, only while it is off.
  Tap(HeadPath(0));
  EXPECT_TRUE(Makers().isicecreamOnOff[0]);
  driver.Wait(0.5);
  EXPECT_GT(Makers().currentPreparationsTimeIcecreams[0], stopped) << "the pour did not go on";

  driver.Focus(false);
  const float atLoss = Makers().currentPreparationsTimeIcecreams[0];
  driver.Wait(2);
  driver.Focus(true);
  driver.Wait(2);
  EXPECT_EQ(Makers().currentPreparationsTimeIcecreams[0], atLoss) << "the level stands still behind its pause menu";
  Tap("Pause_Resume");
  WaitReady(0);
  EXPECT_EQ(ConeOn(0).productID, ProductIds::L);
  EXPECT_TRUE(Makers().isicecreamOnOff[0]);
}

// The fridge keeps an empty cone or a ready scoop, never one half poured;
// a cone in it takes toppings and is served from it.
TEST_F(IcecreamPlayTest, TheFridgeKeepsReadyConesAndServesThem) {
  Global::fridgeUnlockedForIceCream.Set(1);
  PlayLevel(3, std::to_string(ProductIds::RSp));
  ASSERT_GE(Kitchen().FridgeSlotsOpen(), 1);
  // Half poured: refused.
  SpinFloss();
  Drag(FlossCone(), SlotPath(1));
  Tap(HeadPath(1));
  for (int frame = 0; frame < 60 * 5 && Makers().currentPreparationsTimeIcecreams[1] < 1.5f; ++frame) driver.Frames(1);
  Tap(HeadPath(1));
  Drag(SlotPath(1), FridgePath(0));
  driver.Wait(1.5);
  EXPECT_FALSE(K::HasCone(FridgeCone(0))) << "a half-poured scoop went into the fridge";
  EXPECT_TRUE(K::HasCone(ConeOn(1)));
  // Ready: kept, and the maker is free and at nought.
  Tap(HeadPath(1));
  WaitReady(1);
  Tap(HeadPath(1));
  Drag(SlotPath(1), FridgePath(0));
  ASSERT_TRUE(K::HasCone(FridgeCone(0)));
  EXPECT_EQ(FridgeCone(0).productID, ProductIds::R);
  EXPECT_FALSE(K::HasCone(ConeOn(1)));
  EXPECT_EQ(Makers().currentPreparationsTimeIcecreams[1], 0.f);
  Drag(Tray(K::sourPatchTray), FridgePath(0));
  EXPECT_EQ(FridgeCone(0).productID, ProductIds::RSp);
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer);
  Drag(FridgePath(0), customer->Path());
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed);
  EXPECT_FALSE(K::HasCone(FridgeCone(0))) << "the served cone stayed in the fridge";
  EXPECT_TRUE(FridgeCone(0).IsBare());
}

// A cone takes three toppings, before its scoop or after it, and no more; a
// set the menu does not hold is nobody's order.
TEST_F(IcecreamPlayTest, ToppingsStopAtThreeAndAnUnknownSetIsNoCone) {
  for (const Stored<ScrambledA>* open :
       {&Global::ToffeePopcornUnlock, &Global::WaferCigarUnlock, &Global::CrystalizedFlowerUnlock})
    open->Set(1);
  PlayLevel(34, std::to_string(ProductIds::L));
  SpinFloss();
  Drag(FlossCone(), SlotPath(0));
  Drag(Tray(K::toffeePopcornTray), SlotPath(0));
  Drag(Tray(K::waferCigarTray), SlotPath(0));
  Drag(Tray(K::crystalizedFlowerTray), SlotPath(0));
  Drag(Tray(K::sourPatchTray), SlotPath(0));
  EXPECT_EQ(ConeOn(0).ingredientIDs,
            (std::vector<int>{kCandyFlossCone, kToffeePopcorn, kWaferCigar, kCrystalizedFlower}));
  driver.Wait(1.5);
  EXPECT_FALSE(Kitchen().Holding());
  // Toffee popcorn, wafer cigar and crystalised flower make no cone of the menu.
  Tap(HeadPath(0));
  WaitReady(0);
  Tap(HeadPath(0));
  EXPECT_TRUE(ConeOn(0).Holds(kLavender));
  EXPECT_EQ(ConeOn(0).productID, -1) << "the cone passed for one of the menu";
  Drag(Tray(K::sourPatchTray), SlotPath(0));
  EXPECT_FALSE(ConeOn(0).Holds(kSourPatch)) << "a fourth topping went on";
}

// A cake pop goes back onto its stand with the light pick and then the
// appetizer's sound, carried away or only tapped.
TEST_F(IcecreamPlayTest, ACakePopSentBackSettlesWithThePickAndItsSound) {
  Global::CakePopUnlock.Set(1);
  Global::CakePopCount.Set(8);
  PlayLevel(30, std::to_string(ProductIds::L));
  HeardSounds sounds;
  const Settled settled =
      SettleHome(sounds, "CakePop Parent", {SoundState::SFX_PICK1, SoundState::SFX_SELECT_APPETIZER});
  EXPECT_EQ(settled.carried, (std::vector<int>{1, 1}));
  EXPECT_EQ(settled.tapped, (std::vector<int>{1, 1}));
  EXPECT_EQ(Global::CakePopCount.Get(), 8) << "a cake pop sent back is not used up";
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// The bin takes whatever the hand can hold here, each at its own price, and
// gives its source back: a fresh cone leaves the rack, a cone leaves its
// maker clean, a glass goes back empty under its machine.
TEST_F(IcecreamPlayTest, TheBinTakesEachHeldThingAtItsPrice) {
  Global::SpearmintSmoothieUnlock.Set(1);
  PlayLevel(6, std::to_string(ProductIds::L), 2);
  auto binned = [&](const std::string& from) {
    GameManager::coinsCollected = 100;
    Drag(from, "DustBin");
    driver.Frames(2);
    EXPECT_FALSE(Kitchen().Holding()) << from << " stayed in the hand";
    return 100 - GameManager::coinsCollected;
  };
  SpinFloss();
  const int flossCones = [&] {
    int n = 0;
    for (const auto& cone : Floss().candyFlossCone) n += cone && cone->ActiveSelf();
    return n;
  }();
  EXPECT_EQ(binned(FlossCone()), IngredientRowPrice(coneRow));
  int left = 0;
  for (const auto& cone : Floss().candyFlossCone) left += cone && cone->ActiveSelf();
  EXPECT_EQ(left, flossCones - 1) << "the binned cone is still in the rack";

  EXPECT_EQ(binned(Tray(K::sourPatchTray)), IngredientRowPrice(sourPatchRow));

  PourACone(0);
  const int conePrice = ConeOn(0).productPrice;
  EXPECT_GT(conePrice, 0);
  EXPECT_EQ(binned(SlotPath(0)), conePrice);
  EXPECT_FALSE(K::HasCone(ConeOn(0)));
  EXPECT_EQ(Makers().currentPreparationsTimeIcecreams[0], 0.f);

  PourASmoothie(0);
  const int smoothies = Global::NoOfIceCreamsSmoothieInTheRecycleBin.Get();
  const int price = Smoothie(0).productDetails[0]->price;
  EXPECT_EQ(binned(GlassPath(0)), price);
  EXPECT_EQ(Global::NoOfIceCreamsSmoothieInTheRecycleBin.Get(), smoothies + 1);
  EXPECT_FALSE(Smoothie(0).IsReady(0)) << "the binned glass is still full";
  EXPECT_FALSE(Pouring(0)) << "the machine poured again without a pull of its lever";
  EXPECT_TRUE(Lever(0).isready) << "the lever stays out of use after the bin";
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// The candy-floss maker sounds its tap and claps its lid as it starts; a
// smoothie carried off and let go over nothing goes home with the pour's
// sound and its glass's clink.
TEST_F(IcecreamPlayTest, TheFlossMakerClapsItsLidAndASmoothieSentBackPoursAndClinks) {
  using S = SoundState;
  Global::SpearmintSmoothieUnlock.Set(1);
  PlayLevel(6, std::to_string(ProductIds::L), 2);  // nobody orders the smoothie
  HeardSounds sounds;
  SpinFloss();
  EXPECT_EQ(sounds.Count(S::SFX_CANDYFLOSS_MAKER_TAP), 1);
  EXPECT_EQ(sounds.Count(SoundState{78}), 1) << "the lid's clap";
  PourASmoothie(0);
  std::string error;
  const auto start = driver.Centre(GlassPath(0), &error);
  ASSERT_TRUE(start) << error;
  bool lifted = false;
  DragPoints(*start, {640, 130}, [&] {
    if (!std::exchange(lifted, true)) sounds.Forget();  // the pick-up's own sound is behind us
  });
  driver.Wait(1.5);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_EQ(sounds.Count(S::SFX_MAIN_BEVERAGE_DELIVERY), 1);
  EXPECT_GE(sounds.Count(S::SFX_GLASS_RETURN), 1);
}

// A cone taken off its maker and let go over nothing is set back on its
// holder with a plate's sound.
TEST_F(IcecreamPlayTest, AConeSentBackIsSetDownLikeAPlate) {
  PlayLevel(2, std::to_string(ProductIds::LSp), 2);
  PourACone(0);
  HeardSounds sounds;
  LetGoOverNothing(SlotPath(0), [&] { sounds.Forget(); });
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_TRUE(K::HasCone(ConeOn(0))) << "the cone is back on its maker";
  EXPECT_EQ(sounds.Count(SoundState::SFX_PLATE_PUT_DOWN), 1);
}

}  // namespace
}  // namespace kalvette::testing
