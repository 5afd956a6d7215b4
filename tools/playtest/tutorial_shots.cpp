#include "playtest/tutorial_shots.h"

#include <map>
#include <string>

#include "kitchens/pasta/pasta_step_ids.h"
#include "level/game_manager.h"
#include "map/city_selection_state.h"
#include "platform/scene.h"
#include "playtest/level_open.h"
#include "quests/custom_achievements_manager.h"
#include "quests/daily_quest_document.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_ui_handler.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "startup/config_response.h"
#include "startup/server_data_handler.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_session.h"
#include "title/main_menu_state.h"
#include "tutorial/level_reselection.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_table.h"
#include "upgrades/exterior_upgrade_state.h"

namespace playtest {

namespace {

namespace K = kalvette;

// Where a step shows: over the first pasta level, or on one of the street's screens.
enum class Where {
  level,
  levelEmptyStand,
  levelMap,
  levelUp,
  upgrade,
  exterior,
  exteriorChosen,
  exteriorInstalling,
  goals,
  cityMap,
  statScreen,
  questButton,
  questPanel,
  questClaim,  // the panel open with the day's first quest done
  questGrand   // the panel open with the grand reward's bar full
};

const std::map<int, Where>& Places() {
  static const std::map<int, Where> places = {
      {K::levelUpMsg1, Where::levelUp},
      {K::levelUpMsg2, Where::levelUp},
      {K::achievementTapOnMissionBtn, Where::levelMap},
      {K::missionTapHereMsg1, Where::levelMap},
      {K::tapHereForUpgrade, Where::levelMap},
      {K::tapHereForExteriorUpgrade, Where::levelMap},
      {K::LevelSelectionTapLevel1, Where::levelMap},
      {K::LevelSelectionTapLevel1Again, Where::levelMap},
      {K::LevelSelectionTapLevel2, Where::levelMap},
      {K::tapOnTheUpgradeBtn, Where::upgrade},
      {K::youCanServeCheeseCakeUI, Where::upgrade},
      {K::servingCheeseCakeIsOptionalUI, Where::upgrade},
      {K::youGotCheeseCakeFreeUI, Where::upgrade},
      {K::onceCheeseCakeMsgUI, Where::upgrade},
      {K::youCanServeBruschettaUI, Where::upgrade},
      {K::servingBruschettaIsOptionalUI, Where::upgrade},
      {K::youGotBruschettaFreeUI, Where::upgrade},
      {K::onceBruschettaMsgUI, Where::upgrade},
      {K::buyExteriorUpgrades, Where::exterior},
      {K::selectAnExteriorItem, Where::exterior},
      {K::purchaseExteriorItem, Where::exteriorChosen},
      {K::waitForExteriorItemDelivery, Where::exteriorInstalling},
      {K::instantExteriorItemDelivery, Where::exteriorInstalling},
      {K::achievementClaimBtn, Where::goals},
      {K::missionTapHereMsg2, Where::goals},
      {K::ranOutOfCheeseCakes, Where::levelEmptyStand},
      {K::welcomeToKalvette, Where::cityMap},
      {K::ourFirstStop, Where::cityMap},
      {K::statsOnBoarding, Where::statScreen},
      {K::statsEarningInfo, Where::statScreen},
      {K::quilloHelloChef, Where::cityMap},
      {K::QuilloWelcome2ZBK, Where::cityMap},
      {K::Quillocookbook, Where::cityMap},
      {K::QuilloReminder, Where::cityMap},
      {K::dailyQuestEnable, Where::questButton},
      {K::dailyQuestScroller, Where::questPanel},
      {K::dailyQuestRewardSection, Where::questPanel},
      {K::dailyQuestGrandRewardSection, Where::questPanel},
      {K::dailyQuestTimer, Where::questPanel},
      {K::dailyQuestGoto, Where::questClaim},
      {K::dailyQuestClaimEnable, Where::questButton},
      {K::dailyQuestClaim, Where::questClaim},
      {K::dailyQuestClaim_ins1, Where::questClaim},
      {K::dailyQuestClaim_ins2, Where::questClaim},
      {K::dailyQuestProgressRewardClaimOpen, Where::questButton},
      {K::dailyQuestProgressRewardClaim, Where::questGrand},
      {K::dailyQuestGrandRewardClaimOpen, Where::questButton},
      {K::dailyQuestGrandRewardInstruction, Where::questGrand},
      {K::dailyQuestGrandRewardIns_2, Where::questGrand},
  };
  return places;
}

// The street's level map, with every lesson that could start by itself done.
void OpenLevelMap(Driver& d) {
  for (const auto* done : {&K::Global::isWelcomingOnBoardingDone, &K::Global::isLetsStartCookingOnBoardingDone,
                           &K::Global::isLevelUpOnBoardingDone, &K::Global::isAchievementOnBoardingDone,
                           &K::Global::isUpgradeScreenOnBoardingDone, &K::Global::isExteriorUpgradeOnBoardingDone}) {
    done->Set(true);
  }
  K::MenuSystem::ResetRunStatics();
  K::Global::isGamePlayState = false;
  K::Global::cityID = 0;
  K::Global::TempCityID.Set(0);
  K::Global::loadLevelSelectionScreen = true;
  platform::SceneManager::Load("City1");
  d.Wait(2);
}

void Open(Driver& d, K::StateID screen) {
  K::MenuSystem::instance()->changeState(screen, true);
  d.Wait(0.6);
}

// The lesson's exterior item, chosen and, when asked, on its way.
void ChooseFirstItem(Driver& d, bool installing) {
  K::GameManager::SetTC(50000);
  if (installing) K::UpgradeManager::StartExteriorInstall(0, 0);
  if (K::ExteriorUpgradeState* screen = K::ExteriorUpgradeState::instance()) screen->OnClickItemSelect(0);
  d.Wait(0.3);
}

// The city map of a player who knows it, with the first street's statistics
// open when asked; its daily bonus waits to be claimed.
void OpenCityMap(Driver& d, bool stats) {
  K::Global::isWelcomingOnBoardingDone.Set(true);
  K::Global::isStatEarningInfoOnBoardingDone.Set(true);
  K::MenuSystem::ResetRunStatics();
  K::Global::isGamePlayState = false;
  K::Global::loadLevelSelectionScreen = false;
  platform::SceneManager::Load("MainMenu");
  d.Wait(1.5);
  K::CitySelectionState* map = K::CitySelectionState::instance();
  if (!stats || !map) return;
  map->OnSelectCity(0);
  d.Wait(0.6);
  for (const auto& part : {map->stats.dailyBonusRow, map->stats.dailyBonusClaimButton}) {
    if (platform::Node* n = part.Get()) n->SetActive(true);
  }
}

// The day's quests drawn and the first one played to its end; for the grand
// reward, a player whose claims have filled its bar.
void LaterQuestLesson(bool grand) {
  K::DailyQuestManager::SetQuestDataOnGameStart();
  if (K::DailyQuestManager::list_DailyQuest.empty()) return;
  K::DailyQuest& q = K::DailyQuestManager::list_DailyQuest.front();
  for (int i = 0; i < q.m_iTarget && !q.m_bIsCompleted; ++i) {
    K::DailyQuestManager::OnEventForQuest(q.mDailyQuestType, q.mDailyQuestSubType, q.m_iTarget, q.m_iTarget);
  }
  if (!grand) return;
  K::Global::isDailyQuestClaimOnBoardingDone.Set(true);
  K::DailyQuestManager::iTotalQuestClaimedOverAll.Set(K::DailyQuestManager::iTotalDailyQuesForMilestone.Get());
}

bool Reach(Driver& d, Where where, std::string* error) {
  if (where == Where::cityMap || where == Where::statScreen) {
    OpenCityMap(d, where == Where::statScreen);
    return true;
  }
  if (where == Where::levelEmptyStand) {
    K::Global::IsSpecialItem_2_Unlocked.Set(1);
    K::Global::SI_2_Count.Set(0);
  }
  if (where == Where::level || where == Where::levelEmptyStand) {
    if (!OpenLevel(d, {.street = 0, .level = 1}, error)) return false;
    d.Wait(5);  // a customer waits, so the hands have their targets
    return true;
  }
  // The screens' cards, goals and prices come from the balance document, as the start-up road leaves them;
  // without it the lesson's hand has nothing to point at.
  K::ConfigResponse::LoadBalanceDocument();
  if (where == Where::goals) K::CustomAchievementsManager::Unlock(0);
  const bool later = where == Where::questClaim || where == Where::questGrand;  // lessons after the tour
  const bool quests = where == Where::questButton || where == Where::questPanel || later;
  if (quests) {
    // A player far enough into the street for the daily quests, shown them already.
    K::Global::isDailyQuestGeneralOnBoardingDone.Set(true);
    K::Global::latestLevelUnlocked[0] = 11;
    K::Global::starsAchievedPerLevel[9] = 1;
    K::Global::SaveStarsAchievedPerLevel();  // the maps read the street progress from the store
    K::Global::SaveCityDetails();
    K::Global::isDailyQuestEnabledFromSwrve = true;
    K::DailyQuestServerHandler::EnsureLoaded();
    K::DailyQuestManager::checkQuestEnabledOrNot();
  }
  OpenLevelMap(d);
  if (quests && !later) K::Global::isDailyQuestGeneralOnBoardingDone.Set(false);
  if (later) LaterQuestLesson(where == Where::questGrand);
  switch (where) {
    case Where::levelUp: {
      K::MainMenuState* title = K::MainMenuState::instance();
      K::Global::isPlayerLevelUp.Set(true);
      title->StartRoutine(title->ShowPlayerLevelUp());
      d.Wait(0.6);
      break;
    }
    case Where::upgrade:
      Open(d, K::StateID::UpgradeMenuState);
      break;
    case Where::exterior:
    case Where::exteriorChosen:
    case Where::exteriorInstalling:
      // The screen's first visit: no install left running by an earlier picture.
      if (where == Where::exterior) K::UpgradeManager::FinishInstallNow(0, 0);
      Open(d, K::StateID::ExteriorUpgradeState);
      if (where != Where::exterior) ChooseFirstItem(d, where == Where::exteriorInstalling);
      break;
    case Where::goals:
      Open(d, K::StateID::AchievementState);
      break;
    case Where::questPanel:
    case Where::questClaim:
    case Where::questGrand:
      if (K::DailyQuestUIHandler* panel = K::DailyQuestUIHandler::Instance()) {
        panel->OnClickShowUIButton();
        d.Wait(1.2);
        // The notice of quests an earlier picture left finished is not this picture's.
        if (later && panel->go_UnClaimedQuestUI) panel->go_UnClaimedQuestUI->SetActive(false);
      }
      break;
    default:
      break;
  }
  return true;
}

bool ShowStep(Driver& d, int id, std::string* error) {
  const auto place = Places().find(id);
  if (!Reach(d, place == Places().end() ? Where::level : place->second, error)) return false;
  K::OnBoarding* guide = K::OnBoarding::Instance();
  if (!guide) {
    if (error) *error = "the scene has no guide";
    return false;
  }
  // A lesson the screen started by itself gives way to the pictured one.
  const int started = guide->currentBoardingID;
  if (started != K::defaultID && started != id) guide->HideInGameOnBoarding(static_cast<K::InGameBoardingIDs>(started));
  guide->onBoardingPlaying = true;
  guide->DisplayInGameOnBoarding(static_cast<K::InGameBoardingIDs>(id));
  d.Frames(3);
  return true;
}

// The demo's goal panel as it comes in, its picture in place of the coin targets.
bool DemoGoalPanel(Driver& d, std::string*) {
  K::MenuSystem::ResetRunStatics();
  K::MenuSystem::isBackDisabled = false;
  K::ServerDataHandler::SetOpenDemoLevel(true);
  K::Global::IsDemoLevelCompleted.Set(false);
  K::Global::isGamePlayState = true;
  K::Global::cityID = 0;
  K::Global::levelNumber = 1;
  platform::SceneManager::Load("City1");
  d.Wait(1.2);
  return true;
}

// The patience talk's pages over the first level, the longest text first.
ShotPlan PatienceTalk(int page) {
  return {"talk_patience_" + std::to_string(page + 1), [page](Driver& d, std::string* error) {
            if (!OpenLevel(d, {.street = 0, .level = 1}, error)) return false;
            K::LevelReselection* talks = K::LevelReselection::instance();
            if (!talks) {
              *error = "the level has no guide talks";
              return false;
            }
            talks->GuideTheOptimization(page);
            d.Wait(0.4);
            return true;
          }};
}

}  // namespace

std::vector<ShotPlan> TutorialShots() {
  K::RegisterTutorialSteps();
  std::vector<ShotPlan> plans{{"level_goal_demo", DemoGoalPanel}, PatienceTalk(0), PatienceTalk(2)};
  for (int id : K::StepTable::Ids()) {
    const K::StepRow* row = K::StepTable::Find(id);
    if (!row || row->text.empty()) continue;
    plans.push_back({"tutorial_" + std::to_string(id), [id](Driver& d, std::string* e) { return ShowStep(d, id, e); }});
  }
  // The road's first lesson while the new player's gift says what it gave: the words come first.
  plans.push_back({"tutorial_road_under_gift", [](Driver& d, std::string* e) {
                     if (!ShowStep(d, K::LevelSelectionTapLevel1, e)) return false;
                     K::MainMenuState* title = K::MainMenuState::instance();
                     if (!title) return false;
                     title->DisplayNotificationPopUp(true, K::Localization::Get("startGiftTitle"),
                                                     K::Localization::Format("startGiftText", {"100", "10"}));
                     d.Frames(3);
                     return true;
                   }});
  return plans;
}

}  // namespace playtest
