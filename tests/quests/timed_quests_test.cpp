// The timed quests: their document, the deal of a period, the street
// rotation, the counters' check, and the period's end on the quest clock.

#include <gtest/gtest.h>

#include <memory>

#include "level/game_manager.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/temp_folder.h"
#include "platform/ui_rect.h"
#include "platform/world.h"
#include "quests/custom_achievements_manager.h"
#include "quests/custom_quest_manager.h"
#include "quests/quest_tab.h"
#include "quests/timed_quest_clock.h"
#include "quests/timed_quest_document.h"
#include "shell/connectivity.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/stored_progress.h"
#include "state/vx_data.h"

namespace kalvette::testing {
namespace {

constexpr std::string_view kDocument = R"({
  "Clear": {"Common": [{"quest_id": 1, "quest_name": "Win", "quest_target": "3,5,7"}, {"quest_id": 2, "quest_target": 4}],
            "Specific": [{"quest_target": "2", "quest_id": "7"}]},
  "Collect": {"Common": [{"quest_id": 12, "quest_target": "5"}], "Specific": [{"quest_id": 14, "quest_target": "5"}]},
  "Serve": {"Common": [{"quest_id": 16, "quest_target": "10"}, {"quest_id": 17, "quest_target": "6"}],
            "Specific": [{"quest_id": 21, "quest_target": "8"}]},
  "SpecificQuestReward": [{"city_gc": "10,20,30"}, {"name": "x"}, {"quest_gc": "5,6"}]})";

class TimedQuestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::World::Reset();
    platform::ResetLogErrors();
    platform::Services::Reset();
    platform::Services::SetDataFolder(folder / "data");
    clock = std::make_shared<platform::FixedClock>(*platform::DateTime::Parse("2027-03-01 10:00:00"));
    platform::Services::SetClock(clock);
    VX_Data::UseAnonymousAccount();
    std::filesystem::create_directories(VX_Data::GetMyPath());
    Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    QuestHandler::ResetForTests();
    CustomQuestManager::ResetForTests();
    TimedQuestClock::ResetForTests();
    Global::starsAchievedPerLevel = {};
    Global::citiesUnlocked = {};
    Global::isQuestClaimed = {};
    Global::isQuestUnlocked = {};
    Global::specificQuestLocationIndex = 0;
    Global::serverTimeForQuest.clear();
    Global::shouldActivateQuestForPlayer.Set(true);
  }
  void TearDown() override { platform::World::Reset(); }

  void StarLevels(int count) {
    for (int i = 0; i < count; ++i) Global::starsAchievedPerLevel[static_cast<std::size_t>(i)] = 1;
  }

  platform::testing::TempFolder folder;
  std::shared_ptr<platform::FixedClock> clock;
};

TEST_F(TimedQuestTest, TheDocumentReadsEachGroupAndTheRewardTable) {
  ASSERT_TRUE(QuestHandler::ParseQuestData(kDocument));
  ASSERT_EQ(QuestHandler::ClearCommon.size(), 2u);
  EXPECT_EQ(QuestHandler::ClearCommon[0].targetProgress, (std::vector<int>{3, 5, 7}));
  EXPECT_EQ(QuestHandler::ClearCommon[1].targetProgress, (std::vector<int>{4}));
  EXPECT_EQ(QuestHandler::ClearSpeciific.at(0).id, 7);  // made at its first member, whichever that is
  ASSERT_EQ(QuestHandler::cityQuestGC.size(), 2u);      // only members whose name holds "gc"
  EXPECT_EQ(QuestHandler::cityQuestGC[1], (std::vector<std::string>{"5", "6", ""}));
  EXPECT_FALSE(QuestHandler::errorShown);
}

TEST_F(TimedQuestTest, APartThatDoesNotReadShowsTheErrorAndKeepsWhatWasRead) {
  ASSERT_TRUE(QuestHandler::ParseQuestData(kDocument));
  // No "Collect": "Clear" is read again, the rest is not reached.
  EXPECT_FALSE(
      QuestHandler::ParseQuestData(R"({"Clear": {"Common": [{"quest_id": 3}], "Specific": []}, "Serve": {}})"));
  EXPECT_TRUE(QuestHandler::errorShown);
  EXPECT_EQ(QuestHandler::ClearCommon.size(), 1u);
  EXPECT_EQ(QuestHandler::ServeCommon.size(), 2u);
  for (std::string_view bad : {"", "{", "[]", R"({"Clear": {"Common": [{"quest_id": "one"}], "Specific": null}})"}) {
    EXPECT_FALSE(QuestHandler::ParseQuestData(bad)) << bad;
    EXPECT_TRUE(QuestHandler::errorShown);
  }
}

TEST_F(TimedQuestTest, OnlyAWholeDocumentMayReplaceTheCache) {
  EXPECT_TRUE(QuestHandler::IsDocument(kDocument));
  EXPECT_FALSE(QuestHandler::IsDocument(std::string(kDocument).substr(0, 80)));
  EXPECT_FALSE(QuestHandler::IsDocument("Service unavailable"));
  EXPECT_FALSE(QuestHandler::IsDocument(R"({"Clear": {}})"));
}

