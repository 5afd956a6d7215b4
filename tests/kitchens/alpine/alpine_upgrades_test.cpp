// The Alpine street on the kitchen upgrade screen, by touches: the black
// forest cake's empty stand is filled again for the gems of its level.

#include <gtest/gtest.h>

#include "kitchens/alpine/alpine_rows.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/upgrade_fixture.h"
#include "upgrades/upgrade_menu_state.h"

namespace kalvette::testing {
namespace {

class AlpineUpgradeTest : public UpgradeTest {};

TEST_F(AlpineUpgradeTest, TheEmptyCakeStandIsRefilledForGems) {
  Global::cityID = alpine::kCity;
  Global::AlpineBlackForestCakeUnlocked.Set(1);
  Global::AlpineBlackForestCakeCount.Set(2);
  Wallet(0, 5);
  Open(StateID::UpgradeMenuState);
  Tap("UpgradeTab1");
  const std::string refill = "UpgCard_P" + std::to_string(alpine::kCakeRow) + "/RefillButton";
  EXPECT_EQ(driver.Find(refill), nullptr) << "a stand with cake left offers a refill";

  Global::AlpineBlackForestCakeCount.Set(0);
  Open(StateID::UpgradeMenuState);
  Tap("UpgradeTab1");
  Tap(refill);
  EXPECT_EQ(Global::AlpineBlackForestCakeCount.Get(), 8);
  EXPECT_EQ(GameManager::TG(), 4) << "the refill at level 0 costs one gem";
  EXPECT_EQ(driver.Pref("refilledOnceBlackForestCake"), "1");
  EXPECT_EQ(driver.Find(refill), nullptr);
}

}  // namespace
}  // namespace kalvette::testing
