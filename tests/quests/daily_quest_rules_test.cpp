// The daily quests' rules one at a time: the document, the deal, the counting
// of play, and the saved record.

#include "quests/daily_quest_fixture.h"
#include "quests/daily_quest_row.h"
#include "quests/gp_achievement_manager.h"
#include "startup/upgrade_manager.h"
#include "state/player_prefs_x.h"
#include "state/stored_desserts.h"

#include <tuple>

namespace kalvette::testing {

using T = e_QUEST_TYPE;
using S = e_QUEST_SUB_TYPE;

// Only the first row of a type enters the main list, so the second "levels" row is left out there.
// The two "levels" rows are also the ones with a subtype, which fits the two sub rows expected.
TEST(DailyQuestDocument, ReadsFirstRowsAndSubRowsByType) {
  DailyQuestServerHandler::ResetForTests();
  Global::dailyQuestVariant = "A";
  ASSERT_TRUE(DailyQuestServerHandler::ParseDailyQuestData(R"({"Quest_Variant_A": [
      {"questtype": "levels", "subtype": "levels", "targetcount": "3-1/5-2", "gemrewards": "1/2"},
      {"questtype": "dishes", "targetcount": "3/5", "gemrewards": 4, "iscityspecific": true},
      {"questtype": "levels", "subtype": "uniquelevels", "targetcount": "2", "gemrewards": "1"}],
    "Milestone": [{"target": "5/10", "coinreward": "100/200", "gemreward": "1/2"}]})"));
  const auto& main = DailyQuestServerHandler::lis_dailyQuestDatas;
  ASSERT_EQ(main.size(), 2u);
  EXPECT_EQ(main[0].mDailyQuestType, T::CompleteLevels);
  EXPECT_EQ(main[1].mDailyQuestType, T::Dishes);
  // A slash parts the tiers and a dash parts a target from its level count for stars: "3-1/5-2"
  // becomes targets 3 and 5 with counts 1 and 2. Without dashes, as in "3/5", each tier is a
  // target alone.
  EXPECT_EQ(main[0].arr_iTargetCount, (std::vector<int>{3, 5}));
  EXPECT_EQ(main[0].arr_iLevelCountForStars, (std::vector<int>{1, 2}));
  EXPECT_EQ(main[1].arr_iTargetCount, (std::vector<int>{3, 5}));
  EXPECT_EQ(main[1].arr_iGemReward, (std::vector<int>{4}));
  EXPECT_TRUE(main[1].m_bIsCitySpecific);
  EXPECT_EQ(DailyQuestServerHandler::lis_dailyQuestSubDatas.size(), 2u);
  EXPECT_EQ(DailyQuestServerHandler::lis_dailyQuestMilestoneData.at(0).arr_iTargetCount, (std::vector<int>{5, 10}));
  // The other variant's list is absent: no rows, but the grand reward is still read.
  Global::dailyQuestVariant = "B";
  ASSERT_TRUE(
      DailyQuestServerHandler::ParseDailyQuestData(R"({"Quest_Variant_A": [], "Milestone": [{"target": "7"}]})"));
  // A missing variant is still a successful parse, and the new document replaces the old one: no
  // earlier rows remain, and the milestone's targets are 7 alone.
  EXPECT_TRUE(DailyQuestServerHandler::lis_dailyQuestDatas.empty());
  EXPECT_EQ(DailyQuestServerHandler::lis_dailyQuestMilestoneData.at(0).arr_iTargetCount, (std::vector<int>{7}));
  Global::dailyQuestVariant = "A";
}

