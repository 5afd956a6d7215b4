// The celebrity-chef event's screens: what they show and what their buttons do.

#include "events/quillo_event_screens.h"

#include <fmt/format.h>

#include "analytics/analytics_manager.h"
#include "events/celebrity_chef_calendar.h"
#include "events/chef_event_level.h"
#include "events/chef_event_view.h"
#include "events/quillo_event_master.h"
#include "kitchen/street.h"
#include "level/game_manager.h"
#include "level/level_result_state.h"
#include "level/pause_menu_state.h"
#include "level/play_mode.h"
#include "level/player_experience.h"
#include "level/result_popup_line.h"
#include "map/city_map_slots.h"
#include "map/city_selection_state.h"
#include "map/map_view_kit.h"
#include "map/street_map_card.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "save/cloud_data_manager.h"
#include "shell/localization.h"
#include "shell/main_menu_links.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "startup/session_handler.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_events.h"
#include "state/stored_guides.h"
#include "state/stored_session.h"
#include "store/mini_store_script.h"
#include "title/main_menu_state.h"
#include "tutorial/level_reselection.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

using mapview::Text;
using namespace chef_view;
namespace at = kit::at;

// The base of the event's own stacking. The main, result, restart and quit popups sit at +0, info
// and level start at +1, end, recipe book and extra life at +2, the ticket shop at +3, no-internet
// at +4 and tickets earned at +5. The shop thus stands at 77, over the level-start popup at 75
// from which it can be opened.
constexpr int kSortOrder = 74;  // over the city map's popups and the chef challenge's, under the store

// Callers change the stored tickets, likes or level first and call this afterwards, so that one
// save carries the whole change. Without a save manager the call does nothing.
void SaveNow() {
  if (CloudDataManager* save = CloudDataManager::Instance()) save->SaveAllDataToCloud();
}

int Tickets() { return Global::QuilloEventTicketsCollected.Get(); }

// The mode as an index: 0, 1 and 2 for 1x, 2x and 3x. The likes multiplier and the event level's
// number are both this index plus one.
int Mode() { return static_cast<int>(QuilloEventMaster::e_quilloEventModeType); }

// Without a menu system the answer is NullStateID, so the comparisons with the store, the map or a
// level below come out false instead of reading a null pointer.
StateID Screen() {
  MenuSystem* menu = MenuSystem::instance();
  return menu ? menu->CurrentStateID() : StateID::NullStateID;
}

// Converted anew at each call, so a start date taken from the service during the session is
// followed without any cached copy to refresh.
platform::DateTime EventStart() { return Global::ConvertDate(Global::QuilloEventStartDateFromServer.Get()); }

}  // namespace

// --- what the controller shows ---

void QuilloEventUIHandler::ShowIcon(bool shown) const {
  // The launcher is built only together with the city map, so in a street scene the reference is
  // empty and the call does nothing.
  if (platform::Node* icon = quilloEventIcon.Get()) icon->SetActive(shown);
}

// The master's countdown calls this once a second. Both labels get the same text, so the launcher
// and the main popup cannot show different times.
void QuilloEventUIHandler::ShowTimer(const std::string& text) const {
  SetLabel(CityMapScreenQuilloEventTimerText, text);
  SetLabel(quilloEventMainTimerText, text);
}

// The figures come in as arguments because the master has already ended the run by now, and the
// stored likes no longer tell what the week earned. The result screen is left standing; closing
// the end popup in a street leaves it through DisablePopUp(3).
void QuilloEventUIHandler::ShowEndPopUp(int likes, int gems) const {
  SetLabel(quilloEventEndPopUpLikeText, std::to_string(likes));
  SetLabel(quilloEventEndPopUpGemText, std::to_string(gems));
  ShowPopup(quilloEventMainPopup, false);
  ShowPopup(quilloEventLevelStartPopUp, false);
  ShowPopup(quilloEventEndPopUp, true);
}

void QuilloEventUIHandler::UpdateLifeCountInHUD(int lives) const { SetLabel(inGame_LifeCount, std::to_string(lives)); }

// --- the main popup ---

void QuilloEventUIHandler::TapOnGetStart() {
  // Reached from the launcher's tap, from the master when the popup opens by itself, and from the
  // first closing of the explanation. The ended mark is cleared before the connection is checked,
  // so it goes even when the no-internet popup is all that opens.
  Global::QuilloEventEndedForCheck.Set(false);
  if (!MenuSystem::CheckInternetConnection()) {
    ShowPopup(quilloEventNoInternetPopUp, true);
    return;
  }
  // The first opening explains the event on its own: the main panel comes once the explanation is closed
  // (its close opens the event again), so the two never stand one over the other.
  if (!Global::QuilloEventGetStartedClicked.Get()) {
    // This mark makes StartQuilloEvent stop running the greeting lesson.
    // QuilloEventGetStartedClicked is not set here but when the explanation is closed, so a player
    // who leaves before closing it is shown it again.
    Global::QuilloEventBoardingDone.Set(true);
    if (OnBoarding* guide = OnBoarding::Instance()) guide->TappedOnQuilloEventButtonForOnBoarding();
    ShowInfoPopUp();
    Tap();
    return;
  }
  // The popup is shown before UpdateUI because UpdateUI may find all ten milestones collected and
  // end the run. ShowEndPopUp then closes the main popup; if that were shown afterwards, both
  // would stand open. CheckForReward also goes before UpdateUI, since the end check counts a tenth
  // milestone only once it is collected.
  ShowPopup(quilloEventMainPopup, true);
  if (master) master->CheckForReward();
  UpdateTicketCount();
  UpdateUI();
  const platform::DateTime now = SessionHandler::CurrentTimeFromServer();
  // Counted from the start date and the server's time at this opening, not read from the stored
  // running version.
  SetLabel(quilloRunningVersionInfo, std::to_string(CelebrityChefVersion(EventStart(), now)));
  Tap();
}

void QuilloEventUIHandler::TapOnQuilloInfoButton() {
  ShowInfoPopUp();
  Tap();
}

// The rules say how many tickets each week starts with: the player meets the
// count on the main popup before any level has earned one.
void QuilloEventUIHandler::ShowInfoPopUp() {
  SetLabel(infoTicketsText,
           Localization::Format("celebInfoTickets", {std::to_string(CelebrityChefConfig().ticketsAfterReset)}));
  ShowPopup(quilloEventInfoPopUp, true);
}

// The milestone being filled: its reward, the likes toward it, its round and the bar.
void QuilloEventUIHandler::FillLadder(const platform::Ref<platform::UiLabel>& next,
                                      const platform::Ref<platform::UiLabel>& progress,
                                      const platform::Ref<platform::UiLabel>& round,
                                      const platform::Ref<platform::UiImage>& bar) const {
  // The bar counts from the last milestone passed, not from zero. With 130 likes, a threshold of
  // 100 behind the running milestone and 50 likes required, into is 30: the label reads 30/50 and
  // the bar stands at 0.6.
  if (!master) return;
  const ChefEventLadder ladder = master->Ladder();
  const auto& m = master->values.milestones;
  const int count = QuilloEventMaster::kMilestones;
  // Running() goes one past the last milestone once all are collected. At 11 of 10, all is true
  // and the index is held at the tenth row, so the view shows round 10/10 with a full bar and does
  // not read past the array.
  const bool all = ladder.Running() > count;
  const int running = std::min(ladder.Running(), count);
  const Milestone& milestone = m[static_cast<std::size_t>(running - 1)];
  const int into = Global::QuilloEventLikesCollected.Get() - ladder.Threshold(running - 1);
  SetLabel(next, TitleLinks::Localize("nextReward") + " " + std::to_string(milestone.gems));
  SetLabel(progress, all ? fmt::format("{}/{}", milestone.likesRequired, milestone.likesRequired)
                         : fmt::format("{}/{}", std::max(0, into), milestone.likesRequired));
  SetLabel(round, fmt::format("{} {}/{}", TitleLinks::Localize("round"), running, count));
  if (platform::UiImage* fill = bar.Get()) {
    // A milestone that requires no likes is drawn full, which also keeps the division away from
    // zero. The clamp holds the bar between empty and full when the likes lie below the threshold
    // or beyond the requirement.
    fill->fillAmount = all || milestone.likesRequired <= 0
                           ? 1.f
                           : std::clamp(static_cast<float>(into) / milestone.likesRequired, 0.f, 1.f);
  }
}

