// The burnt-sauce lesson holds the kitchen while it shows: a second sauce,
// cooked a moment after the first, does not burn under it, and the sauce tray
// starts no new pan, however long the player looks.

#include <gtest/gtest.h>

#include <string>

#include "appliances/frying_pan_details.h"
#include "customers/customer_handler.h"
#include "kitchen/product_manager.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/street_play_fixture.h"
#include "platform/input.h"
#include "platform/world.h"
#include "startup/level_data.h"
#include "state/global_tables.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_ids.h"

namespace kalvette::testing {
namespace {

class BurntSauceHold : public StreetPlayTest {
 protected:
  int BurntPans() {
    int burnt = 0;
    for (FryingPanDetails* pan : platform::FindObjectsOfType<FryingPanDetails>())
      if (pan->isItemBurnt) ++burnt;
    return burnt;
  }
  // Level 8 with every other lesson learnt and, unless told, one customer who comes long after the sauces
  // have burnt.
  void OpenQuietLevel(std::vector<LevelData::CustomerRow> customers = {{"0", "1", "90", "300", "5"}}) {
    for (const Stored<Flag>* lesson :
         {&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isGarlicBreadOnBoardingDone,
          &Global::isCollectAllCoinsOnBoardingDone, &Global::isWhitePastaOnBoardingDone,
          &Global::isBasilUnlockedOnBoardingDone, &Global::isCheeseUnlockedOnBoardingDone,
          &Global::isOlivesUnlockedOnBoardingDone, &Global::isCheeseCakeOnBoardingDone,
          &Global::isBruschettaOnBoardingDone, &Global::isPeachTeaOnBoardingDone}) {
      lesson->Set(true);
    }
    OpenLevel("City1", 8, std::move(customers));
  }
  void TapTray() {
    std::string error;
    const auto tray = driver.Centre("Ingredient1_Raw0", &error);
    ASSERT_TRUE(tray) << error;
    driver.TouchAt(*tray, true);
    driver.TouchAt(*tray, false);
  }
};

TEST_F(BurntSauceHold, NoSecondSauceBurnsWhileTheFirstIsShown) {
  OpenQuietLevel();
  TapTray();
  driver.Frames(1);
  TapTray();  // a second pan, a frame behind the first
  OnBoarding& guide = *OnBoarding::Instance();
  for (int frame = 0; frame < 90 * 60 && guide.currentBoardingID != sauceBurnedMsg; ++frame) driver.Frames(1);
  ASSERT_EQ(guide.currentBoardingID, sauceBurnedMsg) << "no sauce burnt";
  EXPECT_EQ(BurntPans(), 1);
  TapTray();
  driver.Wait(3 * Global::dishBurnTime);
  EXPECT_EQ(BurntPans(), 1) << "a second sauce burnt while the lesson held the player";
  EXPECT_EQ(guide.currentBoardingID, sauceBurnedMsg);
}

// A sauce that burns while the player's finger is down (a dish on its way to a customer) waits for the
// finger to lift before its lesson holds the kitchen.
TEST_F(BurntSauceHold, TheLessonWaitsForTheFingerToLift) {
  OpenQuietLevel();
  TapTray();
  driver.TouchAt({640, 120}, true);  // held over the street while the sauce cooks and burns
  for (int frame = 0; frame < 90 * 60 && BurntPans() == 0; ++frame) driver.Frames(1);
  ASSERT_EQ(BurntPans(), 1) << "no sauce burnt";
  driver.Frames(10);
  OnBoarding& guide = *OnBoarding::Instance();
  EXPECT_NE(guide.currentBoardingID, sauceBurnedMsg) << "the lesson cut into the drag";
  EXPECT_FALSE(guide.onBoardingPlaying);
  driver.TouchAt({640, 120}, false);
  driver.Frames(3);
  EXPECT_EQ(guide.currentBoardingID, sauceBurnedMsg) << "the lesson shows once the finger is up";
  EXPECT_TRUE(guide.disableTimer);
}

// A dish carried to its customer while a second sauce burns is served where the finger lets go, and the
// lesson follows; nothing of the drag is lost to it.
TEST_F(BurntSauceHold, ADishCarriedAsTheSauceBurnsIsServedBeforeTheLesson) {
  OpenQuietLevel({{"0", "1", "90", "0", "0"}});  // one customer at once, for a red pasta
  platform::Node* customer = Customer();
  ASSERT_TRUE(customer) << "nobody came to the counter";
  KitchenManager& kitchen = *KitchenManager::instance();
  Tap(kitchen.Tray(KitchenManager::redPasta));
  TapTray();
  driver.Wait(1);
  TapTray();  // the second pan, a second behind: it burns while the dish is carried
  driver.Wait(7);
  Drag(kitchen.CookedRed(), "Plate0");
  ASSERT_EQ(kitchen.slab[0]->Child(0)->GetComponent<ProductManager>()->productID, 0) << "no dish on the plate";
  std::string error;
  const auto plate = driver.Centre("Plate0", &error);
  const auto over = driver.Centre(customer->Path(), &error);
  ASSERT_TRUE(plate && over) << error;
  const glm::vec2 at = *over + glm::vec2{0, kitchen.offsetY};
  driver.TouchAt(*plate, true);
  for (int i = 1; i <= 12; ++i) {
    platform::Input::FeedPointerMove(*plate + (at - *plate) * (static_cast<float>(i) / 12));
    driver.Frames(1);
  }
  for (int frame = 0; frame < 20 * 60 && BurntPans() == 0; ++frame) driver.Frames(1);
  ASSERT_EQ(BurntPans(), 1) << "no sauce burnt while the dish was carried";
  driver.TouchAt(at, false);
  EXPECT_TRUE(CustomerHandler::instance()->customerDetails[0]->isServed) << "the dish was lost to the lesson";
  driver.Frames(3);
  EXPECT_EQ(OnBoarding::Instance()->currentBoardingID, sauceBurnedMsg) << "the lesson shows once the finger is up";
}

}  // namespace
}  // namespace kalvette::testing