TEST_F(DailyQuestTest, ADamagedDocumentKeepsTheOneInUseAndTheCachedCopy) {
  const std::string good = ShippedQuestDocument();
  const std::string cut = good.substr(0, good.size() / 2);
  ASSERT_TRUE(DailyQuestServerHandler::AcceptFetchedText(good));
  const auto rows = DailyQuestServerHandler::lis_dailyQuestDatas.size();
  // JSON cut in the middle, text that is not JSON, valid JSON with an array as its root, and
  // nothing at all: each must be refused on both ways in.
  for (const std::string& bad : {cut, std::string("<html>busy</html>"), std::string("[1, 2]"), std::string()}) {
    EXPECT_FALSE(DailyQuestServerHandler::AcceptFetchedText(bad));
    EXPECT_FALSE(DailyQuestServerHandler::ParseDailyQuestData(bad));
    EXPECT_EQ(DailyQuestServerHandler::lis_dailyQuestDatas.size(), rows);
  }
  auto cached = platform::ReadFile(VX_Data::GetMyPath() / std::string(DailyQuestServerHandler::kCacheFile));
  ASSERT_TRUE(cached);
  EXPECT_EQ(std::string(cached->begin(), cached->end()), good);
  // A cached copy that was cut short gives way to the shipped one at the next start.
  ASSERT_TRUE(platform::WriteFileAtomic(VX_Data::GetMyPath() / std::string(DailyQuestServerHandler::kCacheFile),
                                        std::string_view(cut))
                  .Ok());
  // Dropping the rows in memory makes EnsureLoaded read from storage; otherwise the count below
  // could come from the document accepted earlier.
  DailyQuestServerHandler::ResetForTests();
  DailyQuestServerHandler::EnsureLoaded();
  EXPECT_EQ(DailyQuestServerHandler::lis_dailyQuestDatas.size(), rows);
}

TEST_F(DailyQuestTest, EverythingUpgradedPassesTheUpgradeQuestOver) {
  // A deck left over from before holds the upgrade quest (place 10); with every upgrade at
  // its top the day is dealt from the other kinds, and the deal ends.
  // With no upgrade left to buy (no tables: nothing to raise), every group reads as complete.
  using U = UpgradeManager;
  const auto kept = std::make_tuple(U::ingredientUpgardePerCity, U::productUpgradePerCity, U::applianceUpgradePerCity,
                                    U::exteriorUpgradePerCity);
  U::ingredientUpgardePerCity.clear();
  U::productUpgradePerCity.clear();
  U::applianceUpgradePerCity.clear();
  U::exteriorUpgradePerCity.clear();
  DailyQuestManager::isDay1DailyQuestCompleted.Set(1);
  // With place 10 passed over, exactly 1, 2 and 4 remain for the day's three quests.
  VX_Data::SetString(DailyQuestManager::kPoolKey, "10/1/2/4");
  DailyQuestManager::SelectDailyQuestBasedOnPickLogic();
  // The copies go back before the first ASSERT, since a failed ASSERT leaves the test at once and
  // would leave the static tables empty for later tests.
  std::tie(U::ingredientUpgardePerCity, U::productUpgradePerCity, U::applianceUpgradePerCity,
           U::exteriorUpgradePerCity) = kept;
  ASSERT_EQ(DailyQuestManager::list_DailyQuest.size(), 3u);
  for (const DailyQuest& q : DailyQuestManager::list_DailyQuest) EXPECT_NE(q.mDailyQuestType, T::Upgrades);
}

TEST_F(DailyQuestTest, ADeckRunningOutMidDayNeverRepeatsAKindThatDay) {
  DailyQuestManager::isDay1DailyQuestCompleted.Set(1);
  // Two places are left for three quests, so the third needs a deck filled anew, where 1 and 2
  // could turn up again.
  VX_Data::SetString(DailyQuestManager::kPoolKey, "1/2");
  DailyQuestManager::SelectDailyQuestBasedOnPickLogic();
  ASSERT_EQ(DailyQuestManager::currentDayDailyQuestList.size(), 3u);
  auto today = DailyQuestManager::currentDayDailyQuestList;
  // adjacent_find compares neighbours only, so equal kinds must first be brought side by side. The
  // sort works on a copy and leaves the manager's order alone.
  std::sort(today.begin(), today.end());
  EXPECT_EQ(std::adjacent_find(today.begin(), today.end()), today.end());
  EXPECT_EQ(today[0], 1);
  EXPECT_EQ(today[1], 2);
}

