// The panels beside the level map's board: the "!" on the upgrade buttons and
// the space street's stars toward its goal.

#include "level/game_manager.h"
#include "map/level_selection.h"
#include "shell/menu_fixture.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/run_context.h"
#include "state/stored_guides.h"

namespace kalvette::testing {
namespace {

class LevelMapPanels : public ShellTest {
 protected:
  void TearDown() override {
    Global::starsAchievedPerLevel = {};
    ShellTest::TearDown();
  }
  // With the pasta street's exterior items and the wallet as `before` leaves them on the new profile;
  // the first item (the speakers) costs nothing at its first level.
  LevelSelection& EnterLevelMap(int city, std::function<void(std::vector<InteriorUpgrade>&)> before = {}) {
    driver.Stop();
    ResetRun();
    Global::cityID = city;
    Global::TempCityID.Set(city);
    Global::loadLevelSelectionScreen = true;
    // The shipped balance document, as the splash loads it before any street opens.
    registerExtra = [before] {
      EXPECT_TRUE(ConfigResponse::LoadBalanceDocument());
      Global::isUpgradeScreenOnBoardingDone.Set(true);  // the buttons come with their first lesson
      if (before) before(UpgradeManager::exteriorUpgradePerCity[0].interiorUpgrade);
    };
    Start("City" + std::to_string(city + 1));
    driver.Wait(1.5);
    EXPECT_EQ(Current(), StateID::LevelSelectionState);
    return *Menu().node().GetComponent<LevelSelection>();
  }
};

TEST_F(LevelMapPanels, TheTruckButtonSaysSoWhenTheWalletPaysForAnExteriorItem) {
  auto maxed = [](std::vector<InteriorUpgrade>& items, std::size_t count) {
    for (std::size_t i = 0; i < count && i < items.size(); ++i) items[i].upgradeLevel = items[i].maxUpgradeLevel;
  };
  struct Case {
    const char* what;
    int coins;
    std::size_t maxedItems;  // from the first
    bool marked;
    bool speakersOnTheirWay = false;  // their free first level bought, its install running
  };
  const Case cases[] = {
      {"an empty wallet and the free speakers to take", 0, 0, true},
      {"an empty wallet, the speakers taken", 0, 1, false},
      {"a coin short of the awning", 319, 1, false},
      {"just enough for the awning", 320, 1, true},
      {"a full wallet and every item at its best", 10'000'000, 99, false},
      {"the free speakers on their way, the awning out of reach", 148, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Global::starsAchievedPerLevel = {};
    Global::starsAchievedPerLevel[0] = 1;
    EnterLevelMap(0, [&](std::vector<InteriorUpgrade>& items) {
      maxed(items, c.maxedItems);
      if (c.speakersOnTheirWay) items[0].isUpgradeStarted = true;
      GameManager::SetTC(c.coins);
      GameManager::SetTG(0);
    });
    EXPECT_EQ(Visible("ExteriorButton/UpgradeIndicator"), c.marked);
  }
}

TEST_F(LevelMapPanels, TheKitchenButtonSaysSoWhenTheWalletPaysForACard) {
  for (auto [coins, marked] : {std::pair{0, false}, std::pair{10'000'000, true}}) {
    SCOPED_TRACE(coins);
    Global::starsAchievedPerLevel = {};
    Global::starsAchievedPerLevel[0] = 1;
    EnterLevelMap(0, [coins](std::vector<InteriorUpgrade>&) {
      GameManager::SetTC(coins);
      GameManager::SetTG(0);
    });
    EXPECT_EQ(Visible("KitchenButton/UpgradeIndicator"), marked);
  }
}

TEST_F(LevelMapPanels, TheSpaceStreetCountsItsStarsUntilItsGoal) {
  struct Case {
    int stars;
    bool shown;
  };
  for (const Case& c : {Case{0, true}, Case{89, true}, Case{90, false}}) {
    SCOPED_TRACE(c.stars);
    Global::starsAchievedPerLevel = {};
    for (int i = 0, left = c.stars; left > 0; ++i, left -= 3) {
      Global::starsAchievedPerLevel[14 * Global::kLevelsPerCity + i] = std::min(3, left);
    }
    LevelSelection& map = EnterLevelMap(14);
    EXPECT_EQ(Visible("SpaceStreetToolTip"), c.shown);
    EXPECT_EQ(map.starGoalText->text, std::to_string(c.stars) + "/90");
  }
  EnterLevelMap(0);
  EXPECT_FALSE(Visible("SpaceStreetToolTip")) << "only the space street counts toward it";
}

// An event's tip beside the heading only says the event is on: a tap on it says where it is played,
// where before it took the touch and did nothing.
TEST_F(LevelMapPanels, ATapOnAnEventsTipSaysWhereTheEventIsPlayed) {
  LevelSelection& map = EnterLevelMap(0);
  for (const platform::Ref<platform::Node>& tip :
       {map.superChefToolTip, map.quilloEventToolTip, map.quilloEvent_SuperChefToolTip}) {
    SCOPED_TRACE(tip->name);
    tip->SetActive(true);
    ASSERT_FALSE(Visible("EventTipToast"));
    Tap(tip->name);
    driver.Wait(0.5);
    const platform::Node* toast = driver.Find("EventTipToast/Text");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->GetComponent<platform::UiLabel>()->text, "Open the event from the city map to play it.");
    tip->SetActive(false);
    driver.Wait(3);  // the toast goes before the next tip is tried
  }
}

}  // namespace
}  // namespace kalvette::testing
