// The daily-quest panel of a street: on its level map and over the pause
// screen, opened by its button and closed by the back key.

#include "map/level_selection.h"
#include "platform/ui_rect.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_row.h"
#include "quests/daily_quest_ui_handler.h"
#include "shell/localization.h"
#include "shell/localization_languages.h"
#include "shell/menu_fixture.h"
#include "state/city_arrays.h"
#include "state/remote_switches.h"
#include "state/stored_guides.h"
#include "state/vx_data.h"

namespace kalvette::testing {
namespace {

class StreetQuestPanel : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Global::isDailyQuestEnabledFromServer = true;
    Global::isDailyQuestEnabledFromSwrve = true;
  }
  void TearDown() override {
    Global::isDailyQuestEnabledFromServer = false;
    Global::isDailyQuestEnabledFromSwrve = false;
    ShellTest::TearDown();
  }
  // A player who has the quests walks from the city map onto the street's level map.
  void OnLevelMap(const std::function<void()>& onTheWay = {}) {
    // Past the level that brings the quests on another street, as the maps check again on entering.
    Global::latestLevelUnlocked[1] = DailyQuestManager::iDailyQuestUnlockLevel + 1;
    Start("MainMenu");
    VX_Data::SetInt(DailyQuestManager::kEligibleKey, 1);
    driver.Wait(1.0);
    Tap("City_1");
    driver.Wait(0.5);
    if (onTheWay) onTheWay();
    Tap("StatPlayButton");
    driver.Wait(3.0);
    ASSERT_EQ(SceneName(), "City1");
    ASSERT_EQ(Current(), StateID::LevelSelectionState);
    driver.Wait(1.0);
  }
  DailyQuestUIHandler& Panel() { return *DailyQuestUIHandler::Instance(); }
  // Past the goals' lessons, when the pause screen offers the panel: level 1 played, then paused
  // by the window losing and getting back its focus.
  ::testing::AssertionResult PausedInLevelOne() {
    OnLevelMap();
    Global::isAchievementOnBoardingDone.Set(true);
    Global::isMissionOnBoardingDone.Set(true);
    Tap("Level_1");
    driver.Wait(3.0);
    // The opening zoom may fade the closed picture alone, the masses put aside.
    const auto curtainUp = [this] { return Visible("Cloud_Right") || Visible("Cloud_Middle"); };
    for (int i = 0; i < 100 && curtainUp(); ++i) driver.Wait(0.1);
    if (curtainUp()) return ::testing::AssertionFailure() << "the curtain did not open on the level";
    if (Current() != StateID::InGameState) return ::testing::AssertionFailure() << "level 1 did not open";
    if (Visible("DailyQuestButton")) return ::testing::AssertionFailure() << "the panel's button shows in play";
    Focus(false);
    Focus(true);
    if (Current() != StateID::PauseMenuState) return ::testing::AssertionFailure() << "the level did not pause";
    return ::testing::AssertionSuccess();
  }
  LevelSelection& LevelMap() { return *Menu().node().GetComponent<LevelSelection>(); }
};

TEST_F(StreetQuestPanel, OnTheLevelMapBackClosesThePanelBeforeItLeavesTheMap) {
  OnLevelMap();
  ASSERT_TRUE(Visible("DailyQuestButton")) << driver.Tree();
  Tap("DailyQuestButton");
  driver.Wait(0.5);
  EXPECT_TRUE(Panel().isUIActive);
  EXPECT_TRUE(Visible("DailyQuestPanel"));
  EXPECT_FALSE(LevelMap().Enabled()) << "the level map leaves the back key to the panel";

  driver.Back();
  driver.Wait(0.5);
  EXPECT_FALSE(Panel().isUIActive);
  EXPECT_FALSE(Visible("DailyQuestPanel"));
  EXPECT_FALSE(Visible("Cloud_Right")) << "the press that closed the panel is used up";
  EXPECT_TRUE(LevelMap().Enabled()) << "the level map takes taps again";
}

