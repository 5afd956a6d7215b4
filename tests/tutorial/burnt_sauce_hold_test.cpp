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
  void TapTray() {
    std::string error;
    const auto tray = driver.Centre("Ingredient1_Raw0", &error);
    ASSERT_TRUE(tray) << error;
    driver.TouchAt(*tray, true);
    driver.TouchAt(*tray, false);
  }
};

TEST_F(BurntSauceHold, NoSecondSauceBurnsWhileTheFirstIsShown) {
  for (const Stored<Flag>* lesson :
       {&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isGarlicBreadOnBoardingDone,
        &Global::isCollectAllCoinsOnBoardingDone, &Global::isWhitePastaOnBoardingDone,
        &Global::isBasilUnlockedOnBoardingDone, &Global::isCheeseUnlockedOnBoardingDone,
        &Global::isOlivesUnlockedOnBoardingDone, &Global::isCheeseCakeOnBoardingDone,
        &Global::isBruschettaOnBoardingDone, &Global::isPeachTeaOnBoardingDone}) {
    lesson->Set(true);
  }
  // One customer who comes long after the sauces have burnt.
  OpenLevel("City1", 8, {{"0", "1", "90", "300", "5"}});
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

}  // namespace
}  // namespace kalvette::testing
