// A claim on the menu's goals screen, followed at once by leaving the screen
// or by closing the game: the reward is in the wallet exactly once.

#include <gtest/gtest.h>

#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "platform/audio_source.h"
#include "platform/scene.h"
#include "save/cloud_data_manager.h"
#include "save/save_fields.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/stored_street_counters.h"
#include "upgrades/upgrade_fixture.h"

namespace kalvette::testing {
namespace {

class MissionClaimTest : public UpgradeTest {
 protected:
  // Pasta mission 1 or 2 done by serving its number of dishes.
  int Finish(int index) {
    const Stored<ScrambledB>& served = index == 0 ? Global::totalNoOfRedPastaServed : Global::totalNoOfWhitePastaServed;
    served.Set(NewMissionManager::Find(0, index)->targetProgress);
    MissionSystemManager::CheckMissions();
    EXPECT_TRUE(NewMissionManager::Find(0, index)->isUnlocked);
    return NewMissionManager::Find(0, index)->coins;
  }
};

TEST_F(MissionClaimTest, AClaimRightBeforeLeavingOrQuittingIsPaidOnce) {
  Wallet(100, 0);
  const int first = Finish(0);
  ASSERT_GT(first, 0);
  ASSERT_TRUE(MissionSystemManager::ClaimMissionReward(0, {0, 0, 0}, {0, 0, 0}));
  EXPECT_EQ(GameManager::TC(), 100) << "paid as the icons land";
  platform::SceneManager::Load("City1");  // the icons go with the scene before they land
  driver.Wait(3);
  EXPECT_EQ(GameManager::TC(), 100 + first) << "the icons in flight paid again, or the scene change lost the reward";

  const int second = Finish(1);
  ASSERT_TRUE(MissionSystemManager::ClaimMissionReward(1));
  Reopen("2027-01-07T12:05:00");
  EXPECT_EQ(GameManager::TC(), 100 + first + second);
  EXPECT_TRUE(NewMissionManager::Find(0, 0)->isClaimed);
  EXPECT_TRUE(NewMissionManager::Find(0, 1)->isClaimed);
  EXPECT_FALSE(MissionSystemManager::ClaimMissionReward(1));
  driver.Wait(1);
  EXPECT_EQ(GameManager::TC(), 100 + first + second);
}

// Refreshing one street's block stores its missions as they stand and leaves
// their entries in the record the next document starts from.
TEST_F(MissionClaimTest, AStreetsBlockRefreshStoresItsMissions) {
  NewMissionManager::MissionUI& m = *NewMissionManager::Find(0, 0);
  m.currentProgress = 3;
  m.isUnlocked = true;
  CloudDataManager* cloud = CloudDataManager::Instance();
  ASSERT_TRUE(cloud);
  cloud->SaveCityDataOnCloud(0);
  EXPECT_EQ(driver.Pref("MissionCurrentProgress11"), "3");
  EXPECT_EQ(driver.Pref("MissionIsUnlocked11"), "1");
  const save::Json& held = save::HeldRecord("City_0");
  ASSERT_TRUE(held.contains("cityMissions"));
  EXPECT_EQ(held["cityMissions"][0]["name"], m.name);
  EXPECT_EQ(held["cityMissions"][0]["isUnlocked"], true);
}

// The menu's mission model brings the menu's music in whenever it is enabled.
TEST_F(MissionClaimTest, TheMenusMissionModelStartsTheMenuMusic) {
  NewMissionManager* model = NewMissionManager::Instance();
  SoundManager* sound = SoundManager::Instance();
  ASSERT_TRUE(model && sound && sound->bgMusicSource);
  sound->PlayBGSound(SoundState::BG_MUSIC_GAMEPLAY);
  ASSERT_EQ(sound->bgMusicSource->clip, sound->audioClips[1]);
  model->SetEnabled(false);
  model->SetEnabled(true);
  EXPECT_EQ(sound->bgMusicSource->clip, sound->audioClips[0]);
}

}  // namespace
}  // namespace kalvette::testing
