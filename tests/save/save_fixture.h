#pragma once
// A profile with progress in every kind of save member, a fresh device, and
// the check that the progress is all there.

#include <filesystem>
#include <nlohmann/json.hpp>

#include "channel/channel_fixture.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "missions/mission_system_manager.h"
#include "missions/new_mission_manager.h"
#include "quests/custom_achievements_manager.h"
#include "save/cloud_data_manager.h"
#include "save/pending_feature_values.h"
#include "save/save_fields.h"
#include "save/save_file.h"
#include "startup/upgrade_manager.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/player_prefs_x.h"
#include "state/stored_cookers.h"
#include "state/stored_events.h"

namespace kalvette::testing {

using save::Json;

// A profile with something in every kind of member: wallet, experience,
// stars, streets, an upgrade, a cooker, an event and a feature not built yet.
inline void PlaySomeProgress() {
  GameManager::SetTC(1234);
  GameManager::SetTG(56);
  PlayerExperience::SetPL(7);
  PlayerExperience::SetPX(89);
  Global::starsAchievedPerLevel.fill(0);
  Global::starsAchievedPerLevel[0] = 3;
  Global::starsAchievedPerLevel[41] = 2;
  Global::citiesUnlocked[1] = true;
  Global::latestLevelUnlocked[1] = 2;
  UpgradeManager::productUpgradeLevel[2] = 3;
  UpgradeManager::newCitiesApplianceUpgradeLevel[4][1] = 2;  // street 5
  Global::isAutoCookerPurchased.Set(true);
  Global::QuilloEventLikesCollected.Set(77);
  save::pending::IsStarterPackShown.Set(true);
}

// A fresh device: an empty store and the arrays as a new run has them.
inline void FreshDevice() {
  CloudDataManager::FlushLocalCopy();
  std::filesystem::remove(save::LocalSavePath());
  platform::Services::SetPrefs(std::make_unique<platform::Preferences>(""));
  Global::starsAchievedPerLevel.fill(0);
  Global::citiesUnlocked.fill(false);
  Global::citiesUnlocked[0] = true;
  Global::latestLevelUnlocked.fill(1);
  UpgradeManager::productUpgradeLevel.fill(0);
  UpgradeManager::newCitiesApplianceUpgradeLevel = {};
  save::HeldRecord("City_0") = Json::object();
  save::HeldRecord("gameData") = Json::object();
}

inline void ExpectProgress() {
  EXPECT_EQ(GameManager::TC(), 1234);
  EXPECT_EQ(GameManager::TG(), 56);
  EXPECT_EQ(PlayerExperience::PL(), 7);
  EXPECT_EQ(PlayerExperience::PX(), 89);
  EXPECT_EQ(Global::starsAchievedPerLevel[0], 3);
  EXPECT_EQ(Global::starsAchievedPerLevel[41], 2);
  EXPECT_TRUE(Global::citiesUnlocked[1]);
  EXPECT_EQ(Global::latestLevelUnlocked[1], 2);
  EXPECT_EQ(UpgradeManager::productUpgradeLevel[2], 3);
  EXPECT_EQ(UpgradeManager::newCitiesApplianceUpgradeLevel[4][1], 2);
  EXPECT_TRUE(Global::isAutoCookerPurchased.Get());
  EXPECT_EQ(Global::QuilloEventLikesCollected.Get(), 77);
  EXPECT_TRUE(save::pending::IsStarterPackShown.Get());
}

// Two streets' missions, as the balance document lists them.
inline void ReadMissions() {
  Json document;
  for (const char* key : {"Missions", "Pizza_Missions"}) {
    Json rows = Json::array();
    for (int n = 1; n <= 3; ++n)
      rows.push_back({{"mission_title", std::string(key) + std::to_string(n)},
                      {"mission_value", 5 * n},
                      {"mission_xp", n},
                      {"mission_coins", 10 * n}});
    document[key] = rows;
  }
  MissionSystemManager::ParseMissionData(document.dump());
}

// A claimed pasta mission, a pizza mission waiting for its claim, and an open one.
inline void PlaySomeMissions() {
  const auto finish = [](int city, int index, bool claimed) {
    NewMissionManager::MissionUI& m = *NewMissionManager::Find(city, index);
    m.isUnlocked = true;
    m.isClaimed = claimed;
    m.currentProgress = m.targetProgress;
    NewMissionManager::SaveMissions(city, index);
  };
  finish(0, 1, true);
  finish(1, 0, false);
}

inline void ExpectMissions() {
  const NewMissionManager::MissionUI& claimed = *NewMissionManager::Find(0, 1);
  EXPECT_TRUE(claimed.isUnlocked && claimed.isClaimed);
  EXPECT_EQ(claimed.currentProgress, claimed.targetProgress);
  const NewMissionManager::MissionUI& waiting = *NewMissionManager::Find(1, 0);
  EXPECT_TRUE(waiting.isUnlocked);
  EXPECT_FALSE(waiting.isClaimed);
  EXPECT_FALSE(NewMissionManager::Find(0, 0)->isUnlocked);
  // And the store holds them under their usual names.
  EXPECT_TRUE(PlayerPrefsX::GetBool("MissionIsClaimed12"));
  EXPECT_TRUE(PlayerPrefsX::GetBool("MissionIsUnlocked21"));
  EXPECT_FALSE(PlayerPrefsX::GetBool("MissionIsClaimed21"));
}

// Every achievement row, as the balance document lists them, read afresh.
inline void ReadAchievements() {
  CustomAchievementsManager::ResetRun();
  Json rows = Json::array();
  for (int i = 0; i < CustomAchievementsManager::kAchievements; ++i)
    rows.push_back({{"achievement_title", "Goal " + std::to_string(i)},
                    {"achievement_value", 10},
                    {"achievement_xp", 1},
                    {"achievement_coins", 5}});
  CustomAchievementsManager::ParseAchievementData(Json{{"Achievements", rows}}.dump());
}

// A claimed achievement, one waiting for its claim, and one half way there.
inline void PlaySomeAchievements() {
  const auto set = [](int id, bool unlocked, bool claimed, int progress) {
    CustomAchievements& a = *CustomAchievementsManager::Find(id);
    a.isUnlocked = unlocked;
    a.isClaimed = claimed;
    a.currentProgress = progress;
    CustomAchievementsManager::SaveCustomAchievements(id);
  };
  set(3, true, true, 10);
  set(40, true, false, 10);
  set(0, false, false, 5);
  CustomAchievementsManager::LoadCustomAchievements();
}

inline void ExpectAchievements() {
  const CustomAchievements& claimed = *CustomAchievementsManager::Find(3);
  EXPECT_TRUE(claimed.isUnlocked && claimed.isClaimed);
  EXPECT_EQ(claimed.currentProgress, claimed.targetProgress);
  const CustomAchievements& waiting = *CustomAchievementsManager::Find(40);
  EXPECT_TRUE(waiting.isUnlocked);
  EXPECT_FALSE(waiting.isClaimed);
  EXPECT_EQ(waiting.currentProgress, waiting.targetProgress);
  EXPECT_FALSE(CustomAchievementsManager::Find(0)->isUnlocked);
  EXPECT_EQ(Global::achievementCompletedCount, 2);  // the goals screen's figure
  // Stored, so the next run reads them back.
  EXPECT_TRUE(PlayerPrefsX::GetBool("isClaimed3"));
  EXPECT_TRUE(PlayerPrefsX::GetBool("isUnlocked40"));
  EXPECT_FALSE(PlayerPrefsX::GetBool("isClaimed40"));
}

}  // namespace kalvette::testing
