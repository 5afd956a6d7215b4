// Claiming a mission's reward. The claim marks the mission claimed and sends
// its coin and experience icons, which pay the reward as they land; the
// icons hold it from the claim's own frame, so a scene change or a kill
// before they land can neither lose it nor pay it twice.

#include <string>

#include "analytics/analytics_manager.h"
#include "channel/channel_statistics.h"
#include "channel/plugin_halvorn.h"
#include "kitchen/street.h"
#include "level/generate_collectable_coins.h"
#include "map/city_selection_state.h"
#include "missions/mission_system_manager.h"
#include "missions/mission_table.h"
#include "missions/new_mission_manager.h"
#include "platform/scene.h"
#include "quests/achievements_state.h"
#include "quests/daily_quest_ui_handler.h"
#include "quests/gp_achievement_manager.h"
#include "save/cloud_data_manager.h"
#include "shell/menu_system_link_sound.h"
#include "shell/sound_state.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "state/stored_ftue.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "title/main_menu_state.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

using MissionUI = NewMissionManager::MissionUI;

constexpr int kClaimLessonStep = 68;  // the lesson's "tap here to claim" on the missions tab
constexpr int kIconsPerReward = 2;
// Platform achievements about coins from missions and tasks.
constexpr int kCoinAchievements[] = {16, 27, 53};

bool LevelUpShowing() {
  if (!Global::isPlayerLevelUp.Get()) return false;
  MainMenuState* menu = MainMenuState::instance();
  return menu && menu->playerLevelUpScreen && menu->playerLevelUpScreen->ActiveInHierarchy();
}

void SendIcons(int missionIndex, glm::vec3 coinStart, glm::vec3 xpStart) {
  if (OnBoarding* lesson = OnBoarding::Instance(); lesson && lesson->onBoardingPlaying &&
                                                   lesson->currentBoardingID == kClaimLessonStep &&
                                                   !NewMissionManager::startMissionPosition.empty()) {
    coinStart = NewMissionManager::startMissionPosition.front().coin;
    xpStart = NewMissionManager::startMissionPosition.front().xp;
  }
  GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
  if (!icons) {
    GenerateCollectableCoins::PayWithoutIcon(false, -1, missionIndex, missionIndex);
    GenerateCollectableCoins::PayWithoutIcon(true, -1, missionIndex, missionIndex);
    return;
  }
  // The counters of the menu HUD, where the scene shows it.
  glm::vec3 coinTarget = NewMissionManager::coinTargetPos;
  glm::vec3 xpTarget = NewMissionManager::xpTragetPos;
  if (MainMenuState* title = MainMenuState::instance(); title && title->menuHudTotalCoins) {
    coinTarget = GenerateCollectableCoins::HolderPosition(&title->menuHudTotalCoins->node());
    if (title->menuHudPlayerXpLevel)
      xpTarget = GenerateCollectableCoins::HolderPosition(&title->menuHudPlayerXpLevel->node());
  }
  icons->GenerateCoinsForMission(kIconsPerReward, coinStart, coinTarget, missionIndex, missionIndex);
  icons->GenerateXPForMission(kIconsPerReward, xpStart, xpTarget, missionIndex, missionIndex);
}

// Played in a street's own scene ("City3"), that street was the last one played.
void RememberStreet() {
  platform::Scene* scene = platform::SceneManager::ActiveScene();
  if (!scene) return;
  const std::string& name = scene->name;
  const auto at = name.find("City");
  if (at == std::string::npos) return;
  const std::string number = name.substr(0, at) + name.substr(at + 4);
  if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return;
  CitySelectionState::LastPlayedCityID.Set(std::stoi(number) - 1);
}

void ReportClaim(int index, const MissionUI& m) {
  if (PluginHalvorn* channel = PluginHalvorn::Instance())
    channel->Data_UseItem(m.coins, ChannelStatistics::Numbered(ChannelStatistics::kMissionCoins, index));
}

void Claim(int city, int index, MissionUI& m, glm::vec3 coinStart, glm::vec3 xpStart) {
  const StreetMissions* table = Street::At(city).Missions();
  if (table && table->endsFirstLesson && !Global::IsFTUENonLinear_MissionFTUE.Get()) {
    Global::IsFTUENonLinear_MissionFTUE.Set(true);
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::ftue_l1_nonLinear_mission);
  }
  m.isClaimed = true;
  Global::totalCoinsCollectedByCompletingTask.Add(m.coins);
  NewMissionManager::SaveMissions(city, index);
  SendIcons(index, coinStart, xpStart);
  RememberStreet();
  SoundLink::PlaySFX(SoundState::SFX_REWARD_CLAIM);
  if (!Global::isMissionOnBoardingDone.Get()) Global::isMissionOnBoardingDone.Set(true);
  ReportClaim(index, m);
}

}  // namespace

bool MissionSystemManager::ClaimMissionReward(int missionIndex) {
  return ClaimMissionReward(missionIndex, NewMissionManager::coinTargetPos, NewMissionManager::xpTragetPos);
}

bool MissionSystemManager::ClaimMissionReward(int missionIndex, glm::vec3 coinStart, glm::vec3 xpStart) {
  if (LevelUpShowing()) {
    SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
    return false;
  }
  NewMissionManager::claimMissionRewardClicked = true;
  const int city = Global::cityID;
  MissionUI* m = NewMissionManager::Find(city, missionIndex);
  // Only a done mission pays, and only once.
  const bool pays = m && m->isUnlocked && !m->isClaimed;
  if (pays) {
    Claim(city, missionIndex, *m, coinStart, xpStart);
  } else {
    SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE);
  }
  // Paid or refused, the goals screen shows the list as it now stands, the
  // coin achievements look again and the street's block is taken afresh.
  if (AchievementsState* goals = AchievementsState::instance()) goals->UpdateUI();
  // The goals panel keeps its own dot, set when it was built; a claim on the
  // goals screen must not leave it saying that something waits.
  if (DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance()) panel->RefreshMissionsNotification();
  for (int achievement : kCoinAchievements) GPAchievementManager::CheckGPAchievement(achievement);
  if (CloudDataManager* cloud = CloudDataManager::Instance()) {
    cloud->SaveCityDataOnCloud(city);
    // The claimed mark and the icons' reward in flight are stored from this
    // frame on, so the copies carry them.
    if (pays) cloud->SaveAllDataToCloud();
  }
  return pays;
}

}  // namespace kalvette
