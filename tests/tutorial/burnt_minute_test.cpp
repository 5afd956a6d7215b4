// The forgotten-pan achievement counts the minute a burnt sauce is left on
// the stove while the kitchen is played, not the time the result screen is
// read after the level has ended.

#include <gtest/gtest.h>

#include <string>

#include "kitchens/street_play_fixture.h"
#include "level/game_manager.h"
#include "level/level_result_state.h"
#include "platform/world.h"
#include "shell/menu_system.h"
#include "startup/level_data.h"
#include "state/global_tables.h"
#include "state/stored_guides.h"

namespace kalvette::testing {
namespace {

class BurntMinute : public StreetPlayTest {
 protected:
  void SetUp() override {
    StreetPlayTest::SetUp();
    SetFlags({&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isGarlicBreadOnBoardingDone,
              &Global::isCollectAllCoinsOnBoardingDone, &Global::isBurnedPastaOnBoardingDone});
    Global::leaveBurntMealMoreThanAMinute = false;
  }
  void TearDown() override {
    Global::leaveBurntMealMoreThanAMinute = false;
    StreetPlayTest::TearDown();
  }
  // A sauce started and left until it has been burnt `burnt` seconds.
  void BurnASauce(double burnt) {
    Tap("Ingredient1_Raw0");
    driver.Wait(7.4 + Global::dishBurnTime + burnt);
  }
  // The one customer's coffee served: the last customer, so the level ends.
  void ServeTheCoffee() {
    platform::Node* customer = Customer();
    ASSERT_TRUE(customer) << "nobody came to the counter";
    Drag("Main Beverage", customer->name);
  }
};

TEST_F(BurntMinute, OnlyTheKitchensOwnTimeCounts) {
  OpenLevel("City1", 3, {{"0", "1", "90", "0", "4"}});
  BurnASauce(15);
  ServeTheCoffee();
  driver.Wait(5);
  ASSERT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::LevelResultState);
  driver.Wait(30);  // the player reads the result, the pan still burnt behind it
  EXPECT_FALSE(Global::leaveBurntMealMoreThanAMinute) << "the result screen's time counted as left on the pan";
  Tap("Result_Next");  // on to the kitchen's upgrades, in the street's own scene
  driver.Wait(40);
  EXPECT_FALSE(Global::leaveBurntMealMoreThanAMinute) << "the time after the level counted as left on the pan";
}

// A won level whose way on is the truck: the burnt pot left on the stove stays
// behind the result and the truck's screen, where time runs and things are bought.
TEST_F(BurntMinute, TheTruckVisitAfterTheLevelIsNotLeftOnThePan) {
  SetFlags({&Global::isUpgradeScreenOnBoardingDone, &Global::isWhitePastaOnBoardingDone,
            &Global::isExteriorUpgradeOnBoardingDone});
  OpenLevel("City1", 5, {{"0", "1", "90", "0", "4"}});
  LevelData::levelTarget = {1, 2, 3};  // the one coffee wins it
  BurnASauce(15);
  ServeTheCoffee();
  driver.Wait(5);
  ASSERT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::LevelResultState);
  ASSERT_EQ(platform::Time::timeScale(), 1) << "the result holds time still: nothing to show here";
  Tap("Result_Next");
  ASSERT_EQ(MenuSystem::instance()->CurrentStateID(), StateID::ExteriorUpgradeState);
  GameManager::SetTC(320);
  GameManager::SetTG(2);
  Tap("ExtCard_1");
  Tap("ExtCard_1/Detail/BuyButton");  // the awning, finished at once with gems
  driver.Wait(0.5);
  Tap("ExtCard_1/Detail/Install/FinishButton");
  ASSERT_EQ(GameManager::TC() + GameManager::TG(), 0) << "the awning was not bought";
  driver.Wait(60);
  EXPECT_FALSE(Global::leaveBurntMealMoreThanAMinute) << "the truck's minute counted as left on the pan";
}

TEST_F(BurntMinute, AMinuteLeftInPlayCounts) {
  OpenLevel("City1", 3, {{"0", "1", "90", "200", "4"}});
  BurnASauce(62);
  EXPECT_TRUE(Global::leaveBurntMealMoreThanAMinute);
}

}  // namespace
}  // namespace kalvette::testing
