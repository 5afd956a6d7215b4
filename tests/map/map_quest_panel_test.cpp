// The city map and a street's level map open the daily-quest panel by
// themselves when a new quest day begins: the city map once nothing lies
// over it, the level map at once.

#include "map/city_selection_state.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_ui_handler.h"
#include "shell/menu_fixture.h"
#include "state/stored_guides.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {
namespace {

// Each test stages a new quest day by hand: it sets isShowDailyQuestUIOnRefresh, raises
// showQuestUIOnRefresh, lets time pass and reads the panel's isUIActive. The flag is the pending
// request, so its fall shows that the request was dealt with.
class MapQuestPanel : public ShellTest {};

TEST_F(MapQuestPanel, ANewQuestDayOpensThePanelOnceTheLastPopupHasClosed) {
  Start("MainMenu");
  driver.Wait(1.0);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  // Without this flag the panel stays shut whatever lies over the map, as the next test shows.
  Global::isDailyQuestGeneralOnBoardingDone.Set(true);
  DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance();
  ASSERT_NE(panel, nullptr);
  Tap("City_1");
  driver.Wait(0.5);
  // The message goes over the stat screen to make two layers, so one back press must not be enough
  // to let the panel open.
  MainMenuState::instance()->DisplayTextPopUp(true, "a message over the stat screen", true, 0);
  driver.Wait(0.3);
  // Two new days reported while the popups are up leave one opening pending.
  for (int day = 0; day < 2; ++day) {
    DailyQuestManager::isShowDailyQuestUIOnRefresh = true;
    DailyQuestManager::showQuestUIOnRefresh.Raise();
  }
  driver.Wait(1.0);
  EXPECT_FALSE(panel->isUIActive) << "the message and the stat screen are over the map";
  driver.Back();
  driver.Wait(1.0);
  EXPECT_FALSE(panel->isUIActive) << "the stat screen is still up";
  driver.Back();
  driver.Wait(1.5);
  EXPECT_TRUE(panel->isUIActive) << "the map is clear";
  EXPECT_FALSE(DailyQuestManager::isShowDailyQuestUIOnRefresh);
  // A second opening left over from the two reports would have time to disturb the panel here.
  driver.Wait(1.5);
  EXPECT_TRUE(panel->isUIActive) << "opened once, and left open";
}

TEST_F(MapQuestPanel, APlayerWhoHasNotMetTheQuestsGetsNoPanel) {
  Start("MainMenu");
  driver.Wait(1.0);
  DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance();
  ASSERT_NE(panel, nullptr);
  DailyQuestManager::isShowDailyQuestUIOnRefresh = true;
  DailyQuestManager::showQuestUIOnRefresh.Raise();
  // As long as the wait in which the test above sees the panel open, so a shut panel here is a
  // refusal and not a delay.
  driver.Wait(1.5);
  EXPECT_FALSE(panel->isUIActive);
}

TEST_F(MapQuestPanel, ANewQuestDayOnAStreetsLevelMapOpensItsPanel) {
  for (const bool metTheQuests : {false, true}) {
    SCOPED_TRACE(metTheQuests ? "a player who has met the quests" : "a player new to them");
    // Each pass needs a fresh run, and the level-map flag is raised again after the reset and
    // before the start.
    driver.Stop();
    ResetRun();
    Global::loadLevelSelectionScreen = true;
    Start("City1");
    driver.Wait(1.5);
    ASSERT_EQ(Current(), StateID::LevelSelectionState);
    Global::isDailyQuestGeneralOnBoardingDone.Set(metTheQuests);
    DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance();
    ASSERT_NE(panel, nullptr) << "the street's scene has the panel";
    DailyQuestManager::isShowDailyQuestUIOnRefresh = true;
    DailyQuestManager::showQuestUIOnRefresh.Raise();
    driver.Wait(1.0);
    EXPECT_EQ(panel->isUIActive, metTheQuests);
    // The request is used up in both passes, even when the player is new to the quests and no
    // panel opens.
    EXPECT_FALSE(DailyQuestManager::isShowDailyQuestUIOnRefresh);
  }
}

}  // namespace
}  // namespace kalvette::testing