void QuilloEventUIHandler::UpdateUI() {
  // The field names cross over: quilloEventNextRewardGemsText holds the reward and
  // quilloEventNextRewardInText the likes progress, as AddMainPopup wires them. Swapping them here
  // means swapping them there too.
  FillLadder(quilloEventNextRewardGemsText, quilloEventNextRewardInText, quilloEventRoundInfoText,
             quilloEventLikesProgressBarImage);
  CheckForQuilloEventEnd();
}

void QuilloEventUIHandler::UpdateUI1() {
  // Unlike UpdateUI this does not check for the event's end. CheckForReward calls it away from the
  // map while a result is being prepared, and an end check here would put the end popup up before
  // the result is read; the Next button makes that check.
  FillLadder(quilloEvent_NextGemRewardText, quilloEvent_TotalLikesCollectedMilestone, resultRoundText,
             quilloEvent_LevelResultFillImg);
}

bool QuilloEventUIHandler::CheckForQuilloEventEnd() {
  if (!master) return false;
  const ChefEventLadder ladder = master->Ladder();
  // Both conditions are needed: likes up to the ladder's total, and the tenth milestone marked as
  // collected. Callers therefore settle rewards first, since a tenth milestone reached but not yet
  // paid does not end the run.
  if (Global::QuilloEventLikesCollected.Get() < ladder.Total() || !ladder.Collected(QuilloEventMaster::kMilestones))
    return false;
  // The master comes back here through UpdateUI while this call is still running. That second pass
  // stops because EndRun has by then started the run's values afresh; moving UpdateUI ahead of
  // EndRun in the master would make the two call each other without end.
  master->ShowQuilloEventEndPopUp();
  return true;
}

void QuilloEventUIHandler::UpdateTicketCount() {
  // One count goes to five labels at once. Those whose popup or HUD was not built in this scene
  // are empty references and are skipped.
  const std::string tickets = std::to_string(Tickets());
  SetLabel(quilloEventMainTotalTicketsCountText, tickets);
  SetLabel(quilloEventLevelStartTotalTicketsCountText, tickets);
  SetLabel(ticketShopTotal, tickets);
  SetLabel(quilloEvent_LevelRestartPopUp_TicketCount, tickets);
  SetLabel(inGame_Tickets, tickets);
}

// --- choosing and playing an event level ---

int QuilloEventUIHandler::ModeCost(int mode) const {
  // With mode costs of 1, 2 and 3 tickets and a no-burn cost of 2, mode 1 costs 2 tickets, or 4
  // with the booster on. An index outside 0 to 2 is held at the nearest end. The booster's global
  // flag is read at each call, so price labels must be refilled after it changes.
  const int cost = QuilloEventMaster::ticketsCostForPlaying[static_cast<std::size_t>(std::clamp(mode, 0, 2))];
  return Global::isNoBurnBoosterOnForQuillo ? cost + Global::noBurnCostQuilloEvent : cost;
}

void QuilloEventUIHandler::TapOnGOTOLevelSelectionButton() {
  // Despite its name the stored value is the highest level open, not the last one cleared. A fresh
  // 0 counts as 1, so the first level is open from the start; with 2 stored, the third (k = 2)
  // compares 3 > 2 and is locked.
  const int open = Global::QuilloEventLevelcompleted.Get();
  for (int k = 0; k < 3; ++k) {
    const bool locked = k + 1 > std::max(open, 1);
    SetShown(levelLocks[static_cast<std::size_t>(k)], locked);
    // A closed level's button is gray; it still answers, to say what opens it.
    if (platform::Node* button = levelButtons[static_cast<std::size_t>(k)].Get())
      if (auto* face = button->GetComponent<kit::ButtonFace>())
        face->SetKind(locked ? kit::ButtonKind::kUnavailable : kit::ButtonKind::kGo);
  }
  if (Global::QuilloEventLikesCollected.Get() < 1) Global::QuilloEventLikesCollected.Set(0);
  // The booster starts switched off each time the popup opens. This has to come before the labels
  // below are filled, because ModeCost reads the flag and would otherwise show prices with the
  // surcharge.
  QuilloEventMaster::e_quilloEventNoBurnPowerUp = QuilloEventMaster::quilloEventNoBurnPowerUp::OFF;
  Global::isNoBurnBoosterOnForQuillo = false;
  for (int k = 0; k < 3; ++k) SetLabel(levelTicketTexts[static_cast<std::size_t>(k)], std::to_string(ModeCost(k)));
  SetShown(quilloEventLevelStartPopUpNoBurnPowerUpOffPanel, true);
  SetLabel(noBurnCostText, "+" + std::to_string(Global::noBurnCostQuilloEvent));
  UpdateTicketCount();
  // Two ways lead here, the main popup's Play and the result's Next, so both of those popups are
  // closed; hiding the one that is not open is harmless.
  ShowPopup(quilloEventMainPopup, false);
  ShowPopup(quilloEvent_ResultScreen, false);
  ShowPopup(quilloEventLevelStartPopUp, true);
  Tap();
  // The popup's lessons: the no-burn booster and the choice of a level, then
  // the chef's reminder on later visits.
  if (OnBoarding* guide = OnBoarding::Instance()) {
    // The guide gets the chef's picture before any lesson starts, and the reminder is shown only
    // if that reference is filled. The no-burn lesson comes first until its done mark is set.
    guide->quilloObj = levelStartChef;
    if (!Global::QuilloEventNoBurnOnBoardingDone.Get())
      guide->DisplayInGameOnBoarding(quilloNoBurnIntro);
    else if (guide->quilloObj.Get())
      guide->DisplayInGameOnBoarding(QuilloReminder);
  }
}

void QuilloEventUIHandler::SetBurningPowerUp() {
  // Once a play is paid the booster can no longer be switched, so the level opens with what was
  // paid for and the result reports the same cost.
  if (tapped) return;
  if (OnBoarding* guide = OnBoarding::Instance(); guide && !Global::QuilloEventNoBurnOnBoardingDone.Get())
    guide->TappedOnQuilloEventNoBurnButtonForOnBoarding();
  Tap();
  // The flag, the enum, the off panel and the three price labels describe one state and change
  // together here. The labels come last because ModeCost reads the new flag.
  Global::isNoBurnBoosterOnForQuillo = !Global::isNoBurnBoosterOnForQuillo;
  QuilloEventMaster::e_quilloEventNoBurnPowerUp = Global::isNoBurnBoosterOnForQuillo
                                                      ? QuilloEventMaster::quilloEventNoBurnPowerUp::ON
                                                      : QuilloEventMaster::quilloEventNoBurnPowerUp::OFF;
  SetShown(quilloEventLevelStartPopUpNoBurnPowerUpOffPanel, !Global::isNoBurnBoosterOnForQuillo);
  for (int k = 0; k < 3; ++k) SetLabel(levelTicketTexts[static_cast<std::size_t>(k)], std::to_string(ModeCost(k)));
}

void QuilloEventUIHandler::Play(int mode) {
  // The checks run from lock to connection to payment, and a play that fails one of them goes no
  // further. With 0 stored as the open level, Play(1) compares 2 > 1 and stops at the lock. Mode 0
  // cannot be locked, so the two hints cover the second and third level.
  SetShown(ButtonPopUp, false);
  if (mode + 1 > std::max(Global::QuilloEventLevelcompleted.Get(), 1)) {
    // A level still locked says which one opens it, and nothing is spent.
    SetLabel(InfoTextForQuillo, TitleLinks::Localize(mode == 1 ? "superchefquillofinish1" : "superchefquillofinish2"));
    SetShown(ButtonPopUp, true);
    if (master) {
      // The pending call is cancelled before a new one is set. After taps at 0 and 4 seconds the
      // hint then goes at 9 seconds; with the first call still waiting it would vanish at 5, one
      // second after the second tap.
      master->CancelInvoke(&QuilloEventMaster::ClosePopUp);
      master->Invoke(&QuilloEventMaster::ClosePopUp, 5);
    }
    return;
  }
  if (!MenuSystem::CheckInternetConnection()) {
    Tap();
    ShowPopup(quilloEventNoInternetPopUp, true);
    return;
  }
  if (OnBoarding* guide = OnBoarding::Instance(); guide && !Global::QuilloEventTicketPressDone.Get())
    guide->TappedOnQuilloEventevelToPlayButtonForOnBoarding();
  // Set after the lesson's own test, which reads it, and before the payment. If the payment opens
  // the ticket shop, TapOnTicketsBuyButton then finds the lesson done and does not answer it a
  // second time.
  Global::QuilloEventTicketPressDone.Set(true);
  // When this returns false nothing below runs, so the stored mode and level keep their old
  // values. After a payment, mode 2 for instance is stored as level number 3, and the single save
  // at the end holds the spent tickets together with the level chosen.
  if (!PayForEventLevel(CelebrityChefLevel(), tapped, ModeCost(mode), [this] { TapOnTicketsBuyButton(); })) return;
  QuilloEventMaster::e_quilloEventModeType = static_cast<QuilloEventMaster::quilloEventModeType>(mode);
  Global::QuilloEventLevelNo.Set(mode + 1);
  QuilloEventStartLevel();
  SaveNow();
}

