#include "playtest/goals_shots.h"

#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "missions/new_mission_manager.h"
#include "platform/scene.h"
#include "platform/ui_rect.h"
#include "quests/achievements_state.h"
#include "quests/custom_achievements_manager.h"
#include "quests/custom_quest_manager.h"
#include "quests/timed_quest_clock.h"
#include "quests/timed_quest_document.h"
#include "shell/menu_system.h"
#include "startup/config_response.h"
#include "state/city_arrays.h"
#include "state/game_clock.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "state/stored_offers.h"
#include "state/stored_session.h"

namespace playtest {
namespace {

namespace K = kalvette;

// A player with a few goals done: three to claim, one claimed.
void SomeGoals() {
  K::PlayerExperience::SetPL(6);
  K::Global::totalNoOfCustomersServed.Set(420);
  K::Global::totalNoOfTimesLevelFailed.Set(3);
  K::Global::totalNoOfDishesBurned.Set(100);
  K::Global::totalTipsEarned.Set(64);
  K::Global::noOfLevelClearedWithoutBurningDishInARow.Set(9);
  if (K::ConfigResponse::LoadBalanceDocument()) {
    K::CustomAchievementsManager::CheckAllLocked();
    if (K::CustomAchievements* burnt = K::CustomAchievementsManager::Find(19)) burnt->isClaimed = true;
    K::CustomAchievementsManager::SaveCustomAchievements();
  }
}

// Three missions of the pasta street as the missions would fill them: done, claimed and under way.
void SomeMissions() {
  auto mission = [](const char* title, const char* description, int progress, int target, bool claimed) {
    K::NewMissionManager::MissionUI m;
    m.title = title;
    m.description = description;
    m.currentProgress = progress;
    m.targetProgress = target;
    m.isUnlocked = progress >= target;
    m.isClaimed = claimed;
    m.xp = 15;
    m.coins = 120;
    return m;
  };
  K::NewMissionManager::_newMissionLIst.assign(17, {});
  K::NewMissionManager::_newMissionLIst[0] = {
      mission("Sauce Boss", "Serve 20 pastas with red sauce.", 20, 20, false),
      mission("Early Bird", "Win level 3 with three stars.", 1, 1, true),
      mission("Coffee Run", "Serve 30 cups of coffee.", 12, 30, false),
  };
}

bool OpenGoals(Driver& d, std::string* error) {
  K::MenuSystem* menu = K::MenuSystem::instance();
  if (!menu) {
    if (error) *error = "no screen machine";
    return false;
  }
  menu->changeState(K::StateID::AchievementState, true);
  d.Wait(0.6);
  if (menu->CurrentStateID() == K::StateID::AchievementState) return true;
  if (error) *error = "the goals screen did not open";
  return false;
}

bool OnCityMap(Driver& d, std::string* error) {
  LoadCityMap(d, 1.6);
  return OpenGoals(d, error);
}

bool OnLevelMap(Driver& d, std::string* error) {
  K::MenuSystem::ResetRunStatics();
  K::Global::isGamePlayState = false;
  K::Global::cityID = 0;
  K::Global::TempCityID.Set(0);
  K::Global::loadLevelSelectionScreen = true;
  platform::SceneManager::Load("City1");
  d.Wait(1.8);
  return OpenGoals(d, error);
}

// The goals screen reached from the city map or a street, after `before`, then `act` on it.
ShotPlan Goals(std::string name, bool street, std::function<void()> before,
               std::function<void(K::AchievementsState&)> act = {}) {
  return {std::move(name), [street, before, act](Driver& d, std::string* error) {
            if (before) before();
            if (!(street ? OnLevelMap(d, error) : OnCityMap(d, error))) return false;
            if (act) act(*K::AchievementsState::instance());
            d.Wait(0.5);
            return true;
          }};
}

// A claim on the goals screen, caught while its coin and experience icons fly to the counters.
ShotPlan ClaimInFlight(std::string name, bool street, std::string claim) {
  return {std::move(name), [street, claim](Driver& d, std::string* error) {
            SomeGoals();
            if (street) SomeMissions();
            if (!(street ? OnLevelMap(d, error) : OnCityMap(d, error))) return false;
            if (street) K::AchievementsState::instance()->OnClickAchievementCategoryType(2);
            d.Wait(0.3);
            if (!d.Tap(claim, error)) return false;
            d.Frames(30);
            return true;
          }};
}

// A player in the timed quests, whose day of quests starts from the quest document the server keeps, fetched
// as a player's game fetches it.
ShotPlan QuestsTab(std::string name) {
  return {std::move(name), [](Driver& d, std::string* error) {
            SomeGoals();
            K::Global::shouldActivateQuestForPlayer.Set(true);
            K::Global::citiesUnlocked[0] = true;
            for (std::size_t i = 0; i < 8; ++i) K::Global::starsAchievedPerLevel[i] = 2;
            K::Global::SaveStarsAchievedPerLevel();
            if (!OnCityMap(d, error)) return false;
            K::QuestHandler::ReadGameDataFromServer();
            d.Wait(1);
            K::TimedQuestClock::currentServerDateTimeForQuest = K::Global::GameNow();
            if (!K::CustomQuestManager::CheckQuestUnlockCondition()) {
              if (error) *error = "no quests were dealt from the server's document";
              return false;
            }
            K::AchievementsState::instance()->OnClickAchievementCategoryType(0);
            d.Wait(1.5);
            return true;
          }};
}

}  // namespace

std::vector<ShotPlan> GoalsShots() {
  return {
      Goals("goals_achievements", false, SomeGoals),
      ClaimInFlight("goals_icons_in_flight", false, "Achievement_0/Claim"),
      ClaimInFlight("goals_mission_icons_in_flight", true, "Mission_0/Claim"),
      // The end of the list, where the claimed rows stand.
      Goals("goals_achievements_claimed", false, SomeGoals,
            [](K::AchievementsState& s) {
              s.resetScroll = nullptr;  // keep the list where it is put
              if (platform::Node* page = s.categories[1].Get()) {
                if (platform::Node* rows = page->FindDeep("Rows")) {
                  auto* rect = rows->GetComponent<platform::UiRect>();
                  rect->anchoredPosition.y = rect->sizeDelta.y - 420;
                }
              }
            }),
      Goals(
          "goals_missions", true,
          [] {
            SomeGoals();
            SomeMissions();
          },
          [](K::AchievementsState& s) { s.OnClickAchievementCategoryType(2); }),
      Goals("goals_missions_menu", false, SomeGoals,
            [](K::AchievementsState& s) { s.OnClickAchievementCategoryType(2); }),
      // Never online: no quest document to deal the day's quests from (before the picture that fetches it).
      Goals(
          "goals_quests_none", false,
          [] {
            SomeGoals();
            K::Global::shouldActivateQuestForPlayer.Set(true);
          },
          [](K::AchievementsState& s) { s.OnClickAchievementCategoryType(0); }),
      QuestsTab("goals_quests"),
  };
}

}  // namespace playtest
