// Taps in quick succession on the pasta kitchen, as a busy player makes them:
// each tap on the pasta tray fills the next free plate, and a tap just after
// picking up a coin pile still counts; a tap on a sauce still cooking answers
// on the pan's dial.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "appliances/frying_pan_details.h"
#include "customers/customer_spawn_handler.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/street_play_fixture.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/stored_guides.h"

namespace kalvette::testing {
namespace {

class PastaQuickTaps : public StreetPlayTest {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    Global::isPastaOnBoardingDone.Set(true);
    Global::isCoffeeOnBoardingDone.Set(true);
  }
  KitchenManager& Kitchen() { return *KitchenManager::instance(); }
  int PlatesWithPasta() {
    int n = 0;
    for (const auto& plate : Kitchen().slab)
      if (!plate->Child(0)->GetComponent<ProductManager>()->ingredientIDs.empty()) ++n;
    return n;
  }
  // A press and a release on the next frame, then `frames` more frames.
  void QuickTap(const std::string& node, int frames) {
    std::string error;
    ASSERT_TRUE(driver.TapAtOnce(node, &error)) << error;
    driver.Frames(frames);
  }
};

// Three plates on the red row (its level bought twice), three taps a tenth of a second apart.
TEST_F(PastaQuickTaps, EachTapOnThePastaFillsAPlate) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(
        UpgradeManager::BuyKitchenUpgrade(Global::KitchenUpgradeKind::kAppliance, 0, KitchenManager::redPlates));
  OpenLevel("City1", 3, {{"0", "1", "90", "0", "0"}});
  const std::string pasta = Kitchen().Tray(KitchenManager::redPasta);
  for (int tap = 1; tap <= 3; ++tap) {
    QuickTap(pasta, 6);
    EXPECT_EQ(PlatesWithPasta(), tap) << "tap " << tap;
  }
  QuickTap(pasta, 6);
  EXPECT_EQ(PlatesWithPasta(), 3) << "a fourth tap with every plate full";
}

TEST_F(PastaQuickTaps, ATapJustAfterACoinPileCounts) {
  OpenLevel("City1", 3, {{"0", "1", "90", "0", "0"}, {"1", "1", "90", "0", "0"}});
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  Tap(Kitchen().Tray(KitchenManager::redPasta));
  Tap("Ingredient1_Raw0");
  driver.Wait(8);
  Drag(Kitchen().CookedRed(), "Plate0");
  Drag("Plate0", customer->name);
  platform::Node* pile = nullptr;
  for (int frame = 0; frame < 5 * 60 && !pile; ++frame) {
    for (const auto& p : CustomerSpawnHandler::instance()->coinObj)
      if (p->ActiveSelf()) pile = p.Get();
    driver.Frames(1);
  }
  ASSERT_TRUE(pile) << "no coins were left on the counter";
  ASSERT_EQ(PlatesWithPasta(), 0);
  QuickTap(pile->Path(), 6);
  EXPECT_FALSE(pile->ActiveSelf()) << "the pile was not picked up";
  QuickTap(Kitchen().Tray(KitchenManager::redPasta), 6);
  EXPECT_EQ(PlatesWithPasta(), 1) << "the tap a tenth of a second after the coins was lost";
}

// The sauce cannot be lifted before it is done; the touch must not look lost.
TEST_F(PastaQuickTaps, ATapOnASauceStillCookingSwellsItsDialAndLiftsNothing) {
  OpenLevel("City1", 3, {{"0", "1", "90", "0", "0"}});
  Tap("Ingredient1_Raw0");
  platform::Node& pan = *Kitchen().fryingPan[0];
  ASSERT_TRUE(pan.GetComponent<FryingPanDetails>()->init) << "the sauce is not cooking";
  platform::Node& sauce = *pan.Child(0);
  platform::Node& dial = *pan.Find("Timer");
  const float rest = dial.LocalScale().x;
  float largest = rest;
  std::string error;
  ASSERT_TRUE(driver.TapAtOnce(sauce.Path(), &error)) << error;
  for (int frame = 0; frame < 30; ++frame) {
    driver.Frames(1);
    largest = std::max(largest, dial.LocalScale().x);
  }
  EXPECT_GT(largest, rest * 1.3f) << "the dial did not answer the touch";
  EXPECT_FLOAT_EQ(dial.LocalScale().x, rest) << "the dial stayed swollen";
  EXPECT_FALSE(Kitchen().Holding()) << "a raw sauce was lifted";
  EXPECT_TRUE(pan.GetComponent<FryingPanDetails>()->init) << "the touch changed the cooking";
}

// A dish let go over nothing slides home; the next drag, begun while it is on
// its way, is the player's and lands where it was meant.
TEST_F(PastaQuickTaps, ADragBegunWhileARefusedDishSlidesHomeLands) {
  OpenLevel("City1", 3, {{"0", "1", "90", "0", "0"}});
  Tap(Kitchen().Tray(KitchenManager::redPasta));
  Tap("Ingredient1_Raw0");
  driver.Wait(8);
  ASSERT_TRUE(driver.Find(Kitchen().CookedRed())) << "the sauce is not ready";
  DragToPoint("Plate0", {640, 130});
  ASSERT_TRUE(Kitchen().Holding()) << "the dish did not slide home";
  Drag(Kitchen().CookedRed(), "Plate0");
  EXPECT_FALSE(Kitchen().Holding());
  const auto& on = Kitchen().slab[0]->Child(0)->GetComponent<ProductManager>()->ingredientIDs;
  EXPECT_EQ(std::count(on.begin(), on.end(), 1), 1) << "the sauce dragged during the slide was lost";
  EXPECT_TRUE(Kitchen().slab[0]->Child(0)->ActiveSelf()) << "the dish that slid home is not shown";
}

}  // namespace
}  // namespace kalvette::testing