// The event's levels are the bakery's.
void QuilloEventUIHandler::QuilloEventStartLevel() {
  // Cleared for each new play, so that its result may sound and be reported again;
  // ShowLevelResultScreen sends its report only while analyticsSent is false.
  audioPlayed = analyticsSent = false;
  StartEventLevel(CelebrityChefLevel(), PlayModeKind::kCelebrityChef, QuilloEventMaster::kEventCity,
                  quilloEventLevelStartPopUp, quilloEvent_ResultScreen);
}

// --- tickets ---

void QuilloEventUIHandler::TapOnTicketsBuyButton() {
  // Opening the shop in the middle of the level-choice lesson counts as that lesson's tap. The
  // test on the current step keeps other lessons from being answered by it.
  if (OnBoarding* guide = OnBoarding::Instance(); guide && !Global::QuilloEventTicketPressDone.Get() &&
                                                  guide->currentBoardingID == quilloPickALevel2Begin &&
                                                  guide->onBoardingPlaying)
    guide->TappedOnQuilloEventevelToPlayButtonForOnBoarding();
  // Prices and counts are filled at each opening from the variant's values, so the cards show what
  // GiveTicketAccToTicketPackByGem will charge and give.
  if (master) {
    for (std::size_t k = 0; k < 3; ++k) {
      SetLabel(quilloEventTicketBuyingCosts[k], std::to_string(master->values.packGems[k]));
      SetLabel(quilloEventTicketBuyingTicketsCount[k],
               std::to_string(master->values.packTickets[k]) + " " + TitleLinks::Localize("superChefTicket"));
    }
  }
  UpdateTicketCount();
  ShowPopup(quilloEventTicketBuyingPopUp, true);
  Tap();
}

void QuilloEventUIHandler::GiveTicketAccToTicketPackByGem(int pack) {
  // Packs are numbered from 1 and the arrays from 0: pack 2 reads packGems[1] and packTickets[1].
  // A number outside 1 to 3 is turned away before it can index them.
  if (!master || pack < 1 || pack > 3) return;
  const int price = master->values.packGems[static_cast<std::size_t>(pack - 1)];
  const int tickets = master->values.packTickets[static_cast<std::size_t>(pack - 1)];
  // The price is checked before anything is changed, so a player short of gems keeps both gems and
  // tickets as they were and is told why. A price equal to the gems held is accepted.
  if (GameManager::TG() < price) {
    if (MainMenuState* title = MainMenuState::instance()) {
      title->xForLooping = 0;
      title->DisplayTextPopUp(true, TitleLinks::Localize("notEnoughGems"), true, 0);
    }
    if (CitySelectionState* map = CitySelectionState::instance()) map->storeID = 1;
    SoundLink::PlaySFX(SoundLink::Sound::SFX_BUTTON_TAP_DISABLE);
    return;
  }
  // The gems go and the tickets come before SaveNow, so that save holds both halves of the
  // exchange. A save placed between them could keep the price paid without the tickets.
  GameManager::AddTG(-price);
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  Global::QuilloEventTicketsCollected.Set(SaturatingAdd(Tickets(), tickets));
  chef_view::FlyTickets(static_cast<std::size_t>(pack - 1), collectionStartPos[static_cast<std::size_t>(pack - 1)],
                        collectionEndPos, chef_view::kCelebrityChefTicket);
  UpdateTicketCount();
  SaveNow();
  SoundLink::PlaySFX(SoundLink::Sound::SFX_ITEM_PURCHASE_SUCCESS);
  PlayerExperience::IncreaseXPForSourceAndSync();  // a purchase earns its point of experience
  // The analytics events take their parameters from these globals, so they are filled before the
  // send. Two events go out: the gems sunk, and the tickets earned, for which the second group of
  // values is set further down.
  Global::gcSunkDouble = 0;
  Global::pcSunkDouble = price;
  Global::superChef_Analytics_NumberOfTicketsBought = tickets;
  Global::sinkType = std::string("QuilloEvent_tickets");
  // A street without a map card is reported under the text "null" instead of being read through a
  // null pointer.
  const StreetMapCard* card = Street::At(Global::QuilloEventCityIDFromServer.Get()).MapCard();
  Global::upgradeName = card ? std::string(card->analyticsName) : std::string("null");
  Global::itemCurrentUpgradeLevel = 0;
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sunk);
  Global::quilloEvent_Analytics_NumberOfTicketsBought = tickets;
  Global::quilloEvent_Analytics_TicketBuyType = std::string("IAP");
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::quillo_tickets_earned);
}

void QuilloEventUIHandler::GiveTicketAccToTicketPack(int pack) {
  // No gems are checked or taken, because the store has already sold the pack; for the same reason
  // no currency_sunk event is sent. Otherwise the steps follow the gem purchase: tickets, flight,
  // labels, save, experience.
  if (!master || pack < 1 || pack > 3) return;
  const int tickets = master->values.packTickets[static_cast<std::size_t>(pack - 1)];
  Global::QuilloEventTicketsCollected.Set(SaturatingAdd(Tickets(), tickets));
  chef_view::FlyTickets(static_cast<std::size_t>(pack - 1), collectionStartPos[static_cast<std::size_t>(pack - 1)],
                        collectionEndPos, chef_view::kCelebrityChefTicket);
  UpdateTicketCount();
  SaveNow();
  SoundLink::PlaySFX(SoundLink::Sound::SFX_ITEM_PURCHASE_SUCCESS);
  PlayerExperience::IncreaseXPForSourceAndSync();
  Global::quilloEvent_Analytics_NumberOfTicketsBought = tickets;
  Global::quilloEvent_Analytics_TicketBuyType = std::string("IAP");
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::quillo_tickets_earned);
}

// --- the level's end ---

void QuilloEventUIHandler::ShowLevelResultPopUp() { LoseEventLevel(isquilloEventFailed); }

// Banks the likes, opens the next level, pays milestones and saves before it draws anything, so
// the rows, the ladder and the gem count show the state after payment. Calling it twice for one
// level would bank the likes twice; only the analytics report is guarded against a repeat.
void QuilloEventUIHandler::ShowLevelResultScreen(bool failed) {
  const int mode = Mode();
  const int likes = Global::quilloEventLikesCollectedInLevel;
  const bool lost = isquilloEventFailed || failed;
  // The two kinds of loss differ. A level lost by lives forfeits its likes, while one passed in as
  // failed still banks them but opens no further level. Twelve likes in the 2x mode (index 1) add
  // 24.
  if (!isquilloEventFailed) {
    Global::QuilloEventLikesCollected.Set(SaturatingAdd(Global::QuilloEventLikesCollected.Get(), likes * (mode + 1)));
  }
  if (!lost) {
    // Clearing a level opens the next one; the third opens nothing more.
    const int open = Global::QuilloEventLevelcompleted.Get();
    // Clearing the first level raises 0 or 1 to 2 and leaves 2 or 3 alone, so replaying it cannot
    // lock a level again. Clearing the second sets 3.
    if (mode == 0 && open != 3) Global::QuilloEventLevelcompleted.Set(std::max(open, 2));
    if (mode == 1) Global::QuilloEventLevelcompleted.Set(3);
  }
  // The likes and the milestones they reach land in the same save.
  if (master) master->CheckForReward();
  SaveNow();
  ShowResultRows({quilloEvent_LevelCleared, quilloEvent_LevelFailed, quilloEvent_LikesCollectedText,
                  quilloEvent_BonusXText, quilloEvent_BonusValueText, quilloEvent_TotalLikesCollectedText},
                 lost, likes, mode, audioPlayed);
  SetLabel(quilloEvent_CustomersServedText, std::to_string(Global::noOfCustomersServedInCurrentLevel));
  // The level's end has already paid its bills, tips and any progression bonus into the wallet;
  // the player sees what came in.
  const GameManager* level = GameManager::instance();
  // The progression bonus is held by the level's manager and is added to the coins collected; when
  // no manager exists it counts as 0.
  SetLabel(quilloEvent_CoinsEarnedText, std::to_string(GameManager::coinsCollected + (level ? level->bonusAmount : 0)));
  UpdateUI1();
  // Guards the attempt counter as well as the event: showing the result again for the same play
  // adds no second attempt. QuilloEventStartLevel lifts the guard.
  if (!analyticsSent) {
    int* attempts[] = {&Global::quilloEvent_Analytics_OneXAttempts, &Global::quilloEvent_Analytics_TwoXAttempts,
                       &Global::quilloEvent_Analytics_ThreeXAttempts};
    ++*attempts[std::clamp(mode, 0, 2)];
    // The cost is worked out here from the mode and the booster's flag, both still as they were
    // when the level was played. The level-start popup clears the flag on opening, so the report
    // has to be made before the player moves on.
    Global::quilloEvent_Analytics_TicketsSpentOnALevel = ModeCost(mode);
    Global::quilloEvent_Analytics_NoBurnStatus =
        std::string(Global::isNoBurnBoosterOnForQuillo ? "NoBurn_True" : "NoBurn_False");
    Global::quilloEvent_Analytics_DifficultyLevel = ModeTypeName("quilloEventModeType", mode);
    Global::quilloEvent_Analytics_LevelResultStatus =
        std::string(lost ? "quilloEvent Level Failed" : "quilloEvent Level Cleared");
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::quillo_level_complete);
    analyticsSent = true;
  }
  // Ends the lock taken by the payment; while it stood, SetBurningPowerUp ignored its button.
  tapped = false;
  UpdateTicketCount();
  MenuSystem::isBackDisabled = false;
  ShowPopup(quilloEvent_ResultScreen, true);
  SetLabel(resultGemCount, std::to_string(GameManager::TG()));
}

