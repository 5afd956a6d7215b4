/*
 * Checks how the per-city arrays in Global are loaded from VX_Data and saved back, with defaults
 * for a fresh profile. The arrays are process-wide, so the round-trip test changes them in memory,
 * saves, wipes and loads again. City details and challenge details have separate calls, yet
 * latestChallangeLevelUnlocked is read by the challenge load and written by the city save. The
 * latest level and the three-star count are stored in the scrambled form of Global::Shuffle.
 */
#include "state/city_arrays.h"

#include <gtest/gtest.h>

#include "state/scramble.h"
#include "state/vx_data.h"
#include "state_fixture.h"

namespace kalvette {
namespace {

class CityArraysTest : public testing::StateTest {
 protected:
  CityArraysTest() { Clear(); }
  ~CityArraysTest() override { Clear(); }
  // levelAllStars keeps its labels through a load, so labels left by one test would turn up in the
  // next; clearing before and after guards both ends.
  static void Clear() {
    Global::levelAllStars.clear();
    Global::levelAttemptCountPerCity.clear();
    Global::latestChallangeLevelUnlocked = Global::Filled(1);
  }
};

TEST_F(CityArraysTest, AFreshProfile) {
  Global::LoadCityDetails();
  Global::LoadChallengeCityDetails();
  EXPECT_TRUE(Global::citiesUnlocked[0]);
  // Cities 0 and 1 count as downloaded from the start, but only city 0 is unlocked.
  for (int c : {0, 1}) {
    EXPECT_TRUE(Global::citiesDownloaded[c]) << c;
    EXPECT_FALSE(Global::citiesDownloadable[c]) << c;
  }
  for (int c = 1; c < Global::totalNumberOfCities; ++c) EXPECT_FALSE(Global::citiesUnlocked[c]) << c;
  for (int c = 2; c < Global::totalNumberOfCities; ++c) {
    EXPECT_TRUE(Global::citiesDownloadable[c]) << c;
    EXPECT_FALSE(Global::citiesDownloaded[c]) << c;
  }
  for (int level : Global::latestLevelUnlocked) EXPECT_EQ(level, 1);
  for (int slot : Global::randomCitiesChallengeArray) EXPECT_EQ(slot, -1);
  EXPECT_EQ(Global::randomCitiesChallengeArray.size(), 11u);
  EXPECT_EQ(Global::levelAllStars.size(), 24u);
  // Index 39 is the last of a city's 40 levels.
  EXPECT_EQ(Global::levelAttemptCountPerCity.at(5)[39], 0);
}

TEST_F(CityArraysTest, StoredValuesThatCannotOverruleTheShippedCities) {
  VX_Data::SetInt("CUL0", 0);
  VX_Data::SetInt("citiesDownloaded1", 0);
  VX_Data::SetInt("latestLevelUnlocked4", Global::Shuffle(-3));  // negative: the default
  Global::LoadCityDetails();
  EXPECT_TRUE(Global::citiesUnlocked[0]);
  EXPECT_TRUE(Global::citiesDownloaded[1]);
  EXPECT_EQ(Global::latestLevelUnlocked[4], 1);
}

TEST_F(CityArraysTest, ThreeStarLabelsFollowTheirCount) {
  // The count of 2 makes the load read the labels at indexes 0 and 1.
  VX_Data::SetInt("allStarLevelsCountPerCity2", Global::Shuffle(2));
  VX_Data::SetString("CITY2LAS0", "CITY2_81");
  VX_Data::SetString("CITY2LAS1", "CITY2_82");
  VX_Data::SetString("CITY3LAS0", "CITY3_121");  // city 3 counts none: not read
  Global::LoadCityDetails();
  ASSERT_EQ(Global::levelAllStars.at(2).size(), 2u);
  EXPECT_EQ(Global::levelAllStars.at(2)[1], "CITY2_82");
  EXPECT_TRUE(Global::levelAllStars.at(3).empty());

  // A label gained in memory survives the next load.
  Global::levelAllStars[2].push_back("CITY2_83");
  // Nothing was saved, so the store still counts 2. The load must merge without repeating: 3
  // labels, not the 2 stored or the 5 of a plain append.
  Global::LoadCityDetails();
  EXPECT_EQ(Global::levelAllStars.at(2).size(), 3u);
}

TEST_F(CityArraysTest, SavedArraysLoadBack) {
  Global::LoadCityDetails();
  Global::citiesUnlocked[6] = true;
  Global::latestLevelUnlocked[6] = 12;
  Global::latestChallangeLevelUnlocked[6] = 4;
  Global::levelAllStars[6] = {"CITY6_241"};
  // A load reads as many labels as this count says, so it has to be set along with the label.
  Global::allStarLevelsCountPerCity[6] = 1;
  Global::levelAttemptCountPerCity[6][3] = 7;
  Global::seg_container[21] = true;
  // Stars lie in one flat array of 40 per city: city 6, level index 11 is entry 251.
  Global::starsAchievedPerLevel[6 * 40 + 11] = 3;
  Global::currentLevelNo[6] = 11;
  Global::nextLevelNo[6] = 12;
  Global::challangeTimer[6] = "2027-01-07 12:00:00";
  Global::SaveCityDetails();
  Global::SaveStarsAchievedPerLevel();
  Global::SaveCurrentLevelOfCities();
  Global::SaveChallangeTimer();

  Restart();
  Clear();
  // These arrays are wiped so that their values checked below can come only from the store.
  Global::citiesUnlocked = {};
  Global::starsAchievedPerLevel = {};
  Global::currentLevelNo = {};
  Global::challangeTimer = {};
  Global::LoadCityDetails();
  Global::LoadChallengeCityDetails();
  Global::LoadStarsAchievedPerLevel();
  Global::LoadCurrentLevelOfCities();
  Global::LoadChallangeTimer();
  EXPECT_TRUE(Global::citiesUnlocked[6]);
  EXPECT_EQ(Global::latestLevelUnlocked[6], 12);
  EXPECT_EQ(Global::latestChallangeLevelUnlocked[6], 4);
  EXPECT_EQ(Global::levelAllStars.at(6)[0], "CITY6_241");
  EXPECT_EQ(Global::levelAttemptCountPerCity.at(6)[3], 7);
  EXPECT_TRUE(Global::seg_container[21]);
  EXPECT_EQ(Global::starsAchievedPerLevel[6 * 40 + 11], 3);
  EXPECT_EQ(Global::currentLevelNo[6], 11);
  EXPECT_EQ(Global::nextLevelNo[6], 12);
  EXPECT_EQ(Global::challangeTimer[6], "2027-01-07 12:00:00");
  EXPECT_EQ(VX_Data::GetString("challangerTimer6"), "2027-01-07 12:00:00");  // the stored key has an "r"
}

TEST_F(CityArraysTest, TheChallengeSaveLeavesTheLatestChallengeLevelToTheCityDetails) {
  Global::LoadChallengeCityDetails();
  Global::latestChallangeLevelUnlocked[2] = 9;
  Global::isChallangeCompleted[2] = true;
  Global::SaveChallengeCityDetails();
  Global::LoadChallengeCityDetails();
  // The 9 was never stored, so the load puts the default 1 over it, while the completed flag is
  // still set.
  EXPECT_EQ(Global::latestChallangeLevelUnlocked[2], 1);
  EXPECT_TRUE(Global::isChallangeCompleted[2]);
}

TEST_F(CityArraysTest, OneIndexSavesWriteOneCityAndIgnoreOthers) {
  Global::totalCoinsEarnedPerChallengeLocation.fill(5);
  Global::SaveChallTotCoins(3);
  // Valid cities run from 0 to 23, so 24 and -1 sit just outside on either side.
  Global::SaveChallTotCoins(24);
  Global::SaveChallTotCoins(-1);
  EXPECT_TRUE(VX_Data::HasKey("totalCoinsEarnedPerChallengeLocation3"));
  EXPECT_FALSE(VX_Data::HasKey("totalCoinsEarnedPerChallengeLocation2"));
  EXPECT_FALSE(VX_Data::HasKey("totalCoinsEarnedPerChallengeLocation24"));
  Global::totalCoinsEarnedPerChallengeLocation = {};

  Global::challangeRemaingTimeForNotifiInSec[1] = 60;
  Global::SavechalRemTimeForNotiInSec();
  Global::challangeRemaingTimeForNotifiInSec[1] = 0;
  Global::LoadchalRemTimeForNotiInSec();
  EXPECT_EQ(Global::challangeRemaingTimeForNotifiInSec[1], 0);
}

}  // namespace
}  // namespace kalvette