TEST_F(DailyQuestTest, RewardsClimbByTierAndStreetQuestsAimAtAReachableLevel) {
  DailyQuestDataFromServer row;
  row.mDailyQuestType = T::Dishes;
  row.arr_iGemReward = {5, 10, 15};
  row.arr_iTargetCount = {20, 30};
  row.arr_iCoinReward = {0};
  VX_Data::SetInt("DailyQuest_new_1_0", 1);
  DailyQuest q;
  // The stored number is the tier, counted from 0, and indexes each list: tier 1 takes 10 from the
  // gems 5, 10, 15 and 30 from the targets 20, 30.
  DailyQuestManager::SetDailyQuestPickedDetails(q, row);
  EXPECT_EQ(q.m_iGemRewards, 10);
  EXPECT_EQ(q.m_iTarget, 30);
  VX_Data::SetInt("DailyQuest_new_1_0", 3);  // past the last tier: back to the first
  DailyQuestManager::SetDailyQuestPickedDetails(q, row);
  EXPECT_EQ(q.m_iGemRewards, 5);
  EXPECT_EQ(VX_Data::GetInt("DailyQuest_new_1_0"), 0);

  row.m_bIsCitySpecific = true;
  struct Case {
    int city, unlocked, target;
  };
  // A street quest takes its target from the street's unlocked level, not from the row's tiers,
  // and keeps it within bounds: 35 in street 14 is held at 30, 45 in street 3 at 40, 0 is raised
  // to 1, and 12 stays 12.
  for (Case c : {Case{14, 35, 30}, Case{3, 45, 40}, Case{3, 0, 1}, Case{2, 12, 12}}) {
    DailyQuestManager::iLatestCityForQuest = c.city;
    Global::latestLevelUnlocked[static_cast<std::size_t>(c.city)] = c.unlocked;
    DailyQuestManager::SetDailyQuestPickedDetails(q, row);
    EXPECT_EQ(q.m_iTarget, c.target) << "city " << c.city << " with " << c.unlocked;
  }
}

TEST_F(DailyQuestTest, TheDaysStreetIsTheOpenOneWithFewestLevels) {
  Global::citiesUnlocked[1] = Global::citiesUnlocked[2] = Global::citiesUnlocked[14] = true;
  Global::latestLevelUnlocked[1] = 5;
  Global::latestLevelUnlocked[2] = 5;
  // Street 14 has the highest index of the three but also the most levels, so the index decides
  // only between streets 1 and 2, tied at 5.
  Global::latestLevelUnlocked[14] = 31;
  DailyQuestManager::SetLatestUnlockedCity();
  EXPECT_EQ(DailyQuestManager::iLatestCityForQuest, 2);  // ties go to the later street
}

// One quest of a kind, open, in the first slot.
DailyQuest& OpenQuest(T type, S sub, int target) {
  DailyQuest q;
  q.mDailyQuestType = type;
  q.mDailyQuestSubType = sub;
  q.m_iTarget = target;
  q.m_iQuestID = 1;
  q.m_bIsLocked = false;
  q.m_cityID = 3;
  q.m_sPlayerPrefToChange = "DailyQuest_new_test";
  // The returned reference points into this list, which each call refills, so a caller must stop
  // using the reference from an earlier call. The second slot keeps its default lock, which lets a
  // test see it opened when the first quest completes.
  DailyQuestManager::list_DailyQuest = {q, DailyQuest{}};
  DailyQuestManager::list_DailyQuest[1].m_iQuestID = 2;
  return DailyQuestManager::list_DailyQuest[0];
}

