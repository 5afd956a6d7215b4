// Three days of daily quests on the game clock: drawn, moved by play,
// claimed, settled at the day's end, and the grand reward paid.

#include "quests/daily_quest_fixture.h"
#include "state/analytics_context.h"
#include "state/stored_offers.h"

namespace kalvette::testing {

using T = e_QUEST_TYPE;
using S = e_QUEST_SUB_TYPE;

void PlayQuest(DailyQuest& q) {
  CitySelectionState::isPlayButtonClicked = true;
  const auto times = [&](auto report) {
    for (int i = 1; i <= q.m_iTarget && !q.m_bIsCompleted; ++i) report(i);
  };
  switch (q.mDailyQuestType) {
    case T::TipsCollect:
    case T::CoinsCollect:
      DailyQuestManager::OnEventForQuest(q.mDailyQuestType, S::None, q.m_iTarget, -1);
      break;
    case T::StarsCollect:
      DailyQuestManager::OnEventForQuest(T::StarsCollect, S::Stars, 3, q.m_iTarget);
      break;
    case T::Upgrades:
      DailyQuestManager::OnEventForQuest(T::Upgrades, q.mDailyQuestSubType, q.m_iTarget, -1);
      break;
    case T::CityLevels:
      Global::cityID = q.m_cityID;
      Global::levelNumber = q.m_iTarget;
      DailyQuestManager::OnEventForQuest(T::CityLevels, S::None, -1, -1);
      break;
    case T::UniqueLevels:
      times([&](int i) { DailyQuestManager::OnEventForQuest(T::UniqueLevels, S::None, i, -1); });
      break;
    case T::CompleteLevels:
    case T::ServeCustomers:
      times([&](int i) { DailyQuestManager::OnEventForQuest(q.mDailyQuestType, q.mDailyQuestSubType, i, -1); });
      break;
    default:
      times([&](int) { DailyQuestManager::OnEventForQuest(q.mDailyQuestType, S::None, -1, -1); });
  }
}

// The claim as the row makes it, with the icons that pay the reward as they are made.
bool ClaimAndPay(DailyQuest& q) {
  if (!DailyQuestManager::MarkClaimed(q)) return false;
  if (q.m_iCoinRewards > 0) DailyQuestManager::CreditFromIcon(q.m_iQuestID, false);
  if (q.m_iGemRewards > 0) DailyQuestManager::CreditFromIcon(q.m_iQuestID, true);
  return true;
}

TEST_F(DailyQuestTest, ThreeDaysOfQuestsEndWithTheGrandReward) {
  // Day 1: the first set of an account is fixed: the first kind, then the fifth and seventh places
  // (no dessert is unlocked, so the dessert quest is not dealt).
  ASSERT_TRUE(DailyQuestManager::ResetQuestData());
  ASSERT_EQ(DailyQuestManager::list_DailyQuest.size(), 3u);
  EXPECT_EQ(Slot(0).mDailyQuestType, T::Dishes);
  EXPECT_EQ(Slot(1).mDailyQuestType, T::CompleteLevels);
  EXPECT_EQ(Slot(2).mDailyQuestType, T::StarsCollect);
  EXPECT_FALSE(Slot(0).m_bIsLocked);
  EXPECT_TRUE(Slot(1).m_bIsLocked);
  EXPECT_TRUE(Slot(2).m_bIsLocked);
  // Gems grow with the slot: 1 x 1, 1 x 2, 1 x 3 at the first tier; quests of the day pay no coins.
  EXPECT_EQ(Slot(0).m_iGemRewards, 1);
  EXPECT_EQ(Slot(1).m_iGemRewards, 2);
  EXPECT_EQ(Slot(2).m_iGemRewards, 3);
  EXPECT_EQ(Slot(1).m_iCoinRewards, 0);

  // Play before a slot opens does not count.
  Play(Slot(2));
  EXPECT_EQ(Slot(2).m_iProgression, 0);
  const int gems = GameManager::TG();
  Play(Slot(0));
  EXPECT_TRUE(Slot(0).m_bIsCompleted);
  EXPECT_FALSE(Slot(1).m_bIsLocked);
  ASSERT_TRUE(ClaimAndPay(Slot(0)));
  EXPECT_EQ(GameManager::TG(), gems + 1);
  Play(Slot(1));
  ASSERT_TRUE(ClaimAndPay(Slot(1)));
  Play(Slot(2));  // done, but left unclaimed
  EXPECT_TRUE(Slot(2).m_bIsCompleted);
  EXPECT_EQ(GameManager::TG(), gems + 3);

  // The day runs 24 hours: a second before its end nothing happens.
  EXPECT_FALSE(PassTime(platform::TimeSpan(0, 23, 59, 59)));
  EXPECT_EQ(DailyQuestManager::TimeLeftText(), "00:00:01");
  // Day 2: the quest left unclaimed is paid and counted, and a new set is dealt.
  const int earnedGems = Global::monetizedPCCollection.Get();
  Global::pitchID = "stale";
  ASSERT_TRUE(PassTime(platform::TimeSpan(0, 0, 0, 1)));
  EXPECT_EQ(GameManager::TG(), gems + 6);
  // Its currency report counts the gems as earned, with no offer or pitch of its own.
  EXPECT_EQ(Global::monetizedPCCollection.Get(), earnedGems + 3);
  EXPECT_EQ(Global::pitchID, "null");
  EXPECT_TRUE(DailyQuestManager::b_isShowUnlockedPopUp);
  EXPECT_EQ(DailyQuestManager::iTotalQuestClaimedOverAll.Get(), 3);
  EXPECT_EQ(DailyQuestManager::iTotalQuestClaimedPerDay.Get(), 0);
  ASSERT_EQ(DailyQuestManager::list_DailyQuest.size(), 3u);
  EXPECT_FALSE(DailyQuestManager::IsGrandRewardDue());
  for (int slot = 0; slot < 3; ++slot) {
    Play(Slot(slot));
    ASSERT_TRUE(Slot(slot).m_bIsCompleted) << "slot " << slot;
    ASSERT_TRUE(ClaimAndPay(Slot(slot)));
  }
  // Six claims reach the first grand reward (5): 500 coins and 5 gems, paid once.
  ASSERT_TRUE(DailyQuestManager::IsGrandRewardDue());
  const int coins = GameManager::TC(), gemsBefore = GameManager::TG();
  ASSERT_TRUE(DailyQuestManager::ClaimGrandReward());
  EXPECT_FALSE(DailyQuestManager::ClaimGrandReward());
  EXPECT_EQ(GameManager::TC(), coins + 500);
  EXPECT_EQ(GameManager::TG(), gemsBefore + 5);
  EXPECT_EQ(DailyQuestManager::iTotalQuestClaimedOverAll.Get(), 1);
  EXPECT_EQ(DailyQuestManager::iTotalDailyQuesForMilestone.Get(), 10);

  // Day 3: nothing was left, so nothing is paid at the reset; the day's count starts over.
  const int gemsDay3 = GameManager::TG();
  ASSERT_TRUE(PassTime(platform::TimeSpan(1, 0, 0, 0)));
  EXPECT_EQ(GameManager::TG(), gemsDay3);
  EXPECT_FALSE(DailyQuestManager::b_isShowUnlockedPopUp);
  EXPECT_EQ(DailyQuestManager::list_DailyQuest.size(), 3u);
  EXPECT_FALSE(Slot(0).m_bIsCompleted);
}

TEST_F(DailyQuestTest, AClaimIsPaidOnceAndSurvivesARestart) {
  ASSERT_TRUE(DailyQuestManager::ResetQuestData());
  Play(Slot(0));
  const int gems = GameManager::TG();
  ASSERT_TRUE(ClaimAndPay(Slot(0)));
  EXPECT_FALSE(ClaimAndPay(Slot(0)));  // a second tap
  EXPECT_EQ(GameManager::TG(), gems + 1);
  // A new run reads the stored record back: the quest stays claimed, and the day's end does not pay it again.
  const std::string stored = VX_Data::GetString(DailyQuestServerHandler::kSavedKey);
  DailyQuestManager::list_DailyQuest.clear();
  ASSERT_TRUE(DailyQuestServerHandler::ReadFromStringAndUpendOnList(stored, false));
  EXPECT_TRUE(Slot(0).m_bIsClaimed);
  EXPECT_FALSE(ClaimAndPay(Slot(0)));
  ASSERT_TRUE(PassTime(platform::TimeSpan(1, 0, 0, 0)));
  EXPECT_EQ(GameManager::TG(), gems + 1);
  EXPECT_EQ(DailyQuestManager::iTotalQuestClaimedOverAll.Get(), 1);
}

TEST_F(DailyQuestTest, AClockSetBackOrFarForwardPaysNothingTwice) {
  ASSERT_TRUE(DailyQuestManager::ResetQuestData());
  Play(Slot(0));
  const int gems = GameManager::TG();
  // Far forward: one day's end, one payment of the quest left unclaimed.
  ASSERT_TRUE(PassTime(platform::TimeSpan(400, 0, 0, 0)));
  EXPECT_EQ(GameManager::TG(), gems + 1);
  EXPECT_FALSE(PassTime(platform::TimeSpan(0, 0, 0, 1)));
  // Back by a month and forward again: the day ends when it was set to, so no
  // second day of quests comes within the same day.
  Play(Slot(0));
  clock->Advance(-platform::TimeSpan(30, 0, 0, 0));
  DailyQuestManager::SetResetTimerValue();
  EXPECT_FALSE(DailyQuestManager::CheckForResettingQuestData());
  clock->Advance(platform::TimeSpan(30, 0, 0, 0));
  DailyQuestManager::SetResetTimerValue();
  EXPECT_FALSE(DailyQuestManager::CheckForResettingQuestData());
  EXPECT_EQ(GameManager::TG(), gems + 1);
}

TEST_F(DailyQuestTest, OfflineAtTheDaysEndSettlesButDealsNothingUntilOnline) {
  ASSERT_TRUE(DailyQuestManager::ResetQuestData());
  Connectivity::SetReachability(NetworkReachability::NotReachable);
  EXPECT_FALSE(PassTime(platform::TimeSpan(1, 0, 0, 1)));
  EXPECT_EQ(Slot(0).mDailyQuestType, T::none);  // the old records are cleared
  EXPECT_FALSE(PassTime(platform::TimeSpan(0, 0, 0, 1)));
  Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_TRUE(PassTime(platform::TimeSpan(0, 0, 0, 1)));
  EXPECT_NE(Slot(0).mDailyQuestType, T::none);
}

}  // namespace kalvette::testing
