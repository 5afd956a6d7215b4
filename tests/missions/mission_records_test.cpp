// The mission records: where each street's state is stored, how the balance
// document fills the lists, and the loads, resets and reloads.

#include <gtest/gtest.h>

#include "missions/mission_fixture.h"
#include "missions/mission_keys.h"
#include "state/player_prefs_x.h"
#include "state/vx_data.h"

namespace kalvette::testing {
namespace {

TEST(MissionKeysTest, EachStreetKeepsItsOwnForm) {
  struct Case {
    int city, index;
    MissionKeys keys;
  };
  const Case cases[] = {
      {0, 0, {"MissionIsUnlocked11", "MissionIsClaimed11", "MissionCurrentProgress11"}},
      {0, 14, {"MissionIsUnlocked115", "MissionIsClaimed115", "MissionCurrentProgress115"}},
      {9, 11, {"MissionIsUnlocked1012", "MissionIsClaimed1012", "MissionCurrentProgress1012"}},
      {10, 4, {"MissionIsUnlocked_115", "MissionIsClaimed_115", "MissionCurrentProgress_115"}},
      {13, 1, {"MissionIsUnlocked14_2", "MissionIsClaimed14_2", "MissionCurrentProgress14_2"}},
      {14, 9, {"MissionIsUnlocked15_10", "MissionIsClaimed15_10", "MissionCurrentProgress15_10"}},
      {16, 23, {"MissionIsUnlocked1724", "MissionIsClaimed1724", "MissionCurrentProgress1724"}},
  };
  for (const Case& c : cases) {
    const MissionKeys keys = KeysOfMission(c.city, c.index);
    EXPECT_EQ(keys.unlocked, c.keys.unlocked) << c.city << "/" << c.index;
    EXPECT_EQ(keys.claimed, c.keys.claimed) << c.city << "/" << c.index;
    EXPECT_EQ(keys.progress, c.keys.progress) << c.city << "/" << c.index;
  }
}

class MissionRecordsTest : public MissionTest {};

TEST_F(MissionRecordsTest, TheDocumentGivesEachStreetItsListWithTheStoredState) {
  nlohmann::json document;
  AddList(document, "Missions", 22);
  AddList(document, "Pizza_Missions", 20);
  document["BubbleTea_Missions"] = nlohmann::json::array({{{"mission_title", "no numbers"}}});
  PlayerPrefsX::SetBool("MissionIsUnlocked23", true);
  PlayerPrefsX::SetBool("MissionIsClaimed23", true);
  VX_Data::SetInt("MissionCurrentProgress23", 30);

  NewMissionManager::ParsingJsonMissionData(document.dump());
  const auto& lists = NewMissionManager::_newMissionLIst;
  ASSERT_EQ(lists.size(), 17u);
  // The pasta street's later missions would share their stored names with another street's.
  EXPECT_EQ(lists[0].size(), 20u);
  ASSERT_EQ(lists[1].size(), 20u);
  EXPECT_TRUE(lists[5].empty());
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(static_cast<int>(At(1, i).MissionID), i);
    EXPECT_EQ(At(1, i).cheatValue, 2);
    EXPECT_EQ(At(1, i).targetProgress, 10 * (i + 1));
  }
  EXPECT_EQ(At(1, 2).name, "Pizza_Missions 3");
  EXPECT_EQ(At(1, 2).coins, 300);
  EXPECT_TRUE(At(1, 2).isUnlocked && At(1, 2).isClaimed);
  EXPECT_EQ(At(1, 2).currentProgress, 30);
  EXPECT_FALSE(At(1, 3).isUnlocked);
  // A row lacking fields keeps their defaults.
  EXPECT_EQ(At(10, 0).targetProgress, 0);
  EXPECT_EQ(At(10, 0).name, "no numbers");

  // Read again in the same run: the same lists, and the state is the store's again.
  At(1, 3).currentProgress = 7;
  NewMissionManager::ParsingJsonMissionData(document.dump());
  EXPECT_EQ(lists.size(), 17u);
  EXPECT_EQ(lists[1].size(), 20u);
  EXPECT_EQ(At(1, 3).currentProgress, 0);
  EXPECT_TRUE(At(1, 2).isClaimed);

  // Something that is not the document changes nothing.
  NewMissionManager::ParsingJsonMissionData("<html>");
  EXPECT_EQ(lists[1].size(), 20u);

  // Under the debug switch every loaded target is 2.
  Global::isCheatEnabled = true;
  NewMissionManager::LoadMission(1);
  EXPECT_EQ(At(1, 7).targetProgress, 2);
}

TEST_F(MissionRecordsTest, ResetsAndTheDeviceCopyTouchOnlyWhatTheySay) {
  nlohmann::json document;
  AddList(document, "Missions", 3);
  AddList(document, "Pizza_Missions", 3);
  NewMissionManager::ParsingJsonMissionData(document.dump());
  for (int city : {0, 1}) {
    At(city, 1) = {.isUnlocked = true, .currentProgress = 20, .targetProgress = 20};
    NewMissionManager::SaveMissions(city, 1);
  }
  EXPECT_TRUE(PlayerPrefsX::GetBool("MissionIsUnlocked22"));
  EXPECT_EQ(VX_Data::GetInt("MissionCurrentProgress12"), 20);

  Global::cityID = 0;
  NewMissionManager::ResetMissionsOfCity(1);  // not the street being played
  EXPECT_TRUE(At(1, 1).isUnlocked);
  EXPECT_TRUE(PlayerPrefsX::GetBool("MissionIsUnlocked22"));
  NewMissionManager::ResetMissionsOfCity(0);
  EXPECT_FALSE(At(0, 1).isUnlocked);
  EXPECT_FALSE(PlayerPrefsX::GetBool("MissionIsUnlocked12"));
  EXPECT_EQ(VX_Data::GetInt("MissionCurrentProgress12", -1), 0);

  // The device's copy is kept: the current street's flags come from the store, its progress stays.
  Global::cityID = 1;
  PlayerPrefsX::SetBool("MissionIsClaimed22", true);
  At(1, 1).currentProgress = 5;
  At(1, 1).isUnlocked = false;
  NewMissionManager::SetDataForMissionsOnSelectingDeviceData();
  EXPECT_TRUE(At(1, 1).isUnlocked);
  EXPECT_TRUE(At(1, 1).isClaimed);
  EXPECT_EQ(At(1, 1).currentProgress, 5);

  NewMissionManager::ResetMissions();
  EXPECT_FALSE(At(1, 1).isUnlocked || At(1, 1).isClaimed);
  EXPECT_FALSE(PlayerPrefsX::GetBool("MissionIsClaimed22"));
}

}  // namespace
}  // namespace kalvette::testing