// Open on the level map the panel stands whole on the screen, and the street's name over the board
// goes while it is open (the panel's tabs and red X stood over half of it), coming back when it closes.
TEST_F(StreetQuestPanel, OpenOnTheLevelMapItStandsWholeAndTheStreetsNameGoesUntilItCloses) {
  OnLevelMap();
  ASSERT_TRUE(Visible("LevelSelectScreen/Heading")) << driver.Tree();
  Tap("DailyQuestButton");
  driver.Wait(0.6);
  ASSERT_TRUE(Panel().isUIActive);
  EXPECT_FALSE(Visible("LevelSelectScreen/Heading")) << "the name under the panel's tabs and red X";
  const glm::vec2 screen{1280, 720};  // the fixture's screen
  for (const char* part : {"DailyQuestPanel", "DailyQuestPanel/Close"}) {
    const platform::Node* node = driver.Find(part);
    ASSERT_TRUE(node) << part;
    const glm::vec4 r = node->GetComponent<platform::UiRect>()->ScreenRect();
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.z <= screen.x && r.y + r.w <= screen.y) << part << " leaves the screen";
  }
  Tap("DailyQuestPanel/Close");
  driver.Wait(0.6);
  EXPECT_FALSE(Panel().isUIActive);
  EXPECT_TRUE(Visible("LevelSelectScreen/Heading")) << "the street's name is back";
}

// A locked quest whose icon carries its count (the levels to play) shows the padlock clear of that
// number, in every language, a count of two digits too.
TEST_F(StreetQuestPanel, ALockedQuestsPadlockStandsClearOfItsIconsNumber) {
  OnLevelMap();
  Tap("DailyQuestButton");
  driver.Wait(0.6);
  ASSERT_TRUE(Panel().isUIActive);
  auto& quests = DailyQuestManager::list_DailyQuest;
  ASSERT_GE(quests.size(), 2u) << "the day's quests are drawn";
  DailyQuest& quest = quests[1];
  quest.m_bIsLocked = true;
  quest.mDailyQuestType = e_QUEST_TYPE::CityLevels;
  quest.m_iTarget = 20;
  UIForDailyQuest* row = nullptr;
  for (UIForDailyQuest* each : platform::FindObjectsOfType<UIForDailyQuest>())
    if (each->node().name == "Quest2" && each->node().ActiveInHierarchy()) row = each;
  ASSERT_TRUE(row) << driver.Tree();
  row->SetDailyQuestDatas();
  const std::string shown = Localization::language();
  for (std::string_view language : kLanguageNames) {
    SCOPED_TRACE(language);
    Localization::SetLanguage(std::string(language));
    driver.Frames(2);
    std::optional<glm::vec4> lock, number;
    for (const auto& [node, view] : platform::inspect::VisibleNodes()) {
      const platform::Node* up = node->Parent();
      if (node->name == "LockIcon" && up && up->Parent() && up->Parent()->name == "Quest2") lock = view.rect;
      if (!view.text.empty() && up && up->name == "Number" && up->Parent()->Parent()->name == "Quest2")
        number = view.rect;
    }
    ASSERT_TRUE(lock && number) << driver.Tree();
    const bool overlap = lock->x < number->x + number->z && number->x < lock->x + lock->z &&
                         lock->y < number->y + number->w && number->y < lock->y + lock->w;
    EXPECT_FALSE(overlap) << "the padlock " << lock->x << "," << lock->y << " " << lock->z << "x" << lock->w
                          << " over the number " << number->x << "," << number->y << " " << number->z << "x"
                          << number->w;
  }
  Localization::SetLanguage(shown);
}

// The goals opened from the level map stand over the map's quest button: a touch where the button
// is lands on the goals' shade and leaves the panel closed.
TEST_F(StreetQuestPanel, TheGoalsCoverTheLevelMapsQuestButton) {
  OnLevelMap();
  ASSERT_TRUE(Visible("DailyQuestButton")) << driver.Tree();
  Tap("GoalsButton");
  driver.Wait(0.6);
  ASSERT_EQ(Current(), StateID::AchievementState);
  Tap("DailyQuestButton");
  driver.Wait(0.5);
  EXPECT_FALSE(Panel().isUIActive) << "the button under the goals took the touch";
  EXPECT_EQ(Current(), StateID::AchievementState);
  EXPECT_TRUE(Visible("GoalsScreen/Window"));
}