void QuilloEventUIHandler::ShowMilestoneGems() {
  // Handed to the ladder as the callback of SettleReached, so it runs during the settling and
  // before the master saves. The counters are brought up to date first, then the gems fly; both
  // possible starting points are passed along, the result's and the main popup's.
  if (MainMenuState* title = MainMenuState::instance()) title->UpdateTreasury();
  SetLabel(resultGemCount, std::to_string(GameManager::TG()));
  if (master) FlyMilestoneGemsHere(*master, gemParticleStartPoint, gemParticleEndPoint, mapGemParticleStartPoint);
}

void QuilloEventUIHandler::ShowNormalLevelTicketPopUp() {
  // Shows what this one level earned, not the total held: with a rate of 2 the label reads x2.
  SetLabel(quilloEvent_NormalLevelTicketPopUp_TicketCount,
           "x" + std::to_string(Global::quilloTicketsEarnedPlayingNormalLevels));
  // It takes its turn among the popups over the result: after the chef challenge's.
  result_popups::Show(quilloEvent_NormalLevelTicketPopUp);
  // The three-star talk of the same result waits until these words are read.
  if (LevelReselection* talks = LevelReselection::instance(); talks && quilloEvent_NormalLevelTicketPopUp)
    talks->WaitBehind(*quilloEvent_NormalLevelTicketPopUp);
  // TicketsForClearedLevel adds the tickets without saving, so this is the save that keeps them.
  SaveNow();
}

void QuilloEventUIHandler::QuilloEventLevelResultNextButton() {
  Tap();
  // Rewards are settled before the end check, which needs the tenth milestone collected. If the
  // week ends here the method stops, so the level-start popup does not open together with the end
  // popup.
  if (master) master->CheckForReward();
  if (CheckForQuilloEventEnd()) return;
  TapOnGOTOLevelSelectionButton();
}

void QuilloEventUIHandler::QuilloEventLevelResultHomeButton() {
  // Besides the Home button this is the way out for DisablePopUp in a street, when the end popup
  // is closed or the level-start popup is closed with no result behind it.
  LeaveEventResult(CelebrityChefLevel(), quilloEvent_ResultScreen, quilloEventLevelStartPopUp);
}

void QuilloEventUIHandler::GuardPause() {
  // The master holds shoudShowPause false for 0.2 seconds from here. The closings of the shop,
  // extra-life, quit and restart popups go through this, so a new popup that closes over a running
  // level belongs with them.
  if (master) master->GuardPause();
}

void QuilloEventUIHandler::SetLevelRestartPopUp() {
  UpdateTicketCount();
  SetLabel(quilloEvent_LevelRestartPopUp_Mode, Multiplier(Mode()));
  // A restart costs the same as the play under way, booster included: in mode 1 at 2 tickets, with
  // a no-burn cost of 2, the popup asks for 4.
  SetLabel(quilloEvent_LevelRestartPopUp_Cost, std::to_string(ModeCost(Mode())));
  ShowPopup(quilloEvent_LevelRestartPopUp, true);
}

void QuilloEventUIHandler::LevelRestartWithMode() {
  // Takes the same price as the popup showed and the same tapped flag as a first play. The shop is
  // handed over as a callback, as it is in Play.
  RestartEventLevel(CelebrityChefLevel(), tapped, ModeCost(Mode()), quilloEvent_LevelRestartPopUp,
                    [this] { TapOnTicketsBuyButton(); });
}

void QuilloEventUIHandler::SetGotoMainMenuPopUp() { ShowPopup(quilloEvent_LevelQuitPopUp, true); }

// Leaves the event level; the tickets it cost stay spent.
void QuilloEventUIHandler::GoingToMainMenu() {
  LeaveEventLevel(CelebrityChefLevel(), quilloEvent_LevelQuitPopUp, inGameHud);
}

bool QuilloEventUIHandler::CloseRestartOrQuitPopUp() {
  // The numbers are DisablePopUp's cases for the quit and the restart popup, with quit taken first
  // if both are open. Here 0 means that neither is open; it must not be passed on, because there
  // it stands for the main popup.
  const int open = Shown(quilloEvent_LevelQuitPopUp.Get()) ? 6 : Shown(quilloEvent_LevelRestartPopUp.Get()) ? 7 : 0;
  if (open) DisablePopUp(open);
  return open != 0;
}

bool QuilloEventUIHandler::OnBackQuilloEvent() {
  MenuSystem* menu = MenuSystem::instance();
  const StateID screen = menu ? menu->CurrentStateID() : StateID::NullStateID;
  // The key is left to others in the store and on the map. DisablePopUp refuses to work in the
  // store, so claiming the key there would swallow it without closing anything.
  if (screen == StateID::StoreMenuState || screen == StateID::CitySelectionState) return false;
  MiniStoreScript* mini = MiniStoreScript::instance();
  const bool shop = Shown(quilloEventTicketBuyingPopUp.Get());
  const bool miniOverShop = shop && mini && mini->IsOpen();
  const bool offer = static_cast<bool>(ExtraLifePopUp());
  const bool result = Shown(quilloEvent_ResultScreen.Get());
  const bool start = Shown(quilloEventLevelStartPopUp.Get());
  // One press answers one popup, tested roughly from the front backwards, so the order of the
  // branches matters. With the result, the level-start popup and the shop open, the first press
  // closes the shop, the second the level-start popup, and the third leaves the result.
  if (master && Shown(master->cookBook._goCookbookPopup.Get())) {
    master->cookBook.OnDisableCookbook();
  } else if (Shown(quilloEventNoInternetPopUp.Get())) {
    DisablePopUp(9);
  } else if (miniOverShop && offer) {
    mini->DisableMiniStore(true);
  } else if ((result && start && shop) || (offer && shop)) {
    DisablePopUp(2);
  } else if (miniOverShop && Shown(quilloEvent_LevelRestartPopUp.Get())) {
    // A mini store opened over the shop is closed first and the shop stays for the next press;
    // testing the plain shop branch earlier would close the shop from under it.
    mini->DisableMiniStore(true);
  } else if (shop) {
    DisablePopUp(2);
  } else if (Shown(quilloEventEndPopUp.Get())) {
    DisablePopUp(3);
  } else if (result && start) {
    DisablePopUp(1);
  } else if (result) {
    QuilloEventLevelResultHomeButton();
  } else if (Shown(ExtraLifePopUp().Get())) {
    DisablePopUp(5);
  } else {
    // With none of the popups above open the key stays unclaimed, so something else may answer it.
    return false;
  }
  return true;
}

