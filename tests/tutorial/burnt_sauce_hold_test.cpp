// The burnt-sauce lesson holds the kitchen while it shows: a second sauce,
// cooked a moment after the first, does not burn under it, and the sauce tray
// starts no new pan, however long the player looks.

#include <gtest/gtest.h>

#include <string>

#include "appliances/frying_pan_details.h"
#include "kitchens/street_play_fixture.h"
#include "platform/world.h"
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
  // Level 8 with every other lesson learnt and one customer who comes long after the sauces have burnt.
  void OpenQuietLevel() {
    for (const Stored<Flag>* lesson :
         {&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isGarlicBreadOnBoardingDone,
          &Global::isCollectAllCoinsOnBoardingDone, &Global::isWhitePastaOnBoardingDone,
          &Global::isBasilUnlockedOnBoardingDone, &Global::isCheeseUnlockedOnBoardingDone,
          &Global::isOlivesUnlockedOnBoardingDone, &Global::isCheeseCakeOnBoardingDone,
          &Global::isBruschettaOnBoardingDone, &Global::isPeachTeaOnBoardingDone}) {
      lesson->Set(true);
    }
    OpenLevel("City1", 8, {{"0", "1", "90", "300", "5"}});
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

}  // namespace
}  // namespace kalvette::testing
