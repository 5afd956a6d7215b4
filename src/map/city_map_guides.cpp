// What the city map opens by itself once the way is clear: the daily-quest
// panel when a new quest day began, after the popups over the map have
// closed, and the welcome of a new player.

#include "map/city_selection_state.h"

#include "kitchen/street.h"
#include "map/street_map_card.h"

#include "offers/dated_offers.h"
#include "offers/persistent_starter_pack_system.h"
#include "offers/resturant_unlock_offer_script.h"
#include "quests/daily_quest_manager.h"
#include "quests/daily_quest_ui_handler.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "startup/city_download_popup.h"
#include "startup/game_bundles.h"
#include "state/session_state.h"
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "title/main_menu_state.h"
#include "tutorial/city_map_lessons.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

bool CitySelectionState::isAnyPopUpActiveForDailyQuest() const {
  if (!IsAnyPopUpActive()) return false;
  MainMenuState* title = MainMenuState::instance();
  const Game* game = Game::instance();
  const bool downloading = game && game->downloadCityPopup && game->downloadCityPopup->IsShown();
  const PersistentStarterPackSystem* pack = PersistentStarterPackSystem::instance();
  const ResturantUnlockOfferScript* streetOffer = ResturantUnlockOfferScript::Instance();
  if ((pack && pack->PopupShown()) || (streetOffer && streetOffer->PopupShown()) || dated_offers::AnyPopupShown()) {
    return false;
  }
  // The game asks for no push permission, so no permission popup can lie over the map.
  return !(Shown(stats.statScreen) || Shown(rewards.customerSupportPopup) || Shown(challenge.reward) ||
           Shown(challenge.over) || TutorialStepRunning() || (title && Shown(title->textPopUp)) ||
           Shown(challenge.participate) || Shown(stats.levelRewardPopUp) || Shown(cityNotUnlockedPopUp) ||
           Shown(cityUnlockInfoObjects.cityLockedPopUp) || downloading || Shown(cruise.cruiseRoyaleInfoPopUp) ||
           Global::isPlayerLevelUp.Get());
}

void CitySelectionState::ShowQuestUIOnRefresh() {
  if (showQusetCoroutine) StopRoutine(showQusetCoroutine);
  showQusetCoroutine = {};
  if (Global::isDailyQuestGeneralOnBoardingDone.Get())
    showQusetCoroutine = StartRoutine(ShowQuestUIAfterClosingPopUp());
}

platform::Routine CitySelectionState::ShowQuestUIAfterClosingPopUp() {
  co_await platform::Until([this] { return isAnyPopUpActiveForDailyQuest(); });
  DailyQuestManager::isShowDailyQuestUIOnRefresh = false;
  showQusetCoroutine = {};
  DailyQuestUIHandler* panel = DailyQuestUIHandler::Instance();
  if (panel && !panel->isUIActive) panel->OnClickShowUIButton();
}

void CitySelectionState::OpenQuestsOnEntering() {
  if (DailyQuestManager::isShowDailyQuestUIOnRefresh && MenuSystem::CheckInternetConnection()) ShowQuestUIOnRefresh();
}

// The welcome on a first visit, which leads to the first street's card.
void CitySelectionState::ShowOnBoarding() { lessons::CityMapOpened(Global::isShowingDailyReward); }

// A street's own tour of the map waits for a clear map: the completion check
// of this visit done, no popup over it and no lesson step showing. The first street whose tour is due starts it, and
// no other tour starts on the same visit.
void CitySelectionState::CheckMapTours() {
  if (tourStarted_ || !completionChecked_ || TutorialStepRunning() || !IsAnyPopUpActive()) return;
  for (const Street* street : Street::All()) {
    const StreetMapCard* card = street ? street->MapCard() : nullptr;
    const StreetMapTour* tour = card ? card->tour : nullptr;
    if (!tour || !tour->due || !tour->start || !tour->due()) continue;
    tourStarted_ = true;
    tour->start({.map = this, .scroll = [this](bool on) {
                   if (platform::UiScrollView* scroll = screenScroll.Get()) scroll->SetEnabled(on);
                 }});
    return;
  }
}

void CitySelectionState::TellToursOfCity(int city) {
  for (const Street* street : Street::All()) {
    const StreetMapCard* card = street ? street->MapCard() : nullptr;
    if (card && card->tour && card->tour->citySelected) card->tour->citySelected(city);
  }
}

}  // namespace kalvette
