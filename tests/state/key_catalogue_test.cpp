/*
 * Checks what a progress deletion removes from the store, what it leaves, and which values in
 * memory it resets. The main test fills the store, calls ResetAllPlayerPrefData and then looks at
 * both. The keys to delete come from the lists allKeys and allKeys1 and from families built out of
 * a name and an index. Some families take their extent from live state, such as the labels in
 * levelAllStars or the positions that exteriorItemPositions returns, so that state has to be set
 * up before the call.
 */
#include "state/key_catalogue.h"

#include <gtest/gtest.h>

#include "kitchen/street_list_scope.h"
#include "state/global.h"
#include "state/state_hooks.h"
#include "state_fixture.h"

namespace kalvette {
namespace {

// Puts the shared hooks and arrays back after a test, since they are process-wide and help decide
// which keys the next deletion builds.
class KeyCatalogueTest : public testing::StateTest {
 protected:
  ~KeyCatalogueTest() override {
    // A test may leave resetMissions holding a lambda that refers to its own local counter; it
    // must not be callable after the test ends.
    StateHooks::Reset();
    UnloadGlobal::achievementCount = nullptr;
    UnloadGlobal::exteriorItemPositions = nullptr;
    Global::listOfKeysToBePushedtoCloud.clear();
    Global::levelAllStars.clear();
    Global::levelAttemptCountPerCity.clear();
  }
  // The first street's stored keys take the form its descriptor gives.
  const testing::StreetListScope streets;
};

// Keys the deletion steps build, from the first and last entries of each family.
const std::string_view kChainKeys[] = {"challangeRemaingTimeForNotifiInSec23",
                                       "notificationDateForChallenge0",
                                       "curLN0",
                                       "nLN23",
                                       "ccurLN5",
                                       "cnLN23",
                                       "securLN",
                                       "secnLN",
                                       "starsAchievedPerLevel0",
                                       "starsAchievedPerLevel959",
                                       "starsAchievedPerSeasonalEventLevel14",
                                       "starsChallangeAchievedPerLevel194",
                                       "isCityDataLoadedFromCloud23",
                                       "listOfKeysToBePushedtoCloud1",
                                       "CUL23",
                                       "latestChallangeLevelUnlocked0",
                                       "CITY3LAS1",
                                       "CITY0LACPC39",
                                       "seg_container32",
                                       "isChallangeRewardClaimed23",
                                       "isChallengeShownForNewCity0",
                                       "randomCitiesChallengeArray10",
                                       "isChallangedtimerEnd7",
                                       "Lfirebase_Unlocked0",
                                       "Lfirebase_Enabled23",
                                       "Lfirebase_Completed1",
                                       "totalCoinsEarnedPerChallengeLocation2",
                                       "totalGemsEarnedPerChallengeLocation23",
                                       "dailyBonusTimer23",
                                       "challangerTimer0",
                                       "bonusLevelIndexPerCity23",
                                       "bundleVersion23",
                                       "isUnlocked1",
                                       "currentProgress0",
                                       "NCIUL00",
                                       "NCPUL1011",
                                       "NCAUL_110",
                                       "NCIUL_2211",
                                       "IUL6",
                                       "PUL5",
                                       "AUL0",
                                       "interior3",
                                       "exterior104",
                                       "exterior_160",
                                       "citiesDownloaded23",
                                       "GPAchievementisUnlocked59",
                                       "GPAchievementisReported0",
                                       "IsAgreementPopUpShown"};

// Keys no list names: they keep their values through a deletion.
const std::string_view kKeptKeys[] = {
    "FirstLaunchDate", "bucketID", "SystemOldlanguage", "totalPartiesStarted", "autoEnableQuestPopup_v3",
    "NoOfRamenServed", "UFBAR0",   "CITY3LAS2",         "NCIUL_2212",          "GPAchievementisUnlocked60",
    "interior4"};

TEST_F(KeyCatalogueTest, DeletesWhatItListsAndKeepsTheRest) {
  // The keys get a value first, so that finding one absent later proves a deletion.
  for (std::string_view key : UnloadGlobal::allKeys) VX_Data::SetInt(key, 1);
  for (std::string_view key : UnloadGlobal::allKeys1) VX_Data::SetInt(key, 1);
  for (std::string_view key : kChainKeys) VX_Data::SetInt(key, 1);
  for (std::string_view key : kKeptKeys) VX_Data::SetInt(key, 1);
  Global::oldLanguageSelected.Set("German");
  // The list has two entries, so the key with index 1 goes; the deletion counts positions, not the
  // values -1 and 4.
  Global::listOfKeysToBePushedtoCloud = {-1, 4};
  // Two labels for city 3 mean that CITY3LAS1 goes, while CITY3LAS2, in kKeptKeys, stays.
  Global::levelAllStars[3] = {"CITY3_121", "CITY3_122"};
  // An entry for city 0, even with no attempts in it, is enough for CITY0LACPC39 to be deleted.
  Global::levelAttemptCountPerCity[0] = {};
  Global::invokedFromState = "MainMenuState";
  Global::tapCount = 9;
  int missionResets = 0;
  StateHooks::resetMissions = [&] { ++missionResets; };
  // The GPAchievementisUnlocked family does not stop at this count: 59 goes and 60 stays, although
  // the count is 2.
  UnloadGlobal::achievementCount = [] { return 2; };
  // The positions pick the exterior keys: 3 in city 0 gives "interior3", 4 in city 10 gives
  // "exterior104", and 0 in city 16 gives "exterior_160". Position 4 in city 0 is not returned, so
  // "interior4" stays.
  UnloadGlobal::exteriorItemPositions = [](int city) {
    return city == 0 ? std::vector<int>{3} : city == 10 ? std::vector<int>{4} : std::vector<int>{0};
  };

  UnloadGlobal::ResetAllPlayerPrefData();

  for (std::string_view key : UnloadGlobal::allKeys) EXPECT_FALSE(VX_Data::HasKey(key)) << key;
  for (std::string_view key : UnloadGlobal::allKeys1) EXPECT_FALSE(VX_Data::HasKey(key)) << key;
  for (std::string_view key : kChainKeys) EXPECT_FALSE(VX_Data::HasKey(key)) << key;
  // Several kept keys sit one past the end of a deleted family, such as NCIUL_2212 after
  // NCIUL_2211, so a loop that ran too far would fail here.
  for (std::string_view key : kKeptKeys) EXPECT_TRUE(VX_Data::HasKey(key)) << key;
  // The language goes to "Chinese" even though "German" was set before; the empty-store test
  // expects the same.
  EXPECT_EQ(Global::oldLanguageSelected.Get(), "Chinese");
  EXPECT_EQ(Global::invokedFromState, "NullStateID");
  EXPECT_EQ(Global::tapCount, 0);
  EXPECT_EQ(missionResets, 1);

  // Stored values whose keys were listed read their defaults again.
  EXPECT_TRUE(Global::isBGMusicOn.Get());
  EXPECT_EQ(Global::totalTipsEarned.Get(), 0);
  EXPECT_EQ(Global::ChallengeFirstTime.Get(), true);
  // A default other than 0 shows that the key is gone, not stored as 0.
  EXPECT_EQ(Global::CookiesCount.Get(), 8);
}

// Each street's list of the dishes ever made goes with the progress, so a
// fresh start does not find its every-dish mission already partly done.
TEST_F(KeyCatalogueTest, BothStreetsDishListsGoWithTheProgress) {
  for (std::string_view key : {"itemIDTexMex", "itemIDSpaceStreet"}) VX_Data::SetString(key, "39|41|");
  UnloadGlobal::ResetAllPlayerPrefData();
  for (std::string_view key : {"itemIDTexMex", "itemIDSpaceStreet"}) {
    EXPECT_FALSE(VX_Data::HasKey(key)) << key;
    EXPECT_EQ(VX_Data::GetString(key, ""), "") << key;
  }
}

// The Asian street counts its customers under a key of its own beside its
// main dishes; a fresh start finds neither count left over.
TEST_F(KeyCatalogueTest, AsianCustomerAndMainDishCountsGoWithTheProgress) {
  // The counts are set and read through their stored values, not by key name, so the test holds
  // whichever keys they use.
  Global::NoOfCustomersServedInAsiaStreat.Set(5);
  Global::NoOfMainDishesServedInAsianStreat.Set(7);
  UnloadGlobal::ResetAllPlayerPrefData();
  EXPECT_EQ(Global::NoOfCustomersServedInAsiaStreat.Get(), 0);
  EXPECT_EQ(Global::NoOfMainDishesServedInAsianStreat.Get(), 0);
}

TEST_F(KeyCatalogueTest, RunsOnAnEmptyStore) {
  // This test sets no key of its own: both deletions must cope with keys that are not there.
  UnloadGlobal::ResetAllPlayerPrefData();
  UnloadGlobal::DeleteAllDailyQuestRelatedKeys();
  EXPECT_EQ(Global::oldLanguageSelected.Get(), "Chinese");
}

TEST_F(KeyCatalogueTest, DailyQuestPickCounts) {
  VX_Data::SetInt("DailyQuest_SubQuestPickCount_v30", 1);
  VX_Data::SetInt("DailyQuest_SubQuestPickCount_v350", 1);
  // v350 is deleted; v351 lies just beyond the range and has to stay.
  VX_Data::SetInt("DailyQuest_SubQuestPickCount_v351", 1);
  UnloadGlobal::DeleteAllDailyQuestRelatedKeys();
  EXPECT_FALSE(VX_Data::HasKey("DailyQuest_SubQuestPickCount_v30"));
  EXPECT_FALSE(VX_Data::HasKey("DailyQuest_SubQuestPickCount_v350"));
  EXPECT_TRUE(VX_Data::HasKey("DailyQuest_SubQuestPickCount_v351"));
}

}  // namespace
}  // namespace kalvette
