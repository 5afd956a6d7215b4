// The stored values of every topic, through the headers callers use.

#include <gtest/gtest.h>

#include <algorithm>

#include "state/global.h"
#include "state/state_hooks.h"
#include "state_fixture.h"

namespace kalvette {
namespace {

using platform::DateTime;

// Hooks and in-memory lists are static and outlive the preferences file that the base fixture
// replaces, so they are cleared here to keep one test's callbacks and entries out of the next.
class StoredValuesTest : public testing::StateTest {
 protected:
  // Runs before the base destructor, while the account and the services are still in place.
  ~StoredValuesTest() override {
    StateHooks::Reset();
    Global::listOfKeysToBePushedtoCloud.clear();
    Global::userFBAgeRange.clear();
  }
};

TEST_F(StoredValuesTest, AFreshAccountReadsTheDefaults) {
  EXPECT_TRUE(Global::IsFirstLaunch.Get());
  EXPECT_EQ(Global::levelNoForAnalytics.Get(), 1);
  EXPECT_EQ(Global::experimentID.Get(), "null");
  // The two experiment values differ when absent: experimentID reads as the text "null", bucketID
  // as no value, so callers need a different check for each.
  EXPECT_EQ(Global::bucketID.Get(), std::nullopt);
  EXPECT_FALSE(Global::isPlayerLevelUp.Get());
  EXPECT_EQ(Global::RepetALevelRightAfterPlayingIt.Get(), 0);
  EXPECT_EQ(Global::TotalLevelsPlayedAlpine.Get(), "");
  EXPECT_FALSE(Global::IsAllCustermerServedInComingOrder.Get());
  EXPECT_FALSE(Global::isWelcomingOnBoardingDone.Get());
  EXPECT_EQ(Global::QuilloEventRecipeUnlockNo.Get(), "000");
  EXPECT_EQ(Global::LatestSeasonalEventLevelUnlocked.Get(), 1);
  EXPECT_EQ(Global::SideBeverage2Unlocked.Get(), 0);
  EXPECT_FALSE(Global::isSeasonalEventUnlocked.Get());
  EXPECT_EQ(Global::SuperChefEventEndedVersion.Get(), -1);
  EXPECT_EQ(Global::SuperChefEventTicketsCollected.Get(), 100);
  EXPECT_EQ(Global::QuilloEventTicketsCollected.Get(), 50);
  EXPECT_EQ(Global::cityIDForEnableChallenge.Get(), -1);
  EXPECT_TRUE(Global::ChallengeFirstTime.Get());
  // The start date is kept as text, and its default is the text of a default-constructed date,
  // whereas the end date for the user has no value at all until one is stored.
  EXPECT_EQ(Global::superChefEventStartDateFromServer.Get(), DateTime().ToString());
  EXPECT_EQ(Global::superChefEventEndDateForUser.Get(), std::nullopt);
  EXPECT_EQ(Global::TotalOffersRemaining.Get(), 10);
  EXPECT_EQ(Global::ActiveOfferID.Get(), 2);
  EXPECT_TRUE(Global::canShowPitchingSystem.Get());
  EXPECT_TRUE(Global::autoEnableQuestPopup.Get());
  EXPECT_TRUE(Global::isRewardGivenForDataLoss.Get());
  EXPECT_TRUE(Global::isDailyQuestClaimOnGrandReward.Get());
  EXPECT_EQ(Global::CookiesCount.Get(), 8);
  EXPECT_EQ(Global::IsSpecialItem_2_Unlocked.Get(), 0);
  EXPECT_EQ(Global::SuperChefTastyPastryCount.Get(), 3);
  EXPECT_EQ(Global::UserFBAgeRange.Get(), (std::vector<std::string>{"null", "null"}));
  // Run-time fields.
  EXPECT_EQ(Global::cityID, 0);
  // These are plain static variables and not keys in the store, so a test that changes one must
  // put it back or this check fails when it runs later in the same process.
  EXPECT_EQ(Global::dishBurnTime, 8);
  EXPECT_EQ(Global::invokedFromState, "NullStateID");
  EXPECT_EQ(Global::launchSource, "unknown");
  EXPECT_EQ(Global::bonusLevelCoinAmount[6][5], 750);
  EXPECT_EQ(Global::bonusLevelCoinAmount[0][0], 20);
}

// While no drinks total is stored, reading it takes over the coffee total. The first read, with no
// coffee served, gives 0 and does not block the later takeover of 12.
TEST_F(StoredValuesTest, TheDrinksTotalStartsFromTheCoffeeTotal) {
  EXPECT_EQ(Global::totalNoOfDrinksServed.Get(), 0);
  Global::totalNoOfCoffeeServed.Set(12);
  EXPECT_EQ(Global::totalNoOfDrinksServed.Get(), 12);
  // Reading the raw key with a fallback of -1 shows that the Get above also stored the 12. From
  // then on the totals part: coffee going to 40 leaves drinks at 13.
  EXPECT_EQ(Global::GetSecureInt2("totalNoOfDrinksServed", -1), 12);
  EXPECT_EQ(Global::totalNoOfDrinksServed.Add(), 13);
  Global::totalNoOfCoffeeServed.Set(40);
  EXPECT_EQ(Global::totalNoOfDrinksServed.Get(), 13);
}

TEST_F(StoredValuesTest, DailyQuestFlagsAreHandedOnWhenStored) {
  std::vector<std::pair<std::string, bool>> handed;
  // The hook captures a local vector by reference, so it must be dropped before another test
  // stores a flag; the fixture's StateHooks::Reset does that.
  StateHooks::dailyQuestFlagStored = [&](std::string_view key, bool v) { handed.emplace_back(key, v); };
  Global::isDailyQuestClaimOnBoardingDone.Set(true);
  Global::isDailyQuestGrandRewardInstruction.Set(false);
  Global::isMissionOnBoardingDone.Set(true);  // not a daily-quest flag
  EXPECT_TRUE(Global::isDailyQuestClaimOnBoardingDone.Get());
  // The hook receives the storage key, not the constant's name: both keys carry a "_v3" suffix,
  // and the second is worded differently from its constant. The order is that of the Set calls.
  const std::vector<std::pair<std::string, bool>> expected = {{"isDailyQuestClaimOnBoardingDone_v3", true},
                                                              {"isDailyQuestClaimOnGrandRewardInstruction_v3", false}};
  EXPECT_EQ(handed, expected);
}

TEST_F(StoredValuesTest, ValuesThatDoALittleMore) {
  // With an offset of one hour the fixed clock's 12:00 UTC is 13:00 local. An absent first-launch
  // date reads as the current local time.
  clock->SetUtcOffset(platform::TimeSpan(0, 1, 0, 0));
  EXPECT_EQ(Global::FirstLaunchDate.Get(), "2027-01-07 13:00:00");
  int propertiesSaves = 0;
  StateHooks::savePropertiesBlock = [&] { ++propertiesSaves; };
  Global::FirstLaunchDate.Set("2026-12-24 08:00:00");
  EXPECT_EQ(Global::FirstLaunchDate.Get(), "2026-12-24 08:00:00");
  // Storing the date asks once for the properties block to be saved; the reads before and after it
  // do not.
  EXPECT_EQ(propertiesSaves, 1);

  // The level is planted through its raw key because the constant's own Set would leave nothing to
  // read back.
  VX_Data::SetInt("partyBusLevel", 2);
  Global::partyBusLevel.Set(3);  // the write is ignored
  EXPECT_EQ(Global::partyBusLevel.Get(), 2);

  Global::UserFBAgeRange.Set({"18", "24"});
  // Set fills the in-memory list and also stores each entry under its index, so "UFBAR1" holds the
  // second one.
  EXPECT_EQ(Global::userFBAgeRange, (std::vector<std::string>{"18", "24"}));
  EXPECT_EQ(VX_Data::GetString("UFBAR1"), "24");

  // With no hook installed the answer is "wifi"; an installed hook decides it instead.
  EXPECT_EQ(Global::NetworkType(), "wifi");
  StateHooks::networkType = [] { return std::string("nonetwork"); };
  EXPECT_EQ(Global::NetworkType(), "nonetwork");
}

TEST_F(StoredValuesTest, TheChangedBlocksListEachBlockOnce) {
  EXPECT_TRUE(Global::AddToCloudSaveList(-1));
  EXPECT_TRUE(Global::AddToCloudSaveList(4));
  EXPECT_FALSE(Global::AddToCloudSaveList(4));
  // Each entry goes under the list's name followed by its index, so -1 lands at 0 and 4 at 1.
  Global::SaveCloudSaveList();
  EXPECT_EQ(VX_Data::GetInt("listOfKeysToBePushedtoCloud0"), -1);
  EXPECT_EQ(VX_Data::GetInt("listOfKeysToBePushedtoCloud1"), 4);
  EXPECT_FALSE(VX_Data::HasKey("listOfKeysToBePushedtoCloud2"));
  // The length in memory decides how much is loaded: with one entry, index 0 is read and turns 0
  // into -1, while the 4 stored at index 1 stays out.
  Global::listOfKeysToBePushedtoCloud = {0};
  Global::LoadCloudSaveList();  // only the entries already in memory
  EXPECT_EQ(Global::listOfKeysToBePushedtoCloud, std::vector<int>{-1});
}

TEST_F(StoredValuesTest, TheLevelUpClockCountsTheTimeOfDayOnly) {
  Global::savedDate = clock->LocalNow();
  Global::levelPlayedSincePlayerLevelUp.Set(4);
  // One day, two hours and five seconds pass. The whole day is dropped from the count, which
  // leaves 2 * 3600 + 5 = 7205 seconds.
  clock->Advance(platform::TimeSpan(1, 2, 0, 5));
  Global::SavePlayerLevelUpDay();
  EXPECT_EQ(Global::totalSecondsForPlayerLevelUp, 2 * 3600 + 5);
  EXPECT_EQ(Global::levelPlayedSincePlayerLevelUp.Get(), 0);
  // The saved date moves on to now, so the next count starts from this level-up.
  EXPECT_EQ(Global::savedDate, clock->LocalNow());
  EXPECT_EQ(VX_Data::GetString("currentDay"), "2027-01-08 14:00:05");
  // The date is static and the fixture does not clear it, so the test does.
  Global::savedDate = {};
}

TEST_F(StoredValuesTest, TheTablesOfCookersAndDesserts) {
  const Global::AutoCooker* pasta = Global::AutoCookerOf(0);
  ASSERT_NE(pasta, nullptr);
  EXPECT_EQ(pasta->purchased.Key(), "isAutoCookerPurchased");
  EXPECT_EQ(pasta->dateKey, "startDateAutoCookerTimer");
  // A city without an auto cooker gives null, so callers must check before using the result.
  EXPECT_EQ(Global::AutoCookerOf(1), nullptr);
  EXPECT_EQ(Global::AutoCookerOf(16)->enabled.Key(), "IsAutoCookerEnabledForTacoStreet");

  for (const Global::Dessert& d : Global::kDesserts) {
    // Desserts without a stock entry are skipped; those with one start from a full stand.
    if (d.stock) EXPECT_EQ(d.stock->Get(), Global::kFullDessertStand) << d.productId;
  }
  const auto cakePop = std::find_if(Global::kDesserts.begin(), Global::kDesserts.end(),
                                    [](const Global::Dessert& d) { return d.productId == 475; });
  ASSERT_NE(cakePop, Global::kDesserts.end());
  // The table points at the same stored value as the named constant, so a write through one is
  // seen through the other.
  cakePop->stock->Set(5);
  EXPECT_EQ(Global::CakePopCount.Get(), 5);
  EXPECT_EQ(cakePop->city, 9);
  EXPECT_FALSE(Global::kDesserts[1].stock);  // the bruschetta never runs out
}

}  // namespace
}  // namespace kalvette