void QuilloEventUIHandler::DisablePopUp(int number) {
  // Popups are left as they are while the store is the screen. This holds for any caller, so code
  // that needs one closed there cannot rely on this method.
  if (Screen() == StateID::StoreMenuState) return;
  Tap();
  const bool onMap = Screen() == StateID::CitySelectionState;
  // The numbers are shared with the builders below: 0 main, 1 level start, 2 ticket shop, 3 end, 4
  // info, 5 extra life, 6 quit, 7 restart, 8 tickets earned, 9 no internet. A renumbered case
  // needs its Close and OnClick calls changed too, and those in OnBackQuilloEvent. A number not
  // listed closes nothing.
  switch (number) {
    case 0:
      ShowPopup(quilloEventMainPopup, false);
      break;
    case 1:
      ShowPopup(quilloEventLevelStartPopUp, false);
      // The popup's lessons go with it, unmarked: the no-burn one shows again next time.
      if (OnBoarding* guide = OnBoarding::Instance()) {
        for (InGameBoardingIDs step : {quilloNoBurnIntro, quilloPickALevel2Begin, QuilloReminder})
          guide->PutOffStep(step);
      }
      // SetBurningPowerUp is a switch, so it is called only while the booster is on; called
      // without the test it would turn the booster on. The lessons are put off before it, since it
      // also reports a tap to the no-burn lesson.
      if (Global::isNoBurnBoosterOnForQuillo) SetBurningPowerUp();
      // After the result's Next button the result is already closed, so in a street nothing of the
      // event would be left on the screen; the player is taken out of the event level instead.
      if (!Shown(quilloEvent_ResultScreen.Get()) && !onMap) QuilloEventLevelResultHomeButton();
      break;
    case 2:
      ShowPopup(quilloEventTicketBuyingPopUp, false);
      GuardPause();
      // Over a level the game goes on, unless another of the event's popups still waits for an answer.
      if (Shown(ExtraLifePopUp().Get()) || Shown(quilloEvent_LevelRestartPopUp.Get()) ||
          Shown(quilloEvent_ResultScreen.Get()))
        break;
      if (Screen() == StateID::InGameState) platform::Time::SetTimeScale(1);
      break;
    case 5:
      GuardPause();
      CloseExtraLifePurchasePopUp(false);
      break;
    case 3:
      // The launcher goes with the week that is over. StartQuilloEvent shows it again when the
      // gate lets the next version begin.
      ShowIcon(false);
      ShowPopup(quilloEventEndPopUp, false);
      if (!onMap) QuilloEventLevelResultHomeButton();
      if (onMap) ShowPopup(quilloEventMainPopup, false);
      break;
    case 4:
      ShowPopup(quilloEventInfoPopUp, false);
      if (!Global::QuilloEventGetStartedClicked.Get()) {
        // The mark is set before the event is opened again. The other way round, TapOnGetStart
        // would find it unset and show the explanation once more instead of the main popup.
        Global::QuilloEventGetStartedClicked.Set(true);
        TapOnGetStart();
      }
      break;
    case 6:
      ShowPopup(quilloEvent_LevelQuitPopUp, false);
      GuardPause();
      break;
    case 7:
      ShowPopup(quilloEvent_LevelRestartPopUp, false);
      GuardPause();
      break;
    case 8:
      ShowPopup(quilloEvent_NormalLevelTicketPopUp, false);
      break;
    case 9:
      ShowPopup(quilloEventNoInternetPopUp, false);
      // Without a connection the event is folded up: these five popups close and the launcher
      // hides until the master shows it again. The result, restart and quit popups are not in the
      // list and stay as they are.
      for (const auto* popup : {&quilloEventMainPopup, &quilloEventInfoPopUp, &quilloEventLevelStartPopUp,
                                &quilloEventTicketBuyingPopUp, &quilloEventEndPopUp})
        ShowPopup(*popup, false);
      ShowIcon(false);
      break;
    default:
      break;
  }
}

// --- the view ---

