// What the screen machine does when the application loses or regains focus,
// is paused or resumed, and quits.

#include "events/quillo_event_master.h"
#include "events/super_chef_master.h"
#include "level/boost_ui_handler.h"
#include "level/game_manager.h"
#include "level/in_game_state.h"
#include "offers/ad_manager.h"
#include "platform/services.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/session_books.h"
#include "shell/sound_state.h"
#include "startup/agreement_checker.h"
#include "startup/game_bundles.h"
#include "startup/server_data_handler.h"
#include "state/run_context.h"

namespace kalvette {

// A focus loss pauses a level only when nothing else covers it. A popup whose
// controller the scene does not have is taken as not showing.
bool MenuSystem::ShouldPauseOnFocusLoss() const {
  if (currentStateID_ != StateID::InGameState) return false;
  InGameState* level = node().GetComponent<InGameState>();
  GameManager* controller = GameManager::instance();
  if (!level || Shown(level->bgOverlay) || !controller || !controller->isInterruptable) return false;
  if (ServerDataHandler::OpenDemoLevel() || Global::isSuperChefGameMode || Global::isQuilloEventGameMode) {
    return false;
  }
  BoostUIHandler* booster = BoostUIHandler::instance();
  if (booster && Shown(booster->BoostPopUp)) return false;
  if (Shown(miniStoreOuterBG)) return false;
  SuperChefMaster* chef = SuperChefMaster::Instance();
  QuilloEventMaster* quillo = QuilloEventMaster::Instance();
  const bool chefPopUp = chef && Shown(chef->superChefUIHandler.superChef_ExtraLifePurchasePopUp);
  const bool quilloPopUp = quillo && Shown(quillo->quilloEventUIHandler.quilloEvent_ExtraLifePurchasePopUp);
  return !chefPopUp && !quilloPopUp;
}

void MenuSystem::OnApplicationFocus(bool focused) {
  if (!focused) {
    if (ShouldPauseOnFocusLoss()) node().GetComponent<InGameState>()->OnClickPauseButton();
    platform::Services::Audio().PauseAll(true);
    return;
  }
  StopRoutineIn(SpeedCheckCoroutine);
  StopRoutineIn(OnlineCheckCoroutine);
  AgreementChecker::isInternetConnectionChecked = false;
  SpeedCheckCoroutine = StartRoutine(CheckInternetSpeed());
  OnlineCheckCoroutine = StartRoutine(startOnlineCheckAfterDataFetch());
}

void MenuSystem::OnApplicationPause(bool paused) {
  if (paused) {
    platform::Services::Audio().PauseAll(true);
    SoundLink::StopBGSound();
    return;
  }
  const bool watchingAd = AdManager::isAdForExteriorUpgradeClicked || AdManager::isAdForFreeCoinClicked ||
                          AdManager::isAdForLevelEarningClicked || AdManager::offerWallButtonClicked;
  if (Game::downloadCounter > 0 || currentStateID_ == StateID::SlotMachineState || watchingAd) return;
  platform::Services::Audio().PauseAll(false);
  // The pause screen's and the party bus's music follow a second later, from the online check.
  SoundLink::PlayBGSound(SoundLink::Sound::BG_MUSIC_MAIN);
}

void MenuSystem::OnApplicationQuit() { SessionBooks::QuitReport(currentStateID_); }

}  // namespace kalvette
