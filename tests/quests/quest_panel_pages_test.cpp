// The daily-quest panel's goal pages by touches: its tabs switch pages, an
// achievement claimed there is paid once, its dots tell what waits, and the
// back key closes what is open, the top first.

#include <gtest/gtest.h>

#include "level/generate_collectable_coins.h"
#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_row.h"
#include "quests/daily_quest_ui_handler.h"
#include "quests/goals_fixture.h"
#include "state/remote_switches.h"
#include "state/stored_counters.h"
#include "state/stored_guides.h"
#include "state/vx_data.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {
namespace {

constexpr const char* kClaimFirst = "AchievementsPage/List/Rows/Achievement_0/Claim";

class QuestPanelPages : public GoalsTest {
 protected:
  void SetUp() override {
    GoalsTest::SetUp();
    Global::isDailyQuestEnabledFromServer = true;
    Global::isDailyQuestEnabledFromSwrve = true;
  }
  void TearDown() override {
    Global::isDailyQuestEnabledFromServer = false;
    Global::isDailyQuestEnabledFromSwrve = false;
    GoalsTest::TearDown();
  }
  // A player with the quests on the city map, the first achievement done and
  // far from a level-up, so that only the claim pays.
  void OnCityMap() {
    Boot();
    Global::latestLevelUnlocked[0] = 15;  // far enough for the daily quests
    VX_Data::SetInt(DailyQuestManager::kEligibleKey, 1);
    Global::isDailyQuestGeneralOnBoardingDone.Set(true);
    Global::totalNoOfCustomersServed.Set(1);
    PlayerExperience::SetPL(9);
    PlayerExperience::SetPX(0);
    CustomAchievementsManager::CheckAllLocked();
    Panel().EnableDailyQuest();
    Panel().EnableAchievementsUI();
    driver.Wait(0.3);
    ASSERT_TRUE(Visible("DailyQuestButton")) << driver.Tree();
  }
  bool Overlap(const std::string& a, const std::string& b) {
    const platform::Node* na = driver.Find(a);
    const platform::Node* nb = driver.Find(b);
    if (!na || !nb) return true;
    const glm::vec4 r = na->GetComponent<platform::UiRect>()->ScreenRect();
    const glm::vec4 s = nb->GetComponent<platform::UiRect>()->ScreenRect();
    return r.x < s.x + s.z && s.x < r.x + r.z && r.y < s.y + s.w && s.y < r.y + r.w;
  }
  DailyQuestUIHandler& Panel() { return *DailyQuestUIHandler::Instance(); }
  bool Shows(const platform::Ref<platform::Node>& page) { return page && page->ActiveInHierarchy(); }
  // A row's part on the achievements page, shown or scrolled away.
  const platform::Node* OnAchievementsPage(const std::string& row, const std::string& part) {
    const platform::Node* rows = Panel().go_Achievements->Find("List/Rows");
    const platform::Node* r = rows ? rows->Find(row) : nullptr;
    return r ? r->Find(part) : nullptr;
  }
  // The first street's level map with its first mission done and the panel built, its dot lit.
  void OnLevelMapWithADoneMission() {
    OnCityMap();
    EnterLevelMap(0);
    Global::totalNoOfRedPastaServed.Set(NewMissionManager::Find(0, 0)->targetProgress);
    MissionSystemManager::CheckMissions();
    ASSERT_TRUE(NewMissionManager::Find(0, 0)->isUnlocked);
    Panel().EnableDailyQuest();
    Panel().EnableMissions();  // as when the level map builds the panel
    driver.Wait(0.3);
  }
  void OpenPanel() {
    Tap("DailyQuestButton");
    driver.Wait(0.5);
    ASSERT_TRUE(Panel().isUIActive);
  }
};

TEST_F(QuestPanelPages, TheTabsSwitchPagesAndAnAchievementClaimedThereIsPaidOnce) {
  OnCityMap();
  GameManager::SetTC(50);
  EXPECT_TRUE(Visible("DailyQuestButton/Notification")) << "a finished achievement waits";
  OpenPanel();
  EXPECT_TRUE(Shows(Panel().go_DailyQuest));
  EXPECT_FALSE(Shows(Panel().go_Achievements));
  // The second quest waits for the first: its lock's note takes the place of
  // its description instead of printing over it.
  ASSERT_FALSE(DailyQuestManager::list_DailyQuest.at(0).m_bIsLocked);
  ASSERT_TRUE(DailyQuestManager::list_DailyQuest.at(1).m_bIsLocked);
  EXPECT_TRUE(Visible("Quest1/Description/Text"));
  EXPECT_FALSE(Visible("Quest1/Lock"));
  EXPECT_TRUE(Visible("Quest2/Lock/Note/Text"));
  EXPECT_FALSE(Visible("Quest2/Description/Text"));
  EXPECT_TRUE(Visible("PageTabs/Tab1/Notification"));
  EXPECT_FALSE(Visible("PageTabs/Tab2/Notification"));
  EXPECT_FALSE(Overlap("PageTabs/Tab1/Label", "PageTabs/Tab1/Notification")) << "the dot covers the tab's word";

  Tap("PageTabs/Tab1");
  EXPECT_FALSE(Shows(Panel().go_DailyQuest));
  EXPECT_TRUE(Shows(Panel().go_Achievements));
  EXPECT_EQ(Global::newScreenTab, "AchievementsTab");
  EXPECT_EQ(Text("AchievementsPage/List/Rows/Achievement_0/Title/Label"), "First Guest");
  const int xp = Xp();
  Tap(kClaimFirst);
  driver.Wait(2);  // the reward's icons land
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(Xp(), xp + 20);
  EXPECT_EQ(driver.Pref("isClaimed0"), "1");
  const platform::Node* claim = OnAchievementsPage("Achievement_0", "Claim");
  const platform::Node* tick = OnAchievementsPage("Achievement_0", "Tick");
  ASSERT_TRUE(claim && tick);
  EXPECT_FALSE(claim->ActiveSelf());
  EXPECT_TRUE(tick->ActiveSelf());
  EXPECT_FALSE(Visible("PageTabs/Tab1/Notification"));
  // The row's button, however it is reached again, pays nothing more.
  Panel().redrawGoals();
  EXPECT_FALSE(claim->ActiveSelf());
  EXPECT_FALSE(AchievementsState::instance()->Claim(GoalKind::kAchievement, 0, {}, {}));
  EXPECT_EQ(Coins(), 150);

  // The city map has no street: its missions tab is greyed, and its page says where missions are.
  EXPECT_TRUE(Visible("PageTabs/Tab2/Grey"));
  Tap("PageTabs/Tab2");
  EXPECT_TRUE(Visible("MissionsPage/MissionsNote"));
  EXPECT_EQ(Global::newScreenTab, "MissionsTab");
  Tap("PageTabs/Tab0");
  EXPECT_TRUE(Shows(Panel().go_DailyQuest));
  EXPECT_FALSE(Shows(Panel().go_Missions));
}

// A quest that pays coins and gems: each flies as one icon that pays its part as it is made,
// and the claim counts once toward the day and the grand reward.
TEST_F(QuestPanelPages, AQuestsClaimFliesItsRewardsPaidAsTheyAreMadeAndCountsOnce) {
  OnCityMap();
  GameManager::SetTC(50);
  GameManager::SetTG(5);
  OpenPanel();
  DailyQuest& quest = DailyQuestManager::list_DailyQuest.at(0);
  quest.m_bIsCompleted = true;
  quest.m_iCoinRewards = 40;
  quest.m_iGemRewards = 3;
  Panel().questUIObjects[0]->SetDailyQuestDatas();
  const int day = DailyQuestManager::iTotalQuestClaimedPerDay.Get();
  const int overAll = DailyQuestManager::iTotalQuestClaimedOverAll.Get();
  // The grand reward counts claims over the days, more than one day lists: its line says so.
  const std::string goal = std::to_string(DailyQuestManager::iTotalDailyQuesForMilestone.Get());
  EXPECT_EQ(Text("GrandReward/Description/Text"), "Claim " + goal + " quests in all for a grand reward");
  Tap("Quest1/Claim");
  EXPECT_EQ(Coins(), 90);
  EXPECT_EQ(GameManager::TG(), 8);
  EXPECT_TRUE(quest.m_bIsClaimed);
  EXPECT_EQ(DailyQuestManager::iTotalQuestClaimedPerDay.Get(), day + 1) << "one claim, however many icons";
  EXPECT_EQ(DailyQuestManager::iTotalQuestClaimedOverAll.Get(), overAll + 1);
  platform::Node& flying = *GenerateCollectableCoins::instance()->parentObj;
  EXPECT_EQ(flying.ChildCount(), 2u) << "a coin and a gem icon";
  EXPECT_TRUE(Visible("Quest1/Claimed/Text")) << "the row shows the claim";
  driver.Wait(2);
  EXPECT_EQ(flying.ChildCount(), 0u);
  EXPECT_EQ(Coins(), 90) << "landing pays nothing more";
  EXPECT_EQ(GameManager::TG(), 8);
  // A request for no icon pays nothing, also for a quest.
  EXPECT_EQ(GenerateCollectableCoins::instance()->GenerateCoinsForQuest(0, {}, {}, 1), nullptr);
  EXPECT_EQ(Coins(), 90);
}

// The grey claim of a quest not done yet answers: it says what the quest asks and how far it is,
// pays nothing, and its words close with their button.
TEST_F(QuestPanelPages, AnUnfinishedQuestsGreyClaimSaysHowFarItIs) {
  OnCityMap();
  GameManager::SetTC(50);
  OpenPanel();
  DailyQuest& quest = DailyQuestManager::list_DailyQuest.at(0);
  quest.mDailyQuestType = QuestType::Upgrades;
  quest.mDailyQuestSubType = QuestSubType::Kitchen_Items;
  quest.m_strTitleKey = "questType11Title";
  quest.m_strDescriptionKey = "questType11Desc1";
  quest.m_iTarget = 2;
  quest.m_iProgression = 0;
  quest.m_bIsCompleted = false;
  quest.m_iCoinRewards = 40;
  Panel().questUIObjects[0]->SetDailyQuestDatas();
  ASSERT_TRUE(Visible("Quest1/ClaimGrey"));
  EXPECT_EQ(Text("Quest1/Progress/Label"), "0/2");
  Tap("Quest1/ClaimGrey");
  ASSERT_TRUE(Visible("NotificationPopUp/Window")) << "the tap is answered";
  const MainMenuState& title = *MainMenuState::instance();
  EXPECT_EQ(title.notificationTitleText->text, "Shop upgrade");
  const std::string words = title.notificationText->text;
  EXPECT_NE(words.find("Buy 2 kitchen upgrades"), std::string::npos) << words;
  EXPECT_NE(words.find("0/2"), std::string::npos) << words;
  EXPECT_EQ(Coins(), 50);
  EXPECT_FALSE(quest.m_bIsClaimed);
  Tap("NotificationPopUp/Window/Content/OkButton");
  EXPECT_FALSE(Visible("NotificationPopUp/Window"));
  EXPECT_TRUE(Panel().isUIActive) << "the panel stays open beneath";
}

TEST_F(QuestPanelPages, BackClosesThePanelAndItOpensAgainOnTheDailyPage) {
  OnCityMap();
  OpenPanel();
  Tap("PageTabs/Tab1");
  driver.Back();
  driver.Wait(0.5);
  EXPECT_FALSE(Panel().isUIActive);
  EXPECT_FALSE(Visible("DailyQuestPanel"));
  EXPECT_EQ(Current(), StateID::CitySelectionState) << "the press that closed the panel is used up";
  EXPECT_TRUE(Visible("DailyQuestButton/Notification")) << "the achievement still waits";
  OpenPanel();
  EXPECT_TRUE(Shows(Panel().go_DailyQuest));
  EXPECT_FALSE(Shows(Panel().go_Achievements));
}

TEST_F(QuestPanelPages, OnAStreetTheMissionsPageListsItsMissions) {
  OnCityMap();
  EnterLevelMap(0);
  Panel().EnableDailyQuest();
  driver.Wait(0.3);
  ASSERT_TRUE(Visible("DailyQuestButton")) << driver.Tree();
  OpenPanel();
  EXPECT_FALSE(Visible("PageTabs/Tab2/Grey"));
  Tap("PageTabs/Tab2");
  EXPECT_TRUE(Shows(Panel().go_Missions));
  EXPECT_FALSE(Visible("MissionsPage/MissionsNote"));
  EXPECT_TRUE(Visible("MissionsPage/List/Rows/Mission_0"));
  EXPECT_NE(Text("MissionsPage/List/Rows/Mission_0/Title/Label"), " ");
}

// The missions tab's dot says a mission waits to be claimed. Claimed on the
// panel's own page or on the goals screen, the last one takes the dot along.
TEST_F(QuestPanelPages, TheMissionsDotGoesWithTheLastClaimOnItsPage) {
  OnLevelMapWithADoneMission();
  OpenPanel();
  Tap("PageTabs/Tab2");
  EXPECT_TRUE(Visible("PageTabs/Tab2/Notification")) << "a done mission waits";
  Tap("MissionsPage/List/Rows/Mission_0/Claim");
  driver.Wait(2);  // the reward's icons land
  Tap("PageTabs/Tab0");
  ASSERT_TRUE(NewMissionManager::Find(0, 0)->isClaimed);
  EXPECT_FALSE(Visible("PageTabs/Tab2/Notification")) << "nothing is left to claim";
}

TEST_F(QuestPanelPages, TheMissionsDotGoesWithTheLastClaimOnTheGoalsScreen) {
  OnLevelMapWithADoneMission();
  Tap("GoalsButton");
  driver.Wait(0.6);
  ASSERT_EQ(Current(), StateID::AchievementState);
  Tap("GoalsScreen/Window/Content/Tabs/Tab2");
  Tap("Mission_0/Claim");
  driver.Wait(2);
  driver.Back();
  driver.Wait(0.3);
  ASSERT_EQ(Current(), StateID::LevelSelectionState);
  ASSERT_TRUE(NewMissionManager::Find(0, 0)->isClaimed);
  OpenPanel();
  EXPECT_FALSE(Visible("PageTabs/Tab2/Notification")) << "nothing is left to claim";
}

}  // namespace
}  // namespace kalvette::testing