namespace {

template <typename Handler>
void OnClick(platform::UiButton& button, platform::Component& owner, Handler handler) {
  // The master is looked up at the moment of the click and not captured when the view is built, so
  // a button pressed when no master is registered does nothing.
  button.onClick.Add(owner, [handler] {
    if (QuilloEventMaster* master = QuilloEventMaster::Instance()) handler(*master);
  });
}

void Close(const kit::Popup& popup, platform::Component& owner, int number) {
  // A popup built without a close button is skipped. The number is captured by value and must be
  // one of DisablePopUp's cases.
  if (popup.close)
    OnClick(*popup.close, owner, [number](QuilloEventMaster& m) { m.quilloEventUIHandler.DisablePopUp(number); });
}

// The ladder of ten: the round, a bar of likes toward the running milestone and its gems.
struct LadderView {
  platform::Ref<platform::UiLabel> next, progress, round;
  platform::Ref<platform::UiImage> bar;
  platform::Ref<platform::Node> gem;  // the next reward's gem
};

// Builds the same row for the main popup and for the result. The labels start empty and FillLadder
// writes them; the caller copies the returned references into its own fields, which keeps the two
// ladders apart. The gem's node is where a paid milestone's gems fly from.
LadderView AddLadder(platform::Node& page, glm::vec2 position) {
  LadderView v;
  platform::UiRect& box = kit::AddRect(page, "Ladder", at::kTop, position, {640, 150});
  platform::Node& n = box.node();
  platform::UiLabel& round = Text(n, "Round", "", kit::TextRole::kHeading, at::kTop, {0, 0}, {400, 44});
  v.round = RefTo(round);
  Picture(n, "LikeIcon", "CelebHeartLike", at::kLeft, {0, -12}, {64, 64});
  kit::ProgressBar bar = kit::AddProgressBar(n, "Bar", at::kLeft, {74, -14}, {330, 44});
  v.bar = RefTo(bar.fill);
  v.progress = RefTo(bar.label);
  platform::UiRect& reward = kit::AddRect(n, "NextReward", at::kRight, {0, -12}, {210, 64});
  v.gem = RefTo(kit::AddIcon(reward.node(), "Gem", kit::Icon::kGem, 40, at::kLeft, {0, 0}).node());
  platform::UiLabel& next = Text(reward.node(), "Gems", "", kit::TextRole::kBody, at::kLeft, {46, 0}, {164, 60});
  next.style.alignment = platform::UiAlign::kLeft;
  v.next = RefTo(next);
  return v;
}

void AddLauncher(platform::Node& screen, platform::Component& owner, QuilloEventUIHandler& ui) {
  // Beside the chef challenge's launcher, under the map's counters.
  kit::Button b =
      kit::AddButton(screen, "CelebrityChefButton",
                     {.kind = kit::ButtonKind::kOther, .size = {mapslots::kLauncherSize, mapslots::kLauncherSize}},
                     at::kTopRight, mapslots::kCelebrityChef);
  Picture(b.node, "Star", "CelebLauncher", at::kCenter, {0, 6}, {88, 88});
  platform::UiRect& pill =
      kit::AddRect(b.node, "TimerPill", at::kBottom, {0, -22}, {mapslots::kLauncherTimerWidth, 40});
  kit::AddImage(pill.node(), "Toast");
  ui.CityMapScreenQuilloEventTimerText =
      RefTo(Text(pill.node(), "Timer", "", kit::TextRole::kSmall, at::kCenter, {0, 0}, {136, 34}, true));
  OnClick(b.button, owner, [](QuilloEventMaster& m) { m.quilloEventUIHandler.TapOnGetStart(); });
  ui.quilloEventIcon = RefTo(b.node);
  // Built hidden: the master shows it once its checks find the event open to the player.
  b.node.SetActive(false);
}

void AddInfoPopup(platform::Scene& scene, platform::Component& owner, QuilloEventUIHandler& ui) {
  kit::Popup p = mapview::PopupOn(scene, "CelebChefInfoPopUp", "celebChef", {840, 600}, kSortOrder + 1);
  Close(p, owner, 4);
  platform::Node& page = p.content;
  Picture(page, "Star", "CelebLauncher", at::kTopLeft, {16, -8}, {120, 120});
  // The empty key marks the one row whose text depends on a number. The loop keeps a reference to
  // that row for ShowInfoPopUp. The sprite is passed on as a plain character pointer, so its
  // constant has to stay zero-terminated.
  const struct {
    const char* name;
    const char* sprite;
    const char* key;
  } rows[] = {{"Tickets", chef_view::kCelebrityChefTicket.data(), ""},  // filled as the popup opens
              {"Likes", "CelebHeartLike", "celebInfoLikes"},
              {"Book", "CelebBook", "celebInfoBook"}};
  float y = -12;
  for (const auto& r : rows) {
    platform::UiLabel& text =
        IconRow(page, r.name, r.sprite, r.key, at::kTopLeft, {150, y}, {560, 92}, kit::TextRole::kBody);
    if (*r.key == '\0') {
      text.style.alignment = platform::UiAlign::kCenter;  // as its neighbours read
      ui.infoTicketsText = RefTo(text);
    }
    // The rows start at -12, -112 and -212; at 92 high they leave a gap of 8 between them.
    y -= 100;
  }
  kit::Button go = mapview::Go(page, "GetStarted", "chefGetStarted", at::kBottom, {0, 14});
  // The same number as the close button, so either way out marks the explanation as seen and goes
  // on to the main popup.
  OnClick(go.button, owner, [](QuilloEventMaster& m) { m.quilloEventUIHandler.DisablePopUp(4); });
  ui.quilloEventInfoPopUp = RefTo(p.node);
}

void AddMainPopup(platform::Scene& scene, platform::Component& owner, QuilloEventUIHandler& ui) {
  kit::Popup p = mapview::PopupOn(scene, "CelebChefMainPopup", "celebChef", {840, 600}, kSortOrder);
  Close(p, owner, 0);
  platform::Node& page = p.content;
  // The marquee: the star chef, the edition's number and what is left of it. The number counts the
  // event's weeks from its first, so it is not the calendar's week and says so.
  platform::UiImage& banner = Picture(page, "Banner", "CelebBanner", at::kTop, {40, 4}, {600, 116});
  platform::Node& marquee = banner.node();
  Picture(page, "Chef", "CelebLauncher", at::kTopLeft, {6, 6}, {124, 124});
  platform::UiRect& week = kit::AddRect(marquee, "Week", at::kLeft, {70, 0}, {230, 48});
  Text(week.node(), "Heading", "celebEdition", kit::TextRole::kHeading, at::kLeft, {0, 0}, {150, 46}, true)
      .style.alignment = platform::UiAlign::kRight;
  ui.quilloRunningVersionInfo =
      RefTo(Text(week.node(), "Number", "", kit::TextRole::kHeading, at::kLeft, {158, 0}, {72, 46}, true));
  platform::UiRect& clock = kit::AddRect(marquee, "Clock", at::kRight, {-60, 0}, {230, 48});
  kit::AddIcon(clock.node(), "Icon", kit::Icon::kClock, 40, at::kLeft, {0, 0});
  ui.quilloEventMainTimerText =
      RefTo(Text(clock.node(), "Timer", "", kit::TextRole::kHeading, at::kLeft, {48, 0}, {180, 46}, true));
  LadderView ladder = AddLadder(page, {0, -150});
  ui.quilloEventNextRewardGemsText = ladder.next;
  ui.quilloEventNextRewardInText = ladder.progress;
  ui.quilloEventRoundInfoText = ladder.round;
  ui.quilloEventLikesProgressBarImage = ladder.bar;
  // On the map a milestone's gems start from this ladder's gem; the result popup keeps a starting
  // point of its own.
  ui.mapGemParticleStartPoint = ladder.gem;
  ui.quilloEventMainTotalTicketsCountText =
      RefTo(TicketCount(page, at::kBottomLeft, {30, 26}, chef_view::kCelebrityChefTicket));
  kit::Button book = kit::AddButton(page, "Book", {.kind = kit::ButtonKind::kOther, .text = " ", .size = {120, 90}},
                                    at::kBottom, {-70, 18});
  Picture(book.node, "Icon", "CelebBook", at::kCenter, {0, 2}, {70, 70});
  // The start date and the server's time are read at the click, not while the popup is built, so
  // the book opens by the dates known at that moment.
  OnClick(book.button, owner,
          [](QuilloEventMaster& m) { m.cookBook.ShowCookBook(EventStart(), SessionHandler::CurrentTimeFromServer()); });
  kit::Button info = kit::AddButton(page, "Info", {.kind = kit::ButtonKind::kOther, .text = "?", .size = {100, 90}},
                                    at::kBottom, {70, 18});
  OnClick(info.button, owner, [](QuilloEventMaster& m) { m.quilloEventUIHandler.TapOnQuilloInfoButton(); });
  kit::Button play =
      mapview::Go(page, "Play", "chefPlay", at::kBottomRight, {-24, 20}, kit::ButtonKind::kGo, {200, 88});
  OnClick(play.button, owner, [](QuilloEventMaster& m) { m.quilloEventUIHandler.TapOnGOTOLevelSelectionButton(); });
  ui.quilloEventMainPopup = RefTo(p.node);
}

void AddLevelStartPopup(platform::Scene& scene, platform::Component& owner, QuilloEventUIHandler& ui) {
  kit::Popup p = mapview::PopupOn(scene, "CelebChefLevelStartPopUp", "chefChooseMode", {860, 560}, kSortOrder + 1);
  Close(p, owner, 1);
  platform::Node& page = p.content;
  ui.levelStartChef = RefTo(Picture(page, "Chef", "CelebLauncher", at::kBottom, {70, 10}, {90, 90}).node());
  const char* pictures[] = {"CelebRecipeCroissant", "CelebRecipeTart", "CelebRecipeCake"};
  for (int k = 0; k < 3; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // The three cards are centred at -250, 0 and 250; at 220 wide they leave gaps of 30.
    const float x = -250.f + 250.f * static_cast<float>(k);
    platform::UiRect& card = kit::AddRect(page, "Level" + std::to_string(k + 1), at::kCenter, {x, 40}, {220, 250});
    kit::AddImage(card.node(), "Card");
    // The label is built with an empty key and its text is set directly, because the multiplier is
    // worked out from the index and is not a localized phrase.
    Text(card.node(), "Mode", "", kit::TextRole::kHeading, at::kTop, {0, -8}, {190, 44}).text = Multiplier(k);
    Picture(card.node(), "Dish", pictures[k], at::kCenter, {0, 18}, {96, 96});
    kit::Button play = kit::AddButton(
        card.node(), "Play", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {184, 64}}, at::kBottom, {0, 14});
    Picture(play.node, "Ticket", chef_view::kCelebrityChefTicket, at::kLeft, {18, 2}, {44, 44});
    ui.levelTicketTexts[i] =
        RefTo(Text(play.node, "Cost", "", kit::TextRole::kButton, at::kRight, {-18, 2}, {96, 44}, true));
    platform::UiImage& lock = Picture(card.node(), "Lock", "CelebLock", at::kCenter, {0, 18}, {110, 110});
    // The lock lies on the same spot as the dish and covers it. TapOnGOTOLevelSelectionButton
    // decides at each opening whether it shows and what colour the button beside it takes.
    ui.levelLocks[i] = RefTo(lock.node());
    ui.levelButtons[i] = RefTo(play.node);
    OnClick(play.button, owner, [k](QuilloEventMaster& m) {
      if (k == 0) m.quilloEventUIHandler.PlayOneX_Button();
      if (k == 1) m.quilloEventUIHandler.PlayTwoX_Button();
      if (k == 2) m.quilloEventUIHandler.PlayThreeX_Button();
    });
  }
  platform::UiRect& hint = kit::AddRect(page, "ButtonPopUp", at::kTop, {0, -4}, {600, 56});
  kit::AddImage(hint.node(), "Toast");
  ui.InfoTextForQuillo =
      RefTo(Text(hint.node(), "Text", "", kit::TextRole::kSmall, at::kCenter, {0, 0}, {580, 50}, true));
  ui.ButtonPopUp = RefTo(hint.node());
  // Stays hidden until a locked level is tapped; Play shows it and the master's ClosePopUp hides
  // it again.
  hint.node().SetActive(false);
  chef_view::NoBurnView noBurn = chef_view::AddNoBurn(page);
  ui.noBurnCostText = RefTo(noBurn.cost);
  ui.quilloEventLevelStartPopUpNoBurnPowerUpOffPanel = RefTo(noBurn.off);
  OnClick(noBurn.button.button, owner, [](QuilloEventMaster& m) { m.quilloEventUIHandler.SetBurningPowerUp(); });
  ui.quilloEventLevelStartTotalTicketsCountText =
      RefTo(TicketCount(page, at::kBottomRight, {-30, 26}, chef_view::kCelebrityChefTicket));
  ui.quilloEventLevelStartPopUp = RefTo(p.node);
}

