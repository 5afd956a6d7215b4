// A topping bought for the pasta kitchen is announced at the start of the next
// level: the player hears of the cheese before the first order that wants it.

#include <gtest/gtest.h>

#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_step_ids.h"
#include "kitchens/street_play_fixture.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"

namespace kalvette::testing {
namespace {

class PastaUnlockAnnouncements : public StreetPlayTest {};

TEST_F(PastaUnlockAnnouncements, BoughtCheeseIsAnnouncedAtTheNextLevelsStart) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  SetFlags({&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isWhitePastaOnBoardingDone,
            &Global::isBasilUnlockedOnBoardingDone});
  ASSERT_TRUE(UpgradeManager::BuyKitchenUpgrade(Global::KitchenUpgradeKind::kIngredient, 0, KitchenManager::cheeseRow));
  OpenLevel("City1", 11, {{"0", "1", "90", "0", "1"}});
  driver.Wait(3);
  const OnBoarding& guide = *OnBoarding::Instance();
  EXPECT_TRUE(guide.onBoardingPlaying);
  EXPECT_EQ(guide.currentBoardingID, cheeseUnlocked);
}

// Basil comes with the level that first has it on the menu: that level opens with its lesson.
TEST_F(PastaUnlockAnnouncements, BasilIsAnnouncedAtTheFirstLevelWithIt) {
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  SetFlags({&Global::isPastaOnBoardingDone, &Global::isCoffeeOnBoardingDone, &Global::isWhitePastaOnBoardingDone});
  OpenLevel("City1", 8, {{"0", "1", "90", "0", "0"}});
  driver.Wait(3);
  const OnBoarding& guide = *OnBoarding::Instance();
  EXPECT_TRUE(Global::isBasilUnlocked.Get());
  EXPECT_TRUE(guide.onBoardingPlaying);
  EXPECT_EQ(guide.currentBoardingID, basilIntro);
}

}  // namespace
}  // namespace kalvette::testing
