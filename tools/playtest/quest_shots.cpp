#include "playtest/quest_shots.h"

#include <functional>

#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "platform/scene.h"
#include "quests/custom_achievements_manager.h"
#include "quests/daily_quest_document.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_ui_handler.h"
#include "shell/menu_system.h"
#include "startup/config_response.h"
#include "state/city_arrays.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_counters.h"
#include "state/stored_guides.h"

namespace playtest {
namespace {

namespace K = kalvette;

// A player past level 10 of the pasta street, with the daily quests switched on.
void QuestPlayer() {
  K::Global::starsAchievedPerLevel = {};
  for (int i = 0; i < 14; ++i) K::Global::starsAchievedPerLevel[static_cast<std::size_t>(i)] = 2;
  K::Global::latestLevelUnlocked[0] = 15;
  K::Global::SaveStarsAchievedPerLevel();  // the maps read the street progress from the store
  K::Global::SaveCityDetails();
  K::PlayerExperience::SetPL(8);
  K::GameManager::SetTC(5200);
  K::GameManager::SetTG(40);
  K::Global::isDailyQuestEnabledFromServer = true;
  K::Global::isDailyQuestEnabledFromSwrve = true;
  K::Global::isDailyQuestGeneralOnBoardingDone.Set(true);
}

// The first quest of the day, played to its end.
void FinishFirst() {
  K::DailyQuest& q = K::DailyQuestManager::list_DailyQuest.at(0);
  for (int i = 0; i < q.m_iTarget && !q.m_bIsCompleted; ++i)
    K::DailyQuestManager::OnEventForQuest(q.mDailyQuestType, q.mDailyQuestSubType, q.m_iTarget, q.m_iTarget);
}

// Each picture starts on a fresh profile: the day's quests of the last one go too.
void FreshQuestRun() {
  K::DailyQuestManager::ResetRunStatics();
  K::DailyQuestServerHandler::ResetForTests();
  QuestPlayer();
  K::MenuSystem::ResetRunStatics();
}

// The scene's panel with its button brought up to date, then what the picture does with it.
bool ActOnPanel(Driver& d, std::string* error, const std::function<void(K::DailyQuestUIHandler&)>& act) {
  K::DailyQuestUIHandler* panel = K::DailyQuestUIHandler::Instance();
  if (!panel) {
    if (error) *error = "the scene has no daily-quest panel";
    return false;
  }
  panel->EnableDailyQuest();
  if (act) act(*panel);
  d.Wait(0.8);
  return true;
}

ShotPlan OnPanel(std::string name, std::function<void()> before, std::function<void(K::DailyQuestUIHandler&)> act) {
  return {std::move(name), [before, act](Driver& d, std::string* error) {
            FreshQuestRun();
            K::Global::isGamePlayState = false;
            K::Global::loadCitySelectionState = true;
            platform::SceneManager::Load("MainMenu");
            d.Wait(1.6);
            QuestPlayer();
            K::DailyQuestManager::SetQuestDataOnGameStart();
            if (before) before();
            if (!K::CitySelectionState::instance()) {
              if (error) *error = "the city map is not up";
              return false;
            }
            return ActOnPanel(d, error, act);
          }};
}

void Open(K::DailyQuestUIHandler& panel) {
  if (!panel.isUIActive) panel.OnClickShowUIButton();
}

// The pasta street's panel, opened on its level map or over a paused level.
// One customer served: the first achievement waits to be claimed.
void FinishFirstAchievement() {
  K::Global::totalNoOfCustomersServed.Set(1);
  K::CustomAchievementsManager::CheckAllLocked();
}

using PageTap = void (K::DailyQuestUIHandler::*)();

// The panel opened on one of its goal pages, the goals read from the balance
// document and the first achievement waiting to be claimed.
std::function<void(K::DailyQuestUIHandler&)> OpenOn(PageTap page) {
  return [page](K::DailyQuestUIHandler& panel) {
    if (K::ConfigResponse::LoadBalanceDocument()) FinishFirstAchievement();
    Open(panel);
    (panel.*page)();
  };
}

ShotPlan OnStreet(std::string name, bool paused, bool open = true, PageTap page = nullptr) {
  return {std::move(name), [paused, open, page](Driver& d, std::string* error) {
            FreshQuestRun();
            K::Global::isAchievementOnBoardingDone.Set(true);
            K::Global::isMissionOnBoardingDone.Set(true);
            K::Global::cityID = 0;
            K::Global::isGamePlayState = paused;
            K::Global::loadLevelSelectionScreen = !paused;
            platform::SceneManager::Load("City1");
            d.Wait(2.5);
            K::DailyQuestManager::SetQuestDataOnGameStart();
            if (paused) {
              K::MenuSystem::instance()->node().GetComponent<K::InGameState>()->OnClickPauseButton();
              d.Wait(0.3);
            }
            if (page) return ActOnPanel(d, error, OpenOn(page));
            return ActOnPanel(d, error, open ? Open : std::function<void(K::DailyQuestUIHandler&)>());
          }};
}

// The banner of a quest finished on the pasta street: in a level under way
// (its orders at the counter) or on the street's level map.
ShotPlan ToastOnStreet(std::string name, bool inPlay) {
  return {std::move(name), [inPlay](Driver& d, std::string* error) {
            FreshQuestRun();
            K::Global::isAchievementOnBoardingDone.Set(true);
            K::Global::isMissionOnBoardingDone.Set(true);
            for (const auto* done : {&K::Global::isPastaOnBoardingDone, &K::Global::isCoffeeOnBoardingDone,
                                     &K::Global::isGarlicBreadOnBoardingDone})
              done->Set(true);
            K::Global::cityID = 0;
            K::Global::isGamePlayState = inPlay;
            K::Global::loadLevelSelectionScreen = !inPlay;
            platform::SceneManager::Load("City1");
            d.Wait(inPlay ? 12 : 2.5);  // in play the first customers reach the counter
            K::DailyQuestManager::SetQuestDataOnGameStart();
            if (K::DailyQuestManager::list_DailyQuest.empty()) {
              if (error) *error = "no quests were drawn";
              return false;
            }
            FinishFirst();
            d.Wait(0.8);
            return true;
          }};
}

}  // namespace

std::vector<ShotPlan> QuestShots() {
  return {
      OnPanel("quests_button", nullptr, nullptr),
      OnPanel("quests_panel", nullptr, Open),
      OnPanel("quests_claimable", FinishFirst, Open),
      OnPanel(
          "quests_claimed",
          [] {
            FinishFirst();
            K::DailyQuest& quest = K::DailyQuestManager::list_DailyQuest.at(0);
            K::DailyQuestManager::MarkClaimed(quest);
            if (quest.m_iCoinRewards > 0) K::DailyQuestManager::CreditFromIcon(quest.m_iQuestID, false);
            if (quest.m_iGemRewards > 0) K::DailyQuestManager::CreditFromIcon(quest.m_iQuestID, true);
          },
          Open),
      OnPanel(
          "quests_grand_reward", [] { K::DailyQuestManager::iTotalQuestClaimedOverAll.Set(5); },
          [](K::DailyQuestUIHandler& p) {
            Open(p);
            p.OnHUDClaim();
          }),
      OnPanel("quests_unclaimed", nullptr, [](K::DailyQuestUIHandler& p) { p.ShowUnclaimedQuestUI(); }),
      OnPanel("quests_toast", nullptr, [](K::DailyQuestUIHandler&) { FinishFirst(); }),
      ToastOnStreet("quests_toast_play", true),
      ToastOnStreet("quests_toast_level_map", false),
      OnStreet("quests_level_map", false),
      OnStreet("quests_pause", true),
      OnStreet("quests_pause_button", true, false),
      OnPanel("quests_achievements", nullptr, OpenOn(&K::DailyQuestUIHandler::OnClickAchievements)),
      OnPanel("quests_missions_city_map", nullptr, OpenOn(&K::DailyQuestUIHandler::OnClickMissions)),
      OnStreet("quests_missions", false, true, &K::DailyQuestUIHandler::OnClickMissions),
  };
}

}  // namespace playtest