void AddTicketShop(platform::Scene& scene, platform::Component& owner, QuilloEventUIHandler& ui) {
  kit::Popup p = mapview::PopupOn(scene, "CelebChefTicketShop", "chefTickets", {820, 480}, kSortOrder + 3);
  Close(p, owner, 2);
  platform::Node& page = p.content;
  for (int k = 0; k < 3; ++k) {
    const auto i = static_cast<std::size_t>(k);
    const float x = -250.f + 250.f * static_cast<float>(k);
    platform::UiRect& card = kit::AddRect(page, "Pack" + std::to_string(k + 1), at::kCenter, {x, 20}, {220, 280});
    kit::AddImage(card.node(), "Card");
    // Pack k shows k + 1 tickets spread evenly around the card's middle. For the third card (k =
    // 2) they stand at x -48, 0 and 48 and y -20, -26 and -32; for the first, a single one stands
    // at 0.
    for (int t = 0; t <= k; ++t)
      Picture(card.node(), "Ticket" + std::to_string(t + 1), chef_view::kCelebrityChefTicket, at::kTop,
              {-24.f * static_cast<float>(k) + 48.f * static_cast<float>(t), -20.f - 6.f * static_cast<float>(t)},
              {72, 72});
    ui.quilloEventTicketBuyingTicketsCount[i] =
        RefTo(Text(card.node(), "Count", "", kit::TextRole::kBody, at::kCenter, {0, -10}, {200, 48}));
    kit::Button buy = kit::AddButton(card.node(), "Buy", {.kind = kit::ButtonKind::kGo, .text = " ", .size = {184, 64}},
                                     at::kBottom, {0, 14});
    kit::AddIcon(buy.node, "Gem", kit::Icon::kGem, 40, at::kLeft, {18, 2});
    ui.quilloEventTicketBuyingCosts[i] =
        RefTo(Text(buy.node, "Cost", "", kit::TextRole::kButton, at::kRight, {-18, 2}, {96, 44}, true));
    // The purchase counts packs from 1, so the card's index goes up by one: the first card buys
    // pack 1.
    OnClick(buy.button, owner,
            [k](QuilloEventMaster& m) { m.quilloEventUIHandler.GiveTicketAccToTicketPackByGem(k + 1); });
    ui.collectionStartPos[i] = RefTo(buy.node);
  }
  platform::UiLabel& total = chef_view::ShopTicketCount(page, at::kBottom, {0, 14}, chef_view::kCelebrityChefTicket);
  ui.ticketShopTotal = RefTo(total);
  // The flight ends at the row that holds the count, not at the label itself. The parent is used
  // without a test, so the label has to remain a child of that row.
  ui.collectionEndPos = RefTo(*total.node().Parent());
  ui.quilloEventTicketBuyingPopUp = RefTo(p.node);
}

void AddEndPopup(platform::Scene& scene, platform::Component& owner, QuilloEventUIHandler& ui) {
  chef_view::EndView v = chef_view::AddEndPopup(scene, "CelebChefEndPopUp", "celebWeekOver", "CelebLauncher",
                                                "CelebHeartLike", kSortOrder + 2);
  Close(v.popup, owner, 3);
  ui.quilloEventEndPopUpLikeText = RefTo(v.likes);
  ui.quilloEventEndPopUpGemText = RefTo(v.gems);
  // The OK button and the close button share case 3, so either one hides the launcher and, in a
  // street, leaves the event level.
  OnClick(v.ok.button, owner, [](QuilloEventMaster& m) { m.quilloEventUIHandler.DisablePopUp(3); });
  ui.quilloEventEndPopUp = RefTo(v.popup.node);
}

void AddNoInternetPopup(platform::Scene& scene, platform::Component& owner, QuilloEventUIHandler& ui) {
  kit::Popup p =
      chef_view::AddNoInternetPopup(scene, "CelebChefNoInternetPopUp", "celebChef", "celebNoInternet", kSortOrder + 4);
  // Closing this popup does more than hide it: case 9 also closes the event's popups that may lie
  // under it.
  Close(p, owner, 9);
  ui.quilloEventNoInternetPopUp = RefTo(p.node);
}

void AddRecipeBook(platform::Scene& scene, platform::Component& owner, CookBookHandler& book) {
  kit::Popup p = mapview::PopupOn(scene, "CelebChefRecipeBook", "celebRecipeBook", {900, 620}, kSortOrder + 2);
  // The book is closed through its own handler and not by a DisablePopUp number, and the back key
  // does the same.
  if (p.close) OnClick(*p.close, owner, [](QuilloEventMaster& m) { m.cookBook.OnDisableCookbook(); });
  platform::Node& page = p.content;
  Picture(page, "Paper", "CelebBookPage", at::kCenter, {0, -6}, {820, 470});
  for (int k = 0; k < 3; ++k) {
    const float x = -200.f + 200.f * static_cast<float>(k);
    kit::Button tab =
        kit::AddButton(page, "Tab" + std::to_string(k + 1),
                       {.kind = kit::ButtonKind::kOther, .text = " ", .size = {180, 60}}, at::kTop, {x, 2});
    // The names are read by tab index, so the recipe list must hold at least three entries.
    platform::UiLabel& name = Text(tab.node, "Name", RecipeBookRecipes()[static_cast<std::size_t>(k)].RecipeName,
                                   kit::TextRole::kSmall, at::kCenter, {0, 0}, {166, 50}, true);
    (void)name;
    platform::UiImage& selected = Picture(tab.node, "Selected", "CelebTabSelected", at::kBottom, {0, -6}, {150, 12});
    // The empty entry keeps this list as long as DisabledButton, so that one index means the same
    // tab in both. Both lists are appended to, so building the book twice for the same handler
    // would leave six entries where there are three tabs.
    book.EnabledButton.push_back({});
    book.DisabledButton.push_back(RefTo(selected.node()));
    OnClick(tab.button, owner, [k](QuilloEventMaster& m) { m.cookBook.selectRecipe(k); });
  }
  // The left leaf: the dish and a line about it; the right one: its name and the recipe.
  book.ItemImage = RefTo(Picture(page, "Picture", "CelebRecipeCroissant", at::kCenter, {-205, 60}, {200, 200}));
  book.ItemDiscription = RefTo(Text(page, "About", "", kit::TextRole::kSmall, at::kCenter, {-205, -120}, {330, 90}));
  book.Title = RefTo(Text(page, "Title", "", kit::TextRole::kHeading, at::kCenter, {190, 118}, {320, 52}));
  platform::UiLabel& text = Text(page, "RecipeText", "", kit::TextRole::kBody, at::kCenter, {205, -44}, {350, 250});
  text.style.alignment = platform::UiAlign::kLeft;
  book.RecipeText = RefTo(text);
  book.ShowPageNumber = RefTo(Text(page, "Page", "", kit::TextRole::kSmall, at::kBottom, {0, 24}, {240, 40}));
  kit::Button previous = kit::AddButton(
      page, "Previous", {.kind = kit::ButtonKind::kOther, .text = "<", .size = {80, 70}}, at::kBottomLeft, {30, 14});
  OnClick(previous.button, owner, [](QuilloEventMaster& m) { m.cookBook.PreviousButonEnable(); });
  kit::Button next = kit::AddButton(page, "Next", {.kind = kit::ButtonKind::kOther, .text = ">", .size = {80, 70}},
                                    at::kBottomRight, {-30, 14});
  OnClick(next.button, owner, [](QuilloEventMaster& m) { m.cookBook.NextButtonEnable(); });
  book.PreviousButton = RefTo(previous.node);
  book.NextButton = RefTo(next.node);
  book._goCookbookPopup = RefTo(p.node);
}

// Given to the shared booster widgets as a function, so they can ask for the current scene's
// boosters when needed. The answer is null while no master is registered, and the pointer belongs
// to that master, so it must not be kept beyond its life.
ChefEventBoosters* LiveBoosters() {
  QuilloEventMaster* master = QuilloEventMaster::Instance();
  return master ? &master->quilloEventUIHandler.boosters : nullptr;
}