TEST_F(DailyQuestTest, PlayCountsByTheRuleOfEachKind) {
  CitySelectionState::isPlayButtonClicked = true;
  DailyQuest& tips = OpenQuest(T::TipsCollect, S::None, 50);
  tips.m_iProgression = 45;
  DailyQuestManager::OnEventForQuest(T::TipsCollect, S::None, 10, -1);
  EXPECT_TRUE(tips.m_bIsCompleted);
  EXPECT_EQ(tips.m_iProgression, 50);  // cut back to the target
  EXPECT_FALSE(DailyQuestManager::list_DailyQuest[1].m_bIsLocked);

  DailyQuest& unique = OpenQuest(T::CompleteLevels, S::Unique_Levels, 5);
  // For this kind the third argument is the level's number, not an amount to add: 7, 7 and 8 are
  // two different levels, so the count is 2.
  for (int level : {7, 7, 8}) DailyQuestManager::OnEventForQuest(T::CompleteLevels, S::Unique_Levels, level, -1);
  EXPECT_EQ(unique.m_iProgression, 2);
  CitySelectionState::isPlayButtonClicked = false;  // the weekly challenge's level 7 is another level
  DailyQuestManager::OnEventForQuest(T::CompleteLevels, S::Unique_Levels, 7, -1);
  EXPECT_EQ(unique.m_iProgression, 3);
  DailyQuestManager::ClearContinuousLevelArray(-1);  // a lost level keeps this kind's count
  EXPECT_EQ(unique.m_iProgression, 3);

  CitySelectionState::isPlayButtonClicked = true;
  // The type UniqueLevels is not the subtype Unique_Levels used above: this one counts a run of
  // wins, and the same ClearContinuousLevelArray call that left the other count at 3 takes this
  // one back to 0.
  DailyQuest& streak = OpenQuest(T::UniqueLevels, S::None, 5);
  for (int level : {1, 2, 3}) DailyQuestManager::OnEventForQuest(T::UniqueLevels, S::None, level, -1);
  EXPECT_EQ(streak.m_iProgression, 3);
  DailyQuestManager::ClearContinuousLevelArray(-1);
  EXPECT_EQ(streak.m_iProgression, 0);

  // The event carries only -1 here; the street and level come from Global::cityID and
  // Global::levelNumber. Street 3 matches the quest's m_cityID, level 11 falls short of the target
  // 12, and level 12 completes it.
  DailyQuest& street = OpenQuest(T::CityLevels, S::None, 12);
  Global::cityID = 3;
  Global::levelNumber = 11;
  DailyQuestManager::OnEventForQuest(T::CityLevels, S::None, -1, -1);
  EXPECT_FALSE(street.m_bIsCompleted);
  Global::levelNumber = 12;
  DailyQuestManager::OnEventForQuest(T::CityLevels, S::None, -1, -1);
  EXPECT_TRUE(street.m_bIsCompleted);

  DailyQuest& upgrades = OpenQuest(T::Upgrades, S::Kitchen_Appliances, 2);
  DailyQuestManager::OnEventForQuest(T::Upgrades, S::Exterior_Items, 1, -1);
  // Of the two upgrade events only this one has the quest's subtype, so the progress is 1 and not
  // 2.
  DailyQuestManager::OnEventForQuest(T::Upgrades, S::Kitchen_Appliances, 1, -1);
  EXPECT_EQ(upgrades.m_iProgression, 1);

  // Stars count only while a street's own level is played.
  DailyQuest& stars = OpenQuest(T::StarsCollect, S::Stars, 5);
  CitySelectionState::isPlayButtonClicked = false;
  DailyQuestManager::OnEventForQuest(T::StarsCollect, S::Stars, 3, 2);
  EXPECT_EQ(stars.m_iProgression, 0);
  CitySelectionState::isPlayButtonClicked = true;
  // The progress follows the last argument, 2, and not the 3 before it.
  DailyQuestManager::OnEventForQuest(T::StarsCollect, S::Stars, 3, 2);
  EXPECT_EQ(stars.m_iProgression, 2);
}

// Served customers reach the quests only through the platform achievements' serve check.
TEST_F(DailyQuestTest, AServedCustomerCountsForAnyCustomerAndForItsOwnKind) {
  CitySelectionState::isPlayButtonClicked = true;
  DailyQuest& any = OpenQuest(T::ServeCustomers, S::Customers, 5);
  // This holds the kind of the customer just served. It stays 3 for the second check, where it has
  // to match Customer_3.
  DailyQuestManager::iCurrentCustomerServed = 3;
  GPAchievementManager::CheckGPAchievement(static_cast<int>(GPAchievementID::serveACustomers));
  EXPECT_EQ(any.m_iProgression, 1);
  DailyQuest& kind = OpenQuest(T::ServeCustomers, S::Customer_3, 5);
  GPAchievementManager::CheckGPAchievement(static_cast<int>(GPAchievementID::serveACustomers));
  EXPECT_EQ(kind.m_iProgression, 1);
  DailyQuestManager::iCurrentCustomerServed = 7;  // a kind no quest names
  GPAchievementManager::CheckGPAchievement(static_cast<int>(GPAchievementID::serveACustomers));
  EXPECT_EQ(kind.m_iProgression, 1);
}

TEST_F(DailyQuestTest, NothingCountsBeforeTheQuestsAreOn) {
  DailyQuest& dishes = OpenQuest(T::Dishes, S::None, 3);
  Global::isDailyQuestEnabledFromSwrve = false;
  // The switch takes effect through this call, so it is repeated after each change of the values
  // it judges by.
  DailyQuestManager::checkQuestEnabledOrNot();
  DailyQuestManager::OnEventForQuest(T::Dishes, S::None, -1, -1);
  EXPECT_EQ(dishes.m_iProgression, 0);
  Global::isDailyQuestEnabledFromSwrve = true;
  Global::starsAchievedPerLevel[9] = 0;
  // Even with the switch on and level 10 unlocked, the quests stay off while index 9 of the stars
  // holds 0.
  Global::latestLevelUnlocked[0] = 10;
  DailyQuestManager::checkQuestEnabledOrNot();
  EXPECT_FALSE(DailyQuestManager::isDailyQuestEnabled());
}

