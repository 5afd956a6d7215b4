// The bubble tea shop played in its own "City11" scene by touches: a tea
// blended, pearls steamed by holding the steamer, the cup built and handed
// over with its tip; what a cup refuses; merchandise and pretzels handed over
// whole; and the bin's prices.

#include <gtest/gtest.h>

#include <string>

#include "customers/customer_handler.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchens/bubbletea/bubbletea_plate_rules.h"
#include "kitchens/bubbletea/bubbletea_play_fixture.h"
#include "kitchens/bubbletea/bubbletea_product_ids.h"
#include "kitchens/bubbletea/pretzel_oven_maker.h"
#include "kitchens/heard_sounds.h"
#include "level/game_manager.h"
#include "platform/camera.h"
#include "platform/input.h"
#include "platform/sprite_renderer.h"
#include "state/stored_desserts.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"

namespace kalvette::testing {
namespace {

using namespace bubbletea_ids;
constexpr int kLime = 4, kTaro = 3;

TEST_F(BubbleTeaPlayTest, ATeaBlendedSteamedAndToppedIsServedWithItsTip) {
  PlayLevel(3, "480");
  const int served = Global::NoOfBubbleTeaServed.Get();
  const int texMex = Global::NoOfCustomersServedInTexMex.Get();
  Blend(kLime);
  Tap(Supply("GlassChunk_", ApplianceRow(K::glassesRow)));
  ASSERT_FALSE(Kitchen().glass[0]->GetComponent<PlateDetails>()->isEmpty) << "no cup was set out";
  Drag(Jug(kLime), Place(0));
  EXPECT_TRUE(Cup(0).isjuicefilled);
  EXPECT_EQ(Cup(0).productID, kFirstProduct) << "lime and matcha alone";
  EXPECT_FALSE(JuiceWaits(kLime)) << "the poured jug is free again";
  EXPECT_TRUE(Blenders().isjuiceMakersReady[kLime]);

  const int juicePrice = Cup(0).productPrice, juiceXP = Cup(0).XP;
  SteamHeld(1);
  Drag(Portion(0), Place(0));
  EXPECT_FALSE(Steamer().PortionShown(0)) << "the portion went into the cup";
  EXPECT_EQ(Cup(0).productPrice, juicePrice) << "boba adds nothing to the price";
  EXPECT_EQ(Cup(0).XP, juiceXP) << "nor to the experience";
  Drag(Supply("WhippedCream_", IngredientRow(K::whippedCreamRow)), Place(0));
  EXPECT_EQ(Cup(0).productID, kLimeBobaCream);
  const int teaPrice = Cup(0).productPrice;
  EXPECT_GT(teaPrice, juicePrice) << "the cream has its price";

  platform::Node* customer = WaitingCustomer();
  ASSERT_TRUE(customer);
  Drag(Place(0) + "/Item", customer->Path());
  auto& record = *CustomerHandler::instance()->customerDetails[0];
  EXPECT_TRUE(record.isServed);
  EXPECT_EQ(record.billAmount, teaPrice);
  EXPECT_EQ(record.tipAmount, 4) << "a tea served at once is tipped";
  EXPECT_EQ(Global::NoOfBubbleTeaServed.Get(), served + 1);
  EXPECT_EQ(Global::NoOfCustomersServedInTexMex.Get(), texMex) << "another street's count is its own";
  EXPECT_EQ(Cup(0).productID, -1);
  EXPECT_TRUE(Kitchen().glass[0]->GetComponent<PlateDetails>()->isEmpty);
}

// On an early level most flavours are still locked: their padlocks show, and
// the shop around them keeps its colours, however long the level runs.
TEST_F(BubbleTeaPlayTest, TheLockedFlavoursLeaveTheRestOfTheShopInItsColours) {
  PlayLevel(3, "480");
  platform::Node* customer = WaitingCustomer();
  ASSERT_TRUE(customer);
  driver.Wait(2);
  const platform::Node* steamer = driver.Find("BobaSteamer");
  ASSERT_TRUE(steamer);
  for (const platform::Node* node : {static_cast<const platform::Node*>(customer), steamer}) {
    for (const platform::SpriteRenderer* r :
         const_cast<platform::Node*>(node)->GetComponentsInChildren<platform::SpriteRenderer>(false)) {
      if (r->node().Path().find("WaitingBar") != std::string::npos) continue;  // the patience bar has its colour
      EXPECT_GT(r->color.r + r->color.g + r->color.b, 2.9f) << r->node().Path() << " is dimmed";
    }
  }
}

// One flavour to a cup and each topping once, in any order: cream may go in
// before the juice. A jug that is refused goes home full, and the cup it
// missed keeps what it had.
TEST_F(BubbleTeaPlayTest, ACupTakesOneJuiceAndEachToppingOnceInAnyOrder) {
  PlayLevel(3, "476");
  Tap(Supply("GlassChunk_", ApplianceRow(K::glassesRow)));
  Drag(Supply("WhippedCream_", IngredientRow(K::whippedCreamRow)), Place(0));
  EXPECT_EQ(Cup(0).ingredientIDs, (std::vector<int>{kWhippedCream})) << "cream refused by a cup with no juice yet";
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_TRUE(Kitchen().whipperedcreamSpoonOnIcecream->ActiveSelf()) << "the spoon is back on its pot";
  Drag(Supply("WhippedCream_", IngredientRow(K::whippedCreamRow)), Place(0));
  EXPECT_EQ(Cup(0).ingredientIDs, (std::vector<int>{kWhippedCream})) << "cream twice";

  Blend(kLime);
  Blend(kTaro);
  Drag(Jug(kLime), Place(0));
  Drag(Jug(kTaro), Place(0));
  EXPECT_EQ(Cup(0).ingredientIDs, (std::vector<int>{kWhippedCream, kLimeMatcha}));
  EXPECT_TRUE(JuiceWaits(kTaro)) << "the refused jug is back, still full";
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_TRUE(Cup(0).isjuicefilled);
  EXPECT_EQ(Cup(0).productID, 477);
}

// A jug let go over nothing glides home; caught again on its way and let go
// over a cup, it is still one jug with one juice: a cup that holds another
// flavour refuses it, and an empty cup takes it at most once.
TEST_F(BubbleTeaPlayTest, AJugCaughtOnItsWayHomeIsStillOneJugWithOneJuice) {
  PlayLevel(3, "476");
  Tap(Supply("GlassChunk_", ApplianceRow(K::glassesRow)));
  Tap(Supply("GlassChunk_", ApplianceRow(K::glassesRow)));
  Blend(kTaro);
  Drag(Jug(kTaro), Place(0));
  ASSERT_EQ(Cup(0).ingredientIDs, (std::vector<int>{kTaroLavender}));
  Blend(kLime);
  // Let go over nothing, then caught a few frames into the glide and let go over a cup.
  auto catchOnItsWay = [&](int place) {
    DragToPoint(Jug(kLime), {640, 130});
    driver.Frames(3);
    platform::Node* held = Kitchen().selectedObject.Get();
    ASSERT_TRUE(held) << "the jug went home at once";
    const glm::vec2 at = platform::Camera::Main()->WorldToScreenPoint(held->Position());
    std::string error;
    const auto cup = driver.Centre(Place(place), &error);
    ASSERT_TRUE(cup) << error;
    DragPoints(at, *cup + glm::vec2{0, Kitchen().offsetY});
    driver.Wait(1.5);
    EXPECT_FALSE(Kitchen().Holding());
  };
  catchOnItsWay(0);
  EXPECT_EQ(Cup(0).ingredientIDs, (std::vector<int>{kTaroLavender})) << "a cup with two flavours";
  EXPECT_TRUE(JuiceWaits(kLime)) << "the refused jug is home and full";
  catchOnItsWay(1);
  const bool poured = Cup(1).Holds(kLimeMatcha);
  EXPECT_NE(poured, JuiceWaits(kLime)) << "the juice is in the cup or in its jug, never both nor neither";
  EXPECT_LE(Cup(1).ingredientIDs.size(), 1u);
}

TEST_F(BubbleTeaPlayTest, MerchandiseAndAPretzelAreHandedOverWholeForTheLargerTip) {
  Global::BubbleTeaBalloonUnlock.Set(1);
  Global::BubbleTeaPretzelUnlock.Set(1);
  PlayLevel(3, "524");
  // The oven bakes a batch; a pretzel let go over nothing goes back to its slot.
  PretzelOvenMaker& oven = *PretzelOvenMaker::instance();
  Tap("Pretzel Oven Maker");
  for (int frame = 0; frame < 60 * 60 && oven.ReadyPretzels() == 0; ++frame) driver.Frames(1);
  ASSERT_GT(oven.ReadyPretzels(), 0);
  const int ready = oven.ReadyPretzels();
  DragToPoint(oven.pretzel[0]->Child(0)->Path(), {640, 130});
  driver.Wait(1.5);
  EXPECT_FALSE(Kitchen().Holding());
  EXPECT_EQ(oven.ReadyPretzels(), ready);
  // Thrown away, it costs its price and frees its slot (the wallet holds more than a pretzel's price).
  GameManager::coinsCollected = 1000;
  const int price = oven.pretzel[0]->Child(0)->GetComponent<ProductDetails>()->price;
  Drag(oven.pretzel[0]->Child(0)->Path(), "DustBin");
  driver.Frames(2);
  EXPECT_EQ(GameManager::coinsCollected, 1000 - price);
  EXPECT_EQ(oven.ReadyPretzels(), ready - 1);

  // The balloon is handed over whole, and its stand stays; another street's count is left alone.
  const int asian = Global::NoOfCustomersServedInAsiaStreat.Get();
  platform::Node* customer = WaitingCustomer();
  ASSERT_TRUE(customer);
  const std::string balloon = Supply("Baloon_", ProductRow(K::balloonRow));
  Drag(balloon, customer->Path());
  auto& record = *CustomerHandler::instance()->customerDetails[0];
  EXPECT_TRUE(record.isServed);
  EXPECT_EQ(record.tipAmount, 10);
  EXPECT_TRUE(driver.Find(balloon)) << "the stand stays on the counter";
  EXPECT_EQ(Global::NoOfCustomersServedInAsiaStreat.Get(), asian);
}

// Each thing the hand can hold here has its price in the bin, and what it
// came from takes it back: an empty cup costs a cup, a portion three coins.
TEST_F(BubbleTeaPlayTest, TheBinChargesEachHeldThingItsPrice) {
  PlayLevel(3, "476");
  struct Throw {
    std::string what;
    int price;
  };
  Tap(Supply("GlassChunk_", ApplianceRow(K::glassesRow)));
  SteamHeld(1);
  const Throw throws[] = {
      {Place(0), BubbleTeaPlateRules::EmptyCupPrice()},
      {Portion(0), 3},
  };
  for (const Throw& t : throws) {
    GameManager::coinsCollected = 100;
    Drag(t.what, "DustBin");
    driver.Frames(2);
    EXPECT_EQ(GameManager::coinsCollected, 100 - t.price) << t.what;
    EXPECT_FALSE(Kitchen().Holding()) << t.what;
  }
  EXPECT_TRUE(Kitchen().glass[0]->GetComponent<PlateDetails>()->isEmpty) << "the thrown cup left its place";
  EXPECT_EQ(Steamer().PortionsShown(), 0);
}

// A cup set out and the fortune cookies, lifted and let go over nothing, go
// home and settle with their own sounds; a jug goes home quietly.
TEST_F(BubbleTeaPlayTest, ACupAndTheCookiesSentBackSettleWithTheirOwnSounds) {
  Global::BubbleTeaFortuneCookiesUnlock.Set(1);
  Global::BubbleTeaFortuneCookiesCount.Set(8);
  PlayLevel(3, "480");
  Blend(kLime);
  Tap(Supply("GlassChunk_", ApplianceRow(K::glassesRow)));
  ASSERT_FALSE(Kitchen().glass[0]->GetComponent<PlateDetails>()->isEmpty) << "no cup was set out";
  HeardSounds sounds;
  struct Case {
    std::string from;
    int putDown, appetizer, pick;  // times SFX_PLATE_PUT_DOWN, SFX_SELECT_APPETIZER and SFX_PICK1 are heard
  };
  const Case cases[] = {
      {Place(0) + "/Item", 1, 0, 0},
      {"SpecialItem Parent", 0, 1, 1},  // back onto the stand with the light pick first
      {Jug(kLime), 0, 0, 0},
  };
  for (const Case& c : cases) {
    LetGoOverNothing(c.from, [&] {
      ASSERT_TRUE(Kitchen().Holding()) << c.from;
      sounds.Forget();
    });
    EXPECT_FALSE(Kitchen().Holding()) << c.from;
    EXPECT_EQ(sounds.Count(SoundState::SFX_PLATE_PUT_DOWN), c.putDown) << c.from;
    EXPECT_EQ(sounds.Count(SoundState::SFX_SELECT_APPETIZER), c.appetizer) << c.from;
    EXPECT_EQ(sounds.Count(SoundState::SFX_PICK1), c.pick) << c.from;
  }
  EXPECT_FALSE(Kitchen().glass[0]->GetComponent<PlateDetails>()->isEmpty) << "the cup went back to its place";
  EXPECT_TRUE(JuiceWaits(kLime)) << "the jug went back to its blender";
}

// With the fortune cookies all gone, the refill plus shows over the empty cookie
// stand, and the first blender's jug beside the steamer still takes a touch.
TEST_F(BubbleTeaPlayTest, TheRefillPlusSitsOnTheEmptyCookieStandAndLeavesTheJugsInReach) {
  Global::BubbleTeaFortuneCookiesUnlock.Set(1);
  Global::BubbleTeaFortuneCookiesCount.Set(0);
  PlayLevel(3, "476");
  std::string error;
  ASSERT_TRUE(driver.Until("RefillSpecialItem2", 2, &error)) << error;
  driver.Frames(2);
  const auto plus = driver.Centre("RefillSpecialItem2", &error);
  const auto stand = driver.Centre("SpecialItem Parent", &error);
  ASSERT_TRUE(plus && stand) << error;
  EXPECT_NEAR(plus->x, stand->x, 10) << "the plus is not over the cookie stand";

  Tap(Supply("GlassChunk_", ApplianceRow(K::glassesRow)));
  Blend(kLime);
  Drag(Jug(kLime), Place(0));
  EXPECT_EQ(Cup(0).ingredientIDs, (std::vector<int>{kLimeMatcha})) << "the lime jug did not pour";
}

}  // namespace
}  // namespace kalvette::testing