void AddHud(platform::Scene& scene, platform::Component& owner, QuilloEventUIHandler& ui) {
  chef_view::HudView v = chef_view::AddHud(scene, "Canvas_Quillo_SuperChef", "CelebChefHUD", "CelebHeartLike",
                                           chef_view::kCelebrityChefTicket);
  chef_view::AddPastryButton(v, "Quillo_TastryPastryPurchasePopUp", chef_view::kCelebrityChefTicket, owner, ui.boosters,
                             &LiveBoosters);
  ui.inGame_LifeCount = RefTo(v.lives);
  ui.inGame_Likes = RefTo(v.likes);
  ui.inGame_Tickets = RefTo(v.tickets);
  ui.inGameHud = RefTo(v.canvas.node());
  // The HUD is built in street scenes for ordinary levels too, but is shown only when the mode at
  // building time is the celebrity chef's.
  v.canvas.node().SetActive(PlayMode::Current().Is(PlayModeKind::kCelebrityChef));
}

void AddResultPopup(platform::Scene& scene, platform::Component& owner, QuilloEventUIHandler& ui) {
  kit::Popup p = mapview::PopupOn(scene, "CelebChefResultScreen", "celebChef", {840, 680}, kSortOrder, false);
  platform::Node& page = p.content;
  Picture(page, "Chef", "CelebLauncher", at::kTopLeft, {16, -6}, {120, 120});
  ui.quilloEvent_LevelCleared =
      RefTo(Text(page, "Cleared", "chefLevelCleared", kit::TextRole::kHeading, at::kTop, {0, -6}, {520, 48}).node());
  ui.quilloEvent_LevelFailed =
      // The lost level's heading is long; it stands a little right, clear of the chef's picture.
      RefTo(Text(page, "Failed", "chefLevelFailed", kit::TextRole::kHeading, at::kTop, {24, -6}, {520, 48}).node());
  // Shared by the plain rows of the result, which step down by 44 from -60 to -192. The ladder
  // then starts at -244 and the coins follow at -384, so a row added in between has to move both.
  auto line = [&](const char* name, const char* key, float y) -> platform::UiLabel& {
    return chef_view::ResultLine(page, name, key, y, 540);
  };
  ui.quilloEvent_CustomersServedText = RefTo(line("Served", "celebServed", -60));
  ui.quilloEvent_LikesCollectedText = RefTo(line("Likes", "chefLikes", -104));
  ui.quilloEvent_BonusValueText = RefTo(line("Bonus", "chefBonus", -148));
  // Looks up the Bonus row by name and uses it without a test, so that row must be built first and
  // keep its name.
  ui.quilloEvent_BonusXText =
      RefTo(Text(*page.FindDeep("Bonus"), "Times", "", kit::TextRole::kCounter, at::kCenter, {70, 0}, {80, 42}));
  ui.quilloEvent_TotalLikesCollectedText = RefTo(line("Total", "chefTotal", -192));
  LadderView ladder = AddLadder(page, {0, -244});
  platform::UiLabel& coins = line("Coins", "resultEarnings", -384);
  kit::AddIcon(*coins.node().Parent(), "Icon", kit::Icon::kCoin, 40, at::kRight, {-172, 0});
  ui.quilloEvent_CoinsEarnedText = RefTo(coins);
  // These are the fields UpdateUI1 fills, separate from the main popup's, because both popups
  // exist in a street scene.
  ui.quilloEvent_NextGemRewardText = ladder.next;
  ui.quilloEvent_TotalLikesCollectedMilestone = ladder.progress;
  ui.resultRoundText = ladder.round;
  ui.quilloEvent_LevelResultFillImg = ladder.bar;
  ui.gemParticleStartPoint = ladder.gem;
  // The wallet's gems between the two buttons: where a milestone's gems land.
  GemCountView gems = WalletGemCount(page, at::kBottom, {0, 40});
  // The count is refreshed when the result opens and when a milestone is paid; the row around it
  // is where the gems land.
  ui.resultGemCount = RefTo(gems.count);
  ui.gemParticleEndPoint = RefTo(gems.row);
  kit::Button home = mapview::Go(page, "Home", "chefHome", at::kBottomLeft, {40, 16}, kit::ButtonKind::kOther);
  OnClick(home.button, owner, [](QuilloEventMaster& m) { m.quilloEventUIHandler.QuilloEventLevelResultHomeButton(); });
  kit::Button next = mapview::Go(page, "Next", "chefNext", at::kBottomRight, {-40, 16});
  OnClick(next.button, owner, [](QuilloEventMaster& m) { m.quilloEventUIHandler.QuilloEventLevelResultNextButton(); });
  ui.quilloEvent_ResultScreen = RefTo(p.node);
}

void AddPausePopups(platform::Scene& scene, platform::Component& owner, QuilloEventUIHandler& ui) {
  chef_view::PauseView v = chef_view::AddPausePopups(scene, "CelebChefLevelRestartPopUp", "CelebChefLevelQuitPopUp",
                                                     kSortOrder, chef_view::kCelebrityChefTicket);
  Close(v.restart, owner, 7);
  ui.quilloEvent_LevelRestartPopUp_TicketCount = RefTo(v.count);
  ui.quilloEvent_LevelRestartPopUp_Mode = RefTo(v.mode);
  ui.quilloEvent_LevelRestartPopUp_Cost = RefTo(v.cost);
  OnClick(v.again.button, owner, [](QuilloEventMaster& m) { m.quilloEventUIHandler.LevelRestartWithMode(); });
  ui.quilloEvent_LevelRestartPopUp = RefTo(v.restart.node);
  Close(v.quit, owner, 6);
  // Staying is the same as closing the popup, case 6, while leaving goes through GoingToMainMenu.
  OnClick(v.stay.button, owner, [](QuilloEventMaster& m) { m.quilloEventUIHandler.DisablePopUp(6); });
  OnClick(v.leave.button, owner, [](QuilloEventMaster& m) { m.quilloEventUIHandler.GoingToMainMenu(); });
  ui.quilloEvent_LevelQuitPopUp = RefTo(v.quit.node);
}

void AddTicketsEarnedPopup(platform::Scene& scene, platform::Component& owner, QuilloEventUIHandler& ui) {
  chef_view::TicketsEarnedView v =
      chef_view::AddTicketsEarnedPopup(scene, "CelebChefNormalLevelTicketPopUp", "celebChef", "celebTicketsEarned",
                                       kSortOrder + 5, chef_view::kCelebrityChefTicket);
  Close(v.popup, owner, 8);
  // The OK button and the close button both use case 8, which hides the popup and changes no
  // tickets: they were added before it opened.
  OnClick(v.ok.button, owner, [](QuilloEventMaster& m) { m.quilloEventUIHandler.DisablePopUp(8); });
  ui.quilloEvent_NormalLevelTicketPopUp_TicketCount = RefTo(v.count);
  ui.quilloEvent_NormalLevelTicketPopUp = RefTo(v.popup.node);
}

}  // namespace

// Builds the event's view for one scene and fills the master's references. With a city map screen
// it adds the launcher; without one the scene is taken as a street and gets the HUD, result,
// pause, tickets-earned and extra-life popups. Fields of the other kind stay empty, so code that
// uses them has to allow for that.
void BuildCelebrityChefScreens(platform::Scene& scene, QuilloEventMaster& master, platform::Node* cityMapScreen) {
  QuilloEventUIHandler& ui = master.quilloEventUIHandler;
  ui.master = &master;
  if (cityMapScreen) AddLauncher(*cityMapScreen, master, ui);
  if (!cityMapScreen) {
    AddHud(scene, master, ui);
    AddResultPopup(scene, master, ui);
    AddPausePopups(scene, master, ui);
    AddTicketsEarnedPopup(scene, master, ui);
    Close(chef_view::AddExtraLifePopup(scene, "CelebChefExtraLifePurchasePopUp", "chefExtraLife", kSortOrder + 2,
                                       "CelebHeartLike", chef_view::kCelebrityChefTicket, master, ui.boosters,
                                       &LiveBoosters),
          master, 5);
    chef_view::AddBlastPool(scene, "CelebChefBlasts", master.quilloEventparticlehandler);
    // Copied after AddHud, which is given ui.boosters for its pastry button; taken earlier the
    // reference would still be empty.
    master.quilloEventparticlehandler.buttonWidget = ui.boosters.pastryButton;
  }
  // Built in both kinds of scene, because a street needs them as well: the result's Next opens the
  // level-start popup, a payment may open the shop, and the week may end there. The master's
  // cookBook is passed separately, as it is not part of the handler.
  AddInfoPopup(scene, master, ui);
  AddMainPopup(scene, master, ui);
  AddLevelStartPopup(scene, master, ui);
  AddTicketShop(scene, master, ui);
  AddEndPopup(scene, master, ui);
  AddRecipeBook(scene, master, master.cookBook);
  AddNoInternetPopup(scene, master, ui);
}

}  // namespace kalvette
