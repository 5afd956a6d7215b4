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

// The offer opens on the street's 28th starred level in a row, costs 30 gems,
// and while the cooker is on the sausage maker's card gives way to it.
TEST_F(AlpineUpgradeTest, TheAutomaticCookerIsOfferedBoughtAndSwitched) {
  Global::cityID = alpine::kCity;
  // A seasoned player, so that the cooker's experience brings no level-up screen over the card.
  PlayerExperience::SetPL(90);
  PlayerExperience::SetPX(0);
  const auto first = static_cast<std::size_t>(alpine::kCity * Global::totalLevelsPerCity[alpine::kCity]);
  for (std::size_t i = 0; i < 27; ++i) Global::starsAchievedPerLevel[first + i] = 1;
  Open(StateID::UpgradeMenuState);
  EXPECT_FALSE(Global::isAutoCookerUnlockedForAlpine.Get()) << "27 starred levels opened the offer";
  EXPECT_FALSE(Visible("CookerCard"));

  Global::starsAchievedPerLevel[first + 27] = 2;
  Wallet(0, 29);
  Menu().changeState(StateID::LevelSelectionState, false);
  Open(StateID::UpgradeMenuState);
  EXPECT_TRUE(Global::isAutoCookerUnlockedForAlpine.Get());
  ASSERT_TRUE(Visible("CookerPopup/Window"));
  Tap("CookerPopup/Window/Content/BuyButton");
  EXPECT_FALSE(Global::isAutoCookerPurchasedForAlpine.Get());
  EXPECT_TRUE(PopupSays("notEnoughGems"));
  EXPECT_EQ(Global::ctaSource, "AutoCookerAlpine_");
  MainMenuState::instance()->DisableTextPopUp();

  Wallet(0, 30);
  driver.Wait(0.5);
  Tap("CookerPopup/Window/Content/BuyButton");
  EXPECT_TRUE(Global::isAutoCookerPurchasedForAlpine.Get());
  EXPECT_TRUE(Global::isAutoCookerEnabledForAlpine.Get());
  EXPECT_EQ(Global::upgradeName, "Loc13_AutoCooker");
  EXPECT_EQ(Global::totalGemsSpent.Get(), 30);
  driver.Wait(1.5);
  ASSERT_EQ(Current(), StateID::UpgradeMenuState);
  Tap("UpgradeTab0");
  const std::string maker = "UpgCard_A" + std::to_string(alpine::kSausageMaker);
  EXPECT_FALSE(Visible(maker)) << "the sausage maker's card shows beside the cooker that replaces it";
  EXPECT_TRUE(Visible("UpgCard_A" + std::to_string(alpine::kBratwurstPans)));
  Tap("CookerCard/ToggleButton");
  EXPECT_FALSE(Global::isAutoCookerEnabledForAlpine.Get());
  EXPECT_TRUE(Visible(maker));
}

}  // namespace
}  // namespace kalvette::testing
