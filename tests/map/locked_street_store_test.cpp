// A locked street's card answers a moment after its tap. A player who leaves
// the map in that moment (the store door) must not find the street's unlock
// popup over the store, where the next tap, meant for a pack, would buy it.
// One short of coins goes from the popup to the store on purpose: the store
// stands whole over it, and the popup waits behind it for the player's return.

#include "level/game_manager.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "playtest/on_top.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system_nodes.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"

namespace kalvette::testing {
namespace {

class LockedStreetStore : public ShellTest {
 protected:
  static constexpr int kCity = 2;  // the card "City_3"
  void SetUp() override {
    ShellTest::SetUp();
    Global::citiesUnlocked[kCity] = false;
  }
  void TearDown() override {
    Global::citiesUnlocked[kCity] = false;
    ShellTest::TearDown();
  }
  // Every pack of the store's open tab, touched where it shows.
  void TouchEveryPack() {
    for (const char* kind : {"CoinPack", "GemPack"}) {
      for (int slot = 1; slot <= 6; ++slot) {
        std::string error;
        const auto at = driver.Centre(std::string(kind) + std::to_string(slot) + "/Footer/Buy", &error);
        if (!at) continue;
        driver.TouchAt(*at, true);
        driver.Frames(2);
        driver.TouchAt(*at, false);
        driver.Wait(0.3);
      }
    }
  }
};

TEST_F(LockedStreetStore, TheStoreDoorInTheMomentAfterALockedCardsTapDropsItsPopup) {
  // The map's own store button, and the counter over it that opens the store on its tab.
  for (const char* door : {"StoreButton", "Treasury/Coins"}) {
    SCOPED_TRACE(door);
    Start("MainMenu");
    driver.Wait(1.0);
    ASSERT_EQ(Current(), StateID::CitySelectionState);
    PlayerExperience::SetPL(Global::unlockCityExperienceLevel[kCity]);
    const int coins = Global::unlockCityCoinsRequired[kCity] + 1000;
    const int gems = Global::unlockCityGemsRequired[kCity] + 10;
    GameManager::SetTC(coins);
    GameManager::SetTG(gems);

    std::string error;
    ASSERT_TRUE(driver.TapAtOnce("City_3", &error)) << error;
    ASSERT_TRUE(driver.TapAtOnce(door, &error)) << error;
    driver.Wait(0.6);
    ASSERT_EQ(Current(), StateID::StoreMenuState);
    const CitySelectionState& map = *CitySelectionState::instance();
    EXPECT_FALSE(Shown(map.cityUnlockInfoObjects.cityLockedPopUp)) << "not over the store";

    TouchEveryPack();
    EXPECT_FALSE(Global::citiesUnlocked[kCity]);
    EXPECT_EQ(GameManager::TC(), coins);
    EXPECT_EQ(GameManager::TG(), gems);

    // Back on the map, the card still answers its own tap.
    driver.Back();
    driver.Wait(0.6);
    EXPECT_EQ(Current(), StateID::CitySelectionState);
    Tap("City_3");
    driver.Wait(0.5);
    EXPECT_TRUE(Shown(map.cityUnlockInfoObjects.cityLockedPopUp));
    driver.Stop();
    ResetRun();
  }
}

// The unlock popup's "not enough coins" leads to the store: every pack there
// takes its touch, and the popup is back as it was when the store closes, by
// its close button or the back key, so the player can buy the street now.
TEST_F(LockedStreetStore, TheStoreOpenedForWantOfCoinsStandsWholeAndThePopupWaitsBehindIt) {
  // The pizza street: its art ships with the game, so buying it downloads nothing.
  constexpr int kPizza = 1;
  const bool wasUnlocked = Global::citiesUnlocked[kPizza];
  for (const char* way : {"StorePanel/CloseButton", "back key"}) {
    SCOPED_TRACE(way);
    Global::citiesUnlocked[kPizza] = false;
    Start("MainMenu");
    driver.Wait(1.0);
    ASSERT_EQ(Current(), StateID::CitySelectionState);
    PlayerExperience::SetPL(Global::unlockCityExperienceLevel[kPizza]);
    const int price = Global::unlockCityCoinsRequired[kPizza];
    GameManager::SetTC(price - 1);
    GameManager::SetTG(Global::unlockCityGemsRequired[kPizza]);
    Tap("City_2");
    driver.Wait(0.5);
    const CitySelectionState& map = *CitySelectionState::instance();
    ASSERT_TRUE(Shown(map.cityUnlockInfoObjects.cityLockedPopUp));
    const std::string name = map.cityUnlockInfoObjects.cityName->text;
    Tap("CityLockedPopUp/Window/Content/UnlockButton");
    driver.Wait(0.3);
    Tap("StoreOkButton");
    driver.Wait(0.6);
    ASSERT_EQ(Current(), StateID::StoreMenuState);

    for (int slot = 1; slot <= 6; ++slot) {
      const std::string buy = "CoinPack" + std::to_string(slot) + "/Footer/Buy";
      const std::optional<playtest::Shown> pack = playtest::FirstShown(buy);
      ASSERT_TRUE(pack) << buy;
      EXPECT_TRUE(playtest::Reached(*pack)) << buy << " lies under something";
    }
    EXPECT_FALSE(playtest::TopShown("CityLockedPopUp/Window/Content/UnlockButton"))
        << "the unlock popup over the store";

    GameManager::SetTC(price);  // as if a pack had been bought
    if (std::string(way) == "back key") {
      driver.Back();
    } else {
      Tap(way);
    }
    driver.Wait(0.6);
    ASSERT_EQ(Current(), StateID::CitySelectionState);
    ASSERT_TRUE(Shown(map.cityUnlockInfoObjects.cityLockedPopUp));
    EXPECT_EQ(map.cityUnlockInfoObjects.cityName->text, name);
    Tap("CityLockedPopUp/Window/Content/UnlockButton");
    driver.Wait(0.3);
    EXPECT_TRUE(Global::citiesUnlocked[kPizza]);
    EXPECT_EQ(GameManager::TC(), 0);
    driver.Stop();
    ResetRun();
  }
  Global::citiesUnlocked[kPizza] = wasUnlocked;
}

}  // namespace
}  // namespace kalvette::testing