TEST_F(DailyQuestTest, TheSavedRecordRestoresTheDayOrEndsIt) {
  ASSERT_TRUE(DailyQuestManager::ResetQuestData());
  Slot(0).m_iRepeatCount = 4;  // a tier the row does not have: back to the first
  const std::string record = DailyQuestServerHandler::BuildRecord();
  // With the list emptied, the three quests found below can only have come from the record.
  DailyQuestManager::list_DailyQuest.clear();
  ASSERT_TRUE(DailyQuestServerHandler::ReadFromStringAndUpendOnList(record, false));
  ASSERT_EQ(DailyQuestManager::list_DailyQuest.size(), 3u);
  EXPECT_EQ(Slot(0).m_iRepeatCount, 0);
  EXPECT_EQ(Slot(0).m_iGemRewards, 1);
  EXPECT_EQ(Slot(1).m_iGemRewards, 2);
  EXPECT_GT(DailyQuestManager::time_QuestResetTimer, clock->Now());

  // A record whose first quest has no title ends the day at once; a damaged one is refused.
  ASSERT_TRUE(DailyQuestServerHandler::ReadFromStringAndUpendOnList(
      R"({"m_Quest": [{"m_strTitleKey": ""}], "mKeys": [], "mValues": []})", false));
  EXPECT_TRUE(DailyQuestManager::CheckForResettingQuestData());
  // Counted after the day's end was handled, so that a refused record can be seen to leave the
  // list as it was. The first has text where a number belongs, the second stops in mid-array.
  const auto quests = DailyQuestManager::list_DailyQuest.size();
  EXPECT_FALSE(DailyQuestServerHandler::ReadFromStringAndUpendOnList(R"({"m_Quest": [{"m_iTarget": "x"}]})", false));
  EXPECT_FALSE(DailyQuestServerHandler::ReadFromStringAndUpendOnList("{\"m_Quest\": [", false));
  EXPECT_EQ(DailyQuestManager::list_DailyQuest.size(), quests);
}

TEST_F(DailyQuestTest, TheGuidesFlagsTravelInTheSavedRecord) {
  DailyQuestServerHandler::EnsureLoaded();
  Global::isDailyQuestClaimOnBoardingDone.Set(true);
  // No save is called between setting the flag and reading the record, so setting it must itself
  // bring the stored record up to date.
  const std::string record = VX_Data::GetString(DailyQuestServerHandler::kSavedKey);
  // Another device has never seen the claim guide: the record restored there brings it as done.
  PlayerPrefsX::SetBool("isDailyQuestClaimOnBoardingDone_v3", false);
  ASSERT_TRUE(DailyQuestServerHandler::ReadFromStringAndUpendOnList(record, true));
  EXPECT_TRUE(Global::isDailyQuestClaimOnBoardingDone.Get());
}

TEST_F(DailyQuestTest, RowsShowProgressRewardAndStreet) {
  DailyQuest q;
  q.mDailyQuestType = T::CityLevels;
  q.m_iTarget = 12;
  q.m_cityID = 1;
  q.m_strDescriptionKey = "Win level [N] on [CN]";  // no such key: the text is the key itself
  // [N] is filled from m_iTarget and [CN] from the street name passed in.
  EXPECT_EQ(UIForDailyQuest::Describe(q, "Pizza Street"), "Win level 12 on Pizza Street");
  struct Icon {
    T type;
    S sub;
    int icon;
  };
  // Type and subtype choose the icon together: serving gives 10 for Customer_6 but 4 for
  // Customers. Upgrades without a subtype give -1, while the type none still gives 3.
  for (Icon c : {Icon{T::Dishes, S::None, 0}, Icon{T::ServeCustomers, S::Customer_6, 10},
                 Icon{T::ServeCustomers, S::Customers, 4}, Icon{T::Upgrades, S::Exterior_Items, 19},
                 Icon{T::Upgrades, S::None, -1}, Icon{T::none, S::None, 3}})
    EXPECT_EQ(UIForDailyQuest::IconFor(c.type, c.sub), c.icon) << static_cast<int>(c.type);
  // Going to a street is offered only from the city map, never from inside a level.
  q.m_bIsCitySpecific = true;
  EXPECT_FALSE(UIForDailyQuest::OffersGoTo(q));
}

}  // namespace kalvette::testing
