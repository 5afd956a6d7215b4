#pragma once
// A street's automatic cooker on the kitchen upgrade screen, by touches: the
// offer stays shut one starred level short of its run and opens on it, a
// wallet one gem short buys nothing and names the street's offer to the
// store, the full price buys it and switches it on in place of the row it
// works, and its card's toggle switches it off again.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "state/analytics_context.h"
#include "state/stored.h"
#include "state/stored_counters.h"
#include "upgrades/upgrade_fixture.h"
#include "upgrades/upgrade_menu_state.h"

namespace kalvette::testing {

struct CookerWalk {
  int city;
  int run;   // starred levels in a row that open the offer
  int gems;  // its price
  const Stored<Flag>& unlocked;
  const Stored<Flag>& purchased;
  const Stored<Flag>& enabled;
  std::string ctaSource;     // what a gem shortage names to the store
  std::string reportName;    // the spend report's item name
  int replacedRow;           // the appliance row it works
  int keptRow;               // an appliance row that stays
  std::string replacedName;  // the replaced row's name, for the messages
};

class StreetCookerTest : public UpgradeTest {
 protected:
  void WalkTheCookerOffer(const CookerWalk& w) {
    Global::cityID = w.city;
    // A seasoned player, so that the cooker's experience brings no level-up screen over the card.
    PlayerExperience::SetPL(90);
    PlayerExperience::SetPX(0);
    const auto first = static_cast<std::size_t>(w.city * Global::totalLevelsPerCity[w.city]);
    const auto shortRun = static_cast<std::size_t>(w.run - 1);
    for (std::size_t i = 0; i < shortRun; ++i) Global::starsAchievedPerLevel[first + i] = 1;
    Open(StateID::UpgradeMenuState);
    EXPECT_FALSE(w.unlocked.Get()) << shortRun << " starred levels opened the offer";
    EXPECT_FALSE(Visible("CookerCard"));

    Global::starsAchievedPerLevel[first + shortRun] = 2;
    Wallet(0, w.gems - 1);
    Menu().changeState(StateID::LevelSelectionState, false);
    Open(StateID::UpgradeMenuState);
    EXPECT_TRUE(w.unlocked.Get());
    ASSERT_TRUE(Visible("CookerPopup/Window"));
    Tap("CookerPopup/Window/Content/BuyButton");
    EXPECT_FALSE(w.purchased.Get());
    EXPECT_TRUE(PopupSays("notEnoughGems"));
    EXPECT_EQ(Global::ctaSource, w.ctaSource);
    MainMenuState::instance()->DisableTextPopUp();

    Wallet(0, w.gems);
    driver.Wait(0.5);
    Tap("CookerPopup/Window/Content/BuyButton");
    EXPECT_TRUE(w.purchased.Get());
    EXPECT_TRUE(w.enabled.Get());
    EXPECT_EQ(Global::upgradeName, w.reportName);
    EXPECT_EQ(Global::totalGemsSpent.Get(), w.gems);
    driver.Wait(1.5);
    ASSERT_EQ(Current(), StateID::UpgradeMenuState);
    Tap("UpgradeTab0");
    const std::string replaced = "UpgCard_A" + std::to_string(w.replacedRow);
    EXPECT_FALSE(Visible(replaced)) << "the " << w.replacedName << "'s card shows beside the cooker that replaces it";
    EXPECT_TRUE(Visible("UpgCard_A" + std::to_string(w.keptRow)));
    Tap("CookerCard/ToggleButton");
    EXPECT_FALSE(w.enabled.Get());
    EXPECT_TRUE(Visible(replaced));
  }
};

}  // namespace kalvette::testing
