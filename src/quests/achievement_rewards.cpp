/*
 * Carries out the steps around a reward claim, each callable by itself. Refusal decides and
 * changes nothing; the functions that pay do not ask it again, so an achievement claim has to pass
 * it first. Achievement rewards travel with their icons and are paid on landing, while a quest's
 * reward is credited before any icon flies.
 */
#include "quests/achievement_rewards.h"

#include <string>

#include "channel/plugin_halvorn.h"
#include "level/game_manager.h"
#include "level/generate_collectable_coins.h"
#include "map/city_selection_state.h"
#include "platform/scene.h"
#include "platform/sprite.h"
#include "save/cloud_data_manager.h"
#include "shell/menu_system_link_sound.h"
#include "shell/sound_state.h"
#include "state/stored_counters.h"
#include "state/stored_progress.h"
#include "title/main_menu_state.h"
#include "tutorial/first_screen_lessons.h"
#include "tutorial/on_boarding.h"

namespace kalvette::AchievementRewards {

namespace {

// Numbers of icons, not of coins or points: they stay the same whatever is paid.
constexpr int kCoinIcons = 10;
constexpr int kXpIcons = 5;

glm::vec3 Target(const platform::Ref<platform::UiLabel>& label) {
  const platform::UiLabel* l = label.Get();
  return GenerateCollectableCoins::HolderPosition(l ? &l->node() : nullptr);
}

}  // namespace

AchievementClaim Refusal(const CustomAchievements* a) {
  if (!a) return AchievementClaim::kUnknown;
  // A pending level-up is reported before locked or claimed, so it hides both of those answers.
  if (Global::isPlayerLevelUp.Get()) return AchievementClaim::kLevelUpPending;
  if (!a->isUnlocked) return AchievementClaim::kLocked;
  // The rows offer the button only once, but a second press of the same frame,
  // or a second page showing the same row, must not pay again.
  if (a->isClaimed) return AchievementClaim::kAlreadyClaimed;
  return AchievementClaim::kPaid;
}

void PlayRefused() { SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP_DISABLE); }

void CloseClaimLesson() { lessons::AchievementClaimed(); }

void RememberCityAndSave() {
  const platform::Scene* scene = platform::SceneManager::ActiveScene();
  const std::string name = scene ? scene->name : "";
  // The name must begin with City, so other scenes neither set the street nor save.
  if (name.rfind("City", 0) != 0) return;
  try {
    // Scene names count from 1 and street ids from 0: City3 stores 2. A name like CityMap makes
    // stoi throw and leaves before the save.
    CitySelectionState::LastPlayedCityID.Set(std::stoi(name.substr(4)) - 1);
  } catch (const std::exception&) {
    return;  // a scene name with no street number
  }
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
}

void SendIcons(int id, glm::vec3 coinPosition, glm::vec3 xpPosition) {
  GenerateCollectableCoins* icons = GenerateCollectableCoins::instance();
  MainMenuState* title = MainMenuState::instance();
  // Flying needs both the icon maker and the title's counters to aim at. If either is absent, both
  // parts are paid at once, so the reward is not lost.
  if (icons && title) {
    icons->GenerateCoinsForAchievement(kCoinIcons, coinPosition, Target(title->menuHudTotalCoins), id);
    icons->GenerateXPForAchievement(kXpIcons, xpPosition, Target(title->menuHudPlayerXpLevel), id);
  } else {
    GenerateCollectableCoins::PayWithoutIcon(false, id, -1, -1);
    GenerateCollectableCoins::PayWithoutIcon(true, id, -1, -1);
  }
  SoundLink::PlaySFX(SoundState::SFX_REWARD_CLAIM);
}

void PayQuest(int amount, glm::vec3 from) {
  // 9 is paid as gems, 10 as coins. The credit is made before the icons are looked for, so it does
  // not depend on them.
  const bool gems = amount < 10;
  if (gems) {
    GameManager::AddTG(amount);
  } else {
    GameManager::AddTC(amount);
  }
  MainMenuState* title = MainMenuState::instance();
  if (title) title->UpdateTreasury();
  if (GenerateCollectableCoins* icons = GenerateCollectableCoins::instance(); icons && title) {
    icons->isMenuHUD = true;
    if (gems) {
      icons->GenerateGolds(kCoinIcons, from, Target(title->menuHudTotalGolds));
    } else {
      icons->GenerateCoins(kCoinIcons, from, Target(title->menuHudTotalCoins));
    }
  }
  SoundLink::PlaySFX(SoundState::SFX_REWARD_CLAIM);
}

void ReportToChannel(const CustomAchievements& a, int id) {
  // Reports the coins alone, under a name such as Gold_Achievement_12.
  if (PluginHalvorn* bridge = PluginHalvorn::Instance())
    bridge->Data_UseItem(a.coins, "Gold_Achievement_" + std::to_string(id));
}

}  // namespace kalvette::AchievementRewards