TEST_F(TimedQuestTest, SwitchedOffNothingStartsOrCounts) {
  Global::shouldActivateQuestForPlayer.Set(false);
  StarLevels(10);
  ASSERT_TRUE(QuestHandler::ParseQuestData(kDocument));
  EXPECT_FALSE(CustomQuestManager::CheckQuestUnlockCondition());
  EXPECT_FALSE(CustomQuestManager::isQuestStarted.Get());
  EXPECT_FALSE(CustomQuestManager::isEligibleForQuest.Get());
  EXPECT_FALSE(TimedQuestClock::CountdownPass());
  EXPECT_EQ(QuestTab::Claimable(), 0);
}

TEST_F(TimedQuestTest, APeriodNeedsSixStarredLevelsAndDealsOneQuestPerGroup) {
  ASSERT_TRUE(QuestHandler::ParseQuestData(kDocument));
  Global::citiesUnlocked[0] = true;
  StarLevels(5);
  EXPECT_FALSE(CustomQuestManager::CheckQuestUnlockCondition());
  EXPECT_FALSE(CustomQuestManager::isQuestStarted.Get());
  StarLevels(6);
  TimedQuestClock::currentServerDateTimeForQuest = clock->Now();
  Global::levelPlayedSincePlayerLevelUp.Set(4);
  ASSERT_TRUE(CustomQuestManager::CheckQuestUnlockCondition());
  EXPECT_TRUE(CustomQuestManager::isQuestStarted.Get());
  EXPECT_EQ(Global::levelPlayedSincePlayerLevelUp.Get(), 0);  // the level-up clock starts over with the period
  EXPECT_TRUE(CustomQuestManager::isEligibleForQuest.Get());
  EXPECT_FALSE(CustomQuestManager::startQuestTimer.Get().empty());
  const auto& types = Global::timedQuests.currentRunningQuestType;
  EXPECT_TRUE(types[0] == 0 || types[0] == 1);
  EXPECT_TRUE(types[1] == 2 || types[1] == 3);
  EXPECT_EQ(types[2], 4);  // before the claim guide, always the first common serving quest
  EXPECT_EQ(Global::timedQuests.currentRunningQuests[2], 16);
  for (int slot = 0; slot < 3; ++slot) EXPECT_NE(CustomQuestManager::CurrentQuest(slot), nullptr);
}

TEST_F(TimedQuestTest, AFullCounterCompletesItsQuestAtTheTarget) {
  ASSERT_TRUE(QuestHandler::ParseQuestData(kDocument));
  Global::timedQuests.currentRunningQuests = {1, 12, 17};
  Global::timedQuests.currentRunningQuestType = {0, 2, 4};
  CustomQuestManager::totalDrinksServed = 5;
  CustomQuestManager::CheckConditionsForQuest(17, "Serve", -1, 6, 2);
  EXPECT_EQ(CustomQuestManager::CurrentQuest(2)->currentProgress, 5);
  EXPECT_FALSE(CustomQuestManager::CurrentQuest(2)->isUnlocked);
  CustomQuestManager::totalDrinksServed = 9;
  CustomQuestManager::CheckConditionsForQuest(17, "Serve", -1, 6, 2);
  EXPECT_EQ(CustomQuestManager::CurrentQuest(2)->currentProgress, 6);
  EXPECT_TRUE(CustomQuestManager::CurrentQuest(2)->isUnlocked);
  EXPECT_TRUE(Global::isQuestUnlocked[2]);
  EXPECT_EQ(Global::questId, 17);
  EXPECT_EQ(QuestTab::Claimable(), 1);
}

TEST_F(TimedQuestTest, TheRotationVisitsEachOpenUnfinishedStreet) {
  Global::citiesUnlocked[0] = Global::citiesUnlocked[1] = Global::citiesUnlocked[2] = true;
  CustomQuestManager::LocationRoundRobin();
  const auto& places = Global::timedQuests.specificQuestLocation;
  EXPECT_EQ(places[14], 2);
  EXPECT_EQ(places[15], 1);
  EXPECT_EQ(places[16], 0);
  EXPECT_EQ(places[3], -1);
  Global::specificQuestLocationIndex = 14;
  std::vector<int> visited;
  for (int i = 0; i < 3; ++i) {
    CustomQuestManager::AdvanceRotation();
    visited.push_back(Global::specificQuestLocationIndex);
  }
  EXPECT_EQ(visited, (std::vector<int>{15, 16, 14}));
}