TEST_F(StreetQuestPanel, TheNoticeOfQuestsClaimedAtTheDaysEndTakesTheFirstBack) {
  // The day ended while the player chose the street: its quests were claimed for them.
  OnLevelMap([] { DailyQuestManager::b_isShowUnlockedPopUp = true; });
  ASSERT_TRUE(Visible("UnClaimedQuestPopup/Window")) << driver.Tree();
  driver.Back();
  driver.Wait(0.5);
  EXPECT_FALSE(Visible("UnClaimedQuestPopup/Window"));
  EXPECT_FALSE(Visible("Cloud_Right")) << "the press that closed the notice is used up";
  EXPECT_TRUE(LevelMap().Enabled());
}

TEST_F(StreetQuestPanel, ThePanelShowsOverThePauseScreenAndNeverDuringPlay) {
  ASSERT_TRUE(PausedInLevelOne());
  ASSERT_TRUE(Visible("DailyQuestButton")) << driver.Tree();
  Tap("DailyQuestButton");
  driver.Wait(0.5);
  EXPECT_TRUE(Panel().isUIActive);
  driver.Back();
  driver.Wait(0.5);
  EXPECT_FALSE(Panel().isUIActive);
  EXPECT_EQ(Current(), StateID::PauseMenuState) << "back closed the panel, not the pause";
  Tap("Pause_Resume");
  driver.Wait(0.5);
  EXPECT_EQ(Current(), StateID::InGameState);
  EXPECT_FALSE(Visible("DailyQuestButton"));
}

// Over the pause screen the panel and the pause panel stand side by side, each whole on the
// screen; the pause panel goes back to the middle when the quests close.
TEST_F(StreetQuestPanel, OverThePauseScreenThePanelStandsBesideThePausePanel) {
  ASSERT_TRUE(PausedInLevelOne());
  const auto rectOf = [&](const char* name) {
    const platform::Node* node = driver.Find(name);
    return node ? node->GetComponent<platform::UiRect>()->ScreenRect() : glm::vec4(-1);
  };
  driver.Wait(0.5);
  const glm::vec4 alone = rectOf("PauseMenu");
  Tap("DailyQuestButton");
  driver.Wait(1.0);
  ASSERT_TRUE(Panel().isUIActive);
  const glm::vec4 pause = rectOf("PauseMenu");
  const glm::vec4 quests = rectOf("DailyQuestPanel");
  EXPECT_GE(pause.x, quests.x + quests.z) << "the pause panel lies under the quests";
  EXPECT_LE(pause.x + pause.z, 1280) << "the pause panel leaves the screen";
  EXPECT_EQ(pause.z, alone.z) << "the pause panel shrank where both fit whole";
  driver.Back();
  driver.Wait(1.0);
  ASSERT_FALSE(Panel().isUIActive);
  EXPECT_EQ(rectOf("PauseMenu"), alone) << "the pause panel did not go back to the middle";
}

TEST_F(StreetQuestPanel, APauseLeftWhileThePanelSlidesInLeavesThePanelWorking) {
  ASSERT_TRUE(PausedInLevelOne());
  // The pause goes while the panel is still on its way in, which hides the panel's screen.
  Tap("DailyQuestButton");
  Menu().changeState(StateID::InGameState, false);
  driver.Wait(0.5);
  Focus(false);
  Focus(true);
  ASSERT_EQ(Current(), StateID::PauseMenuState);
  // The panel came back open and answers: back closes it, and the pause's own buttons take taps again.
  EXPECT_TRUE(Panel().isUIActive);
  driver.Back();
  driver.Wait(0.5);
  EXPECT_FALSE(Panel().isUIActive);
  EXPECT_FALSE(Visible("QuestBG")) << "no backdrop is left over the pause";
  Tap("Pause_Resume");
  driver.Wait(0.5);
  EXPECT_EQ(Current(), StateID::InGameState);
}

}  // namespace
}  // namespace kalvette::testing
