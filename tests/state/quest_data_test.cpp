/*
 * Checks the loading, saving and resetting of the timed quests in Global::timedQuests. All three
 * do nothing unless the stored switch shouldActivateQuestForPlayer and the in-memory
 * isEligibleForQuest are both on, so the fixture turns both on first. A first load fills the slots
 * with -1 or false, a save writes the running quests scrambled, and a reset clears the slots and
 * claim flags but leaves the stored running quests alone.
 */
#include "state/quest_data.h"

#include <gtest/gtest.h>

#include "state/run_context.h"
#include "state/scramble.h"
#include "state/session_state.h"
#include "state/state_hooks.h"
#include "state/stored_offers.h"
#include "state_fixture.h"

namespace kalvette {
namespace {

class QuestDataTest : public testing::StateTest {
 protected:
  QuestDataTest() {
    // Assigning {} replaces the eligibility switch as well, so it has to be set after this line,
    // not before.
    Global::timedQuests = {};
    Global::timedQuests.isEligibleForQuest = true;
    Global::shouldActivateQuestForPlayer.Set(true);
  }
  ~QuestDataTest() override {
    Global::timedQuests = {};
    Global::isQuestClaimed = {};
    Global::isQuestUnlocked = {};
    Global::specificQuestLocationIndex = 0;
    StateHooks::Reset();
  }
};

TEST_F(QuestDataTest, NothingHappensUnlessBothSwitchesAreOn) {
  for (bool active : {false, true}) {
    // Each pass turns on exactly one of the two switches.
    Global::shouldActivateQuestForPlayer.Set(active);
    Global::timedQuests.isEligibleForQuest = !active;
    // A load that ran would give -1 here and a reset 0, so 5, 6, 7 surviving shows that neither
    // did.
    Global::timedQuests.currentRunningQuests = {5, 6, 7};
    Global::SaveQuestData();
    Global::LoadQuestData();
    Global::ResetQuestData();
    EXPECT_FALSE(VX_Data::HasKey("currentRunningQuests0"));
    EXPECT_EQ(Global::timedQuests.currentRunningQuests, (std::vector<int>{5, 6, 7}));
  }
}

TEST_F(QuestDataTest, AFirstLoadGivesEmptySlots) {
  int loaded = 0;
  StateHooks::questDataLoaded = [&] { ++loaded; };
  Global::LoadQuestData();
  const Global::TimedQuestArrays& q = Global::timedQuests;
  EXPECT_EQ(q.currentRunningQuests, std::vector<int>(3, -1));
  EXPECT_EQ(q.currentRunningQuestType, std::vector<int>(3, -1));
  EXPECT_EQ(q.levelUnlocked, std::vector<int>(17, -1));
  EXPECT_EQ(q.locationUnlockedForQuest, std::vector<bool>(17, false));
  EXPECT_EQ(q.specificQuestLocation, std::vector<int>(17, -1));
  EXPECT_EQ(q.completedServeSpecificQuestID, std::vector<int>(10, -1));
  EXPECT_EQ(Global::specificQuestLocationIndex, 0);
  EXPECT_EQ(loaded, 1);
}

TEST_F(QuestDataTest, SavedQuestsLoadBackAndAResetClearsTheSlots) {
  Global::LoadQuestData();
  Global::TimedQuestArrays& q = Global::timedQuests;
  q.currentRunningQuests = {12, -1, 30};
  q.currentRunningQuestType = {0, 5, 2};
  q.levelUnlocked[3] = 8;
  q.locationUnlockedForQuest[3] = true;
  q.specificQuestLocation[0] = 3;
  q.completedCollectCommonQuestID[9] = 44;
  Global::SaveQuestData();
  // These two are stored as plain numbers, unlike the running quests, which are stored through
  // Shuffle.
  VX_Data::SetInt("isQuestClaimed1", 1);
  VX_Data::SetInt("specificQuestLocationIndex", 3);
  EXPECT_EQ(VX_Data::GetInt("currentRunningQuests0"), Global::Shuffle(12));

  // A copy, because q refers to the global that is about to be emptied.
  const Global::TimedQuestArrays saved = q;
  q = {};
  q.isEligibleForQuest = true;
  Global::LoadQuestData();
  EXPECT_EQ(q.currentRunningQuests, saved.currentRunningQuests);
  EXPECT_EQ(q.currentRunningQuestType, saved.currentRunningQuestType);
  EXPECT_EQ(q.levelUnlocked, saved.levelUnlocked);
  EXPECT_EQ(q.locationUnlockedForQuest, saved.locationUnlockedForQuest);
  EXPECT_EQ(q.specificQuestLocation, saved.specificQuestLocation);
  EXPECT_EQ(q.completedCollectCommonQuestID, saved.completedCollectCommonQuestID);
  EXPECT_TRUE(Global::isQuestClaimed[1]);
  EXPECT_EQ(Global::specificQuestLocationIndex, 3);

  std::vector<std::string> order;
  StateHooks::showQuestCallout = [&] { order.push_back("callout"); };
  StateHooks::resetQuestCounters = [&] { order.push_back("counters"); };
  Global::isGiftBoxClaimed.Set(true);
  Global::ResetQuestData();
  EXPECT_EQ(order, (std::vector<std::string>{"callout", "counters"}));
  EXPECT_EQ(q.locationUnlockedForQuest, std::vector<bool>(17, false));
  // The fallback -1 tells a stored 0 from a missing key: the reset writes the cleared flag out.
  EXPECT_EQ(VX_Data::GetInt("locationUnlockedForQuest3", -1), 0);
  EXPECT_FALSE(Global::isQuestClaimed[1]);
  EXPECT_EQ(VX_Data::GetInt("isQuestClaimed1", -1), 0);
  EXPECT_FALSE(Global::isGiftBoxClaimed.Get());
  // A reset leaves 0 in the running slots, not the -1 of a first load.
  EXPECT_EQ(q.currentRunningQuests, std::vector<int>(3, 0));
  // The running quests keep their stored form until the next save.
  EXPECT_EQ(VX_Data::GetInt("currentRunningQuests0"), Global::Shuffle(12));
}

}  // namespace
}  // namespace kalvette