TEST_F(TimedQuestTest, ThePeriodsEndPaysWhatWasDoneAndStartsTheNext) {
  ASSERT_TRUE(QuestHandler::ParseQuestData(kDocument));
  Global::timedQuests.currentRunningQuests = {1, 12, 16};
  Global::timedQuests.currentRunningQuestType = {0, 2, 4};
  const auto start = *platform::DateTime::Parse("2027-03-01 10:00:00");
  CustomQuestManager::isQuestStarted.Set(true);
  CustomQuestManager::startQuestTimer.Set(Global::DateText(start));
  Global::serverTimeForQuest = Global::DateText(start);
  TimedQuestClock::currentServerDateTimeForQuest = start + platform::TimeSpan(1, 2, 3, 4);
  EXPECT_EQ(TimedQuestClock::TimeText(platform::TimeSpan(1, 2, 3, 4)), "26h:03m:04s");
  QuestHandler::ClearCommon[0].isUnlocked = true;
  QuestHandler::CollectCommon[0].isUnlocked = true;
  TimedQuestClock::currentQuestRewardAmount = {3, 4, 50};
  TimedQuestClock::view.goalsScreenCurrent = [] { return true; };
  const int gems = GameManager::TG(), coins = GameManager::TC();
  ASSERT_TRUE(TimedQuestClock::CountdownPass());  // more than 24 hours back: over at once
  EXPECT_EQ(GameManager::TG(), gems + 7);
  EXPECT_EQ(GameManager::TC(), coins);  // the serving quest was not done
  EXPECT_FALSE(CustomQuestManager::isQuestStarted.Get());
  EXPECT_TRUE(CustomQuestManager::isQuestEnded.Get());
  EXPECT_EQ(CustomQuestManager::startQuestTimer.Get(),
            Global::DateText(TimedQuestClock::currentServerDateTimeForQuest));
  EXPECT_EQ(Global::questLoadReason, "bootup_newday_refresh");
  EXPECT_FALSE(TimedQuestClock::CountdownPass());  // no period runs now
}

TEST_F(TimedQuestTest, AClaimPaysOnceAndThePeriodsEndDoesNotPayItAgain) {
  ASSERT_TRUE(QuestHandler::ParseQuestData(kDocument));
  Global::timedQuests.currentRunningQuests = {1, 12, 16};
  Global::timedQuests.currentRunningQuestType = {0, 2, 4};
  TimedQuestClock::currentQuestRewardAmount = {3, 40, 50};
  const int gems = GameManager::TG(), coins = GameManager::TC();
  EXPECT_EQ(CustomAchievementsManager::ClaimQuests(0, {}), AchievementClaim::kLocked);
  QuestHandler::ClearCommon[0].isUnlocked = true;
  QuestHandler::CollectCommon[0].isUnlocked = true;
  EXPECT_EQ(CustomAchievementsManager::ClaimQuests(0, {}), AchievementClaim::kPaid);
  EXPECT_EQ(CustomAchievementsManager::ClaimQuests(0, {}), AchievementClaim::kAlreadyClaimed);
  EXPECT_EQ(GameManager::TG(), gems + 3);  // below 10: gems
  EXPECT_TRUE(Global::isQuestClaimed[0]);
  EXPECT_TRUE(Flag::Read("isQuestClaimed0", false)) << "the claim is stored";
  EXPECT_EQ(QuestTab::Claimable(), 1);

  // The period's end pays only the quest left unclaimed.
  const auto start = *platform::DateTime::Parse("2027-03-01 10:00:00");
  CustomQuestManager::isQuestStarted.Set(true);
  CustomQuestManager::startQuestTimer.Set(Global::DateText(start));
  Global::serverTimeForQuest = Global::DateText(start);
  TimedQuestClock::currentServerDateTimeForQuest = start + platform::TimeSpan(1, 2, 0, 0);
  TimedQuestClock::view.goalsScreenCurrent = [] { return true; };
  ASSERT_TRUE(TimedQuestClock::CountdownPass());
  EXPECT_EQ(GameManager::TG(), gems + 3);
  EXPECT_EQ(GameManager::TC(), coins + 40);
}

// The goals screen's quests tab: with no document to deal quests from it says so in words; once a period
// is dealt it shows the three quests and the words go.
TEST_F(TimedQuestTest, TheQuestsTabSaysSoWhenItHasNoQuestsToShow) {
  platform::SceneManager::Register("Tab", [](platform::Scene&) {});
  platform::SceneManager::Load("Tab");
  platform::World::Get().Step();
  const auto page = [](const char* name) -> platform::Node& {
    platform::Node& node = platform::SceneManager::ActiveScene()->CreateNode(name);
    node.AddComponent<platform::UiRect>();
    QuestTab::Build(node);
    return node;
  };
  const auto shown = [](platform::Node& tab, const char* name) { return tab.Find(name)->ActiveSelf(); };
  platform::Node& empty = page("Empty");
  EXPECT_TRUE(shown(empty, "NoQuests"));
  EXPECT_FALSE(shown(empty, "Quest1"));

  ASSERT_TRUE(QuestHandler::ParseQuestData(kDocument));
  Global::citiesUnlocked[0] = true;
  StarLevels(6);
  TimedQuestClock::currentServerDateTimeForQuest = clock->Now();
  ASSERT_TRUE(CustomQuestManager::CheckQuestUnlockCondition());
  platform::Node& dealt = page("Dealt");
  EXPECT_FALSE(shown(dealt, "NoQuests"));
  for (const char* row : {"Quest1", "Quest2", "Quest3"}) EXPECT_TRUE(shown(dealt, row)) << row;
}

}  // namespace
}  // namespace kalvette::testing
