// The ice cream parlour's automatic candy-floss maker on the kitchen upgrade
// screen, by touches: offered once the first levels are starred, bought for
// gems and switched in the candy-floss maker's place.

#include <gtest/gtest.h>

#include "kitchens/icecream/icecream_product_ids.h"
#include "kitchens/icecream/icecream_street.h"
#include "state/analytics_context.h"
#include "state/stored_cookers.h"
#include "state/stored_counters.h"
#include "upgrades/upgrade_fixture.h"
#include "upgrades/upgrade_menu_state.h"

namespace kalvette::testing {
namespace {

class IcecreamCookerOfferTest : public UpgradeTest {};

// The offer opens on the street's 28th starred level in a row, costs 30 gems,
// and while the cooker is on the candy-floss maker's card gives way to it.
TEST_F(IcecreamCookerOfferTest, TheAutomaticCandyFlossMakerIsOfferedBoughtAndSwitched) {
  constexpr int kCity = IcecreamStreet::kCity;
  Global::cityID = kCity;
  // A seasoned player, so that the cooker's experience brings no level-up screen over the card.
  PlayerExperience::SetPL(90);
  PlayerExperience::SetPX(0);
  const auto first = static_cast<std::size_t>(kCity * Global::totalLevelsPerCity[kCity]);
  for (std::size_t i = 0; i < 27; ++i) Global::starsAchievedPerLevel[first + i] = 1;
  Open(StateID::UpgradeMenuState);
  EXPECT_FALSE(Global::isAutoCookerUnlockedForIceCream.Get()) << "27 starred levels opened the offer";
  EXPECT_FALSE(Visible("CookerCard"));

  Global::starsAchievedPerLevel[first + 27] = 2;
  Wallet(0, 29);
  Menu().changeState(StateID::LevelSelectionState, false);
  Open(StateID::UpgradeMenuState);
  EXPECT_TRUE(Global::isAutoCookerUnlockedForIceCream.Get());
  ASSERT_TRUE(Visible("CookerPopup/Window"));
  Tap("CookerPopup/Window/Content/BuyButton");
  EXPECT_FALSE(Global::isAutoCookerPurchasedForIceCream.Get());
  EXPECT_TRUE(PopupSays("notEnoughGems"));
  EXPECT_EQ(Global::ctaSource, "AutoCookerIceCream_");
  MainMenuState::instance()->DisableTextPopUp();

  Wallet(0, 30);
  driver.Wait(0.5);
  Tap("CookerPopup/Window/Content/BuyButton");
  EXPECT_TRUE(Global::isAutoCookerPurchasedForIceCream.Get());
  EXPECT_TRUE(Global::isAutoCookerEnabledForIceCream.Get());
  EXPECT_EQ(Global::upgradeName, "Loc10_AutoCooker");
  EXPECT_EQ(Global::totalGemsSpent.Get(), 30);
  driver.Wait(1.5);
  ASSERT_EQ(Current(), StateID::UpgradeMenuState);
  Tap("UpgradeTab0");
  const std::string maker = "UpgCard_A" + std::to_string(icecream::flossMakerRow);
  EXPECT_FALSE(Visible(maker)) << "the candy-floss maker's card shows beside the cooker that replaces it";
  EXPECT_TRUE(Visible("UpgCard_A" + std::to_string(icecream::makersRow)));
  Tap("CookerCard/ToggleButton");
  EXPECT_FALSE(Global::isAutoCookerEnabledForIceCream.Get());
  EXPECT_TRUE(Visible(maker));
}

}  // namespace
}  // namespace kalvette::testing
