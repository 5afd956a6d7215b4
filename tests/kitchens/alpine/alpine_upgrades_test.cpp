// The Alpine street on the kitchen upgrade screen, by touches: the black
// forest cake's empty stand is filled again for the gems of its level, and
// the automatic cooker is offered once the first levels are starred, bought
// and switched in the sausage maker's place.

#include <gtest/gtest.h>

#include "kitchens/alpine/alpine_rows.h"
#include "state/analytics_context.h"
#include "state/stored_cookers.h"
#include "state/stored_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"
#include "upgrades/street_cooker_fixture.h"
#include "upgrades/upgrade_menu_state.h"

namespace kalvette::testing {
namespace {

class AlpineUpgradeTest : public StreetCookerTest {};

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

// The offer opens on the street's 28th starred level in a row, costs 30 gems,
// and while the cooker is on the sausage maker's card gives way to it.
TEST_F(AlpineUpgradeTest, TheAutomaticCookerIsOfferedBoughtAndSwitched) {
  WalkTheCookerOffer({.city = alpine::kCity,
                      .run = 28,
                      .gems = 30,
                      .unlocked = Global::isAutoCookerUnlockedForAlpine,
                      .purchased = Global::isAutoCookerPurchasedForAlpine,
                      .enabled = Global::isAutoCookerEnabledForAlpine,
                      .ctaSource = "AutoCookerAlpine_",
                      .reportName = "Loc13_AutoCooker",
                      .replacedRow = alpine::kSausageMaker,
                      .keptRow = alpine::kBratwurstPans,
                      .replacedName = "sausage maker"});
}

}  // namespace
}  // namespace kalvette::testing
