/*
 * Runs two timed offers in turn: a starter pack and, once that has ended or is switched off, a
 * periodic offer tied to the first Thursday of a month. CheckOfferPackTriggerCondition decides
 * which one opens and writes OfferTriggerTime, the one date both countdowns use. Tick then updates
 * the time left each second and closes the offer at zero. IsStarterPackTimerEnded selects the
 * popup, so opening, ticking and closing must all read it the same way.
 */
#include "offers/pitch_system.h"

#include "analytics/analytics_manager.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "offers/daily_reward_system.h"
#include "offers/offer_popup_parts.h"
#include "platform/world.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "startup/session_handler.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/game_clock.h"
#include "state/remote_switches.h"
#include "state/stored_offers.h"
#include "state/stored_session.h"
#include "store/iap_menu_ui_elements.h"
#include "title/main_menu_state.h"

namespace kalvette {

namespace {

using Self = PitchSystem;
namespace pending = save::pending;

using offers::ServerClock;

bool Online() { return MenuSystem::CheckInternetConnection(); }

void SetLabel(const platform::Ref<platform::UiLabel>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

Self* Self::instance() { return platform::Instance<Self>::Get(); }

void Self::Awake() {
  if (!instance()) platform::Instance<Self>::Set(this);
}

void Self::OnDestroy() {
  if (instance() == this) platform::Instance<Self>::Set(nullptr);
}

bool Self::SwitchOn() { return Global::isStarterPackSwitchOn || Global::isOfferEnableFromServer; }

bool Self::PopupShown() const { return Shown(starterPack) || Shown(offerPopup); }

// Reached from player level 3 on.
bool Self::IsTriggerConditionReached() { return PlayerExperience::PL() > 2; }

bool Self::IsChallengeEnabled() {
  for (bool on : Global::isChallengeEnabled) {
    if (on) return true;
  }
  return false;
}

// Takes at most six steps from the 1st, so the result lies between the 1st and the 7th. If the
// month begins on a Monday, the day is the 4th, written unpadded with the time 2:0:0 PM for
// ConvertDate to read back.
std::string Self::FirstThursdayTrigger(platform::DateTime now) {
  platform::DateTime day = platform::DateTime::Utc(now.Year(), now.Month(), 1);
  while (day.DayOfWeek() != platform::DayOfWeek::kThursday) day = day.AddDays(1);
  return std::to_string(day.Month()) + "/" + std::to_string(day.Day()) + "/" + std::to_string(day.Year()) + " 2:0:0 PM";
}

void Self::CheckOfferPackTriggerCondition() {
  // An offer that is already open only gets its button back; its countdown is resumed through
  // StartPitchTimer.
  if (IsOfferAvailable()) {
    if (SwitchOn()) SetShownWithParent(citySelectionOfferButton, true);
    return;
  }
  if (!IsTriggerConditionReached()) return;
  if (IsStarterPackTimerEnded() || !Global::isStarterPackSwitchOn) {
    // The periodic offer needs an earlier starter pack date to measure from, and a connection with
    // a known server time.
    if (StarterPackStartTime.Get().empty() || !Global::isOfferEnableFromServer || !Online() ||
        Global::ServerTime.Get().empty())
      return;
    const platform::DateTime now = ServerClock();
    if ((now - Global::ConvertDate(StarterPackStartTime.Get())).TotalDays() < kPeriodicAfterDays) return;
    // The first Thursday is never later than the 7th, so later days can be dropped at once.
    if (now.Day() > 7) return;
    Global::OfferTriggerTime.Set(FirstThursdayTrigger(now));
    // Negative before 2 PM on that Thursday, and 4 or more once the window has passed. With
    // Thursday on the 2nd the offer can open until 2 PM on the 6th; with Thursday on the 6th, the
    // day test above closes it after the 7th.
    const double since = (now - Global::ConvertDate(Global::OfferTriggerTime.Get())).TotalDays();
    if (since < 0 || since >= 4) return;
    if (MainMenuState* title = MainMenuState::instance()) title->DisplayTextPopUp(false, "", false, 0);
    IsOfferAvailableKey.Set(true);
    SetShownWithParent(citySelectionOfferButton, true);
    SetShownWithParent(offerPopup, true);
    SetShown(CityMapCanvas, false);
    SetLabel(offerButtonNotificationText, "4");
  } else {
    IsOfferAvailableKey.Set(true);
    SetShownWithParent(citySelectionOfferButton, true);
    // The starter popup opens by itself only once; later calls stop at the button.
    if (pending::IsStarterPackShown.Get()) return;
    // A trigger time that is already stored is kept, so the countdown doesn't start over. The copy
    // in StarterPackStartTime outlives the offer, since Tick empties only the trigger time, and
    // the wait for the periodic offer is counted from it.
    if (Global::OfferTriggerTime.Get().empty()) Global::OfferTriggerTime.Set(Global::DateText(Global::GameNow()));
    StarterPackStartTime.Set(Global::OfferTriggerTime.Get());
    pending::IsStarterPackTimerStarted.Set(true);
    pending::IsStarterPackShown.Set(true);
    SetShownWithParent(starterPack, true);
    SetShown(CityMapCanvas, false);
    SetLabel(offerButtonNotificationText, "2");
  }
  StartCountdown();
}

void Self::StartCountdown() {
  isTimerRunning = true;
  isOfferTimerEnded = false;
  if (citySelectionOfferButton && Global::canShowPitchingSystem.Get() && IsOfferAvailable() && SwitchOn())
    SetShownWithParent(citySelectionOfferButton, true);
  Tick();
}

// Resumes a countdown from stored dates. With no starter date it takes both a trigger time and an
// active switch.
void Self::StartPitchTimer() {
  if (StarterPackStartTime.Get().empty() && (Global::OfferTriggerTime.Get().empty() || !SwitchOn())) return;
  StartCountdown();
}

void Self::Update() {
  if (isTimerRunning && nextTickAt_ >= 0 && platform::Time::time() >= nextTickAt_) Tick();
}

void Self::Tick() {
  // Set before the returns below, so a tick that can't finish is repeated a second later.
  nextTickAt_ = platform::Time::time() + 1;
  if (!isTimerRunning || Global::OfferTriggerTime.Get().empty()) return;
  const bool ended = IsStarterPackTimerEnded();
  // The starter pack is measured on the game's clock, as its trigger time was. The periodic offer
  // uses the server's clock while there is a connection.
  const platform::DateTime now = ended && Online() ? ServerClock() : Global::GameNow();
  const platform::TimeSpan left =
      platform::TimeSpan::FromHours(kPitchHours) - (now - Global::ConvertDate(Global::OfferTriggerTime.Get()));
  const std::string text =
      std::to_string(left.Days()) + "d:" + std::to_string(left.Hours()) + "h:" + std::to_string(left.Minutes()) + "m";
  SetLabel(Shown(starterPack) ? starterPackTimerText : pitchPopupTimerText, text);
  if (left.Days() > 0 || left.Hours() > 0 || left.Minutes() > 0 || left.Seconds() > 0) return;
  DailyRewardSystem* calendar = DailyRewardSystem::instance();
  // Puts the whole ending off while the daily reward popup is open; the next tick tries again.
  if (calendar && calendar->PopupShown()) return;
  // ended was read at the top, before the flag is set further down, so the popup that is hidden
  // belongs to the offer that ran out.
  SetShownWithParent(ended ? offerPopup : starterPack, false);
  SetShown(CityMapCanvas, true);
  isOfferTimerEnded = true;
  isTimerRunning = false;
  Global::OfferTriggerTime.Set("");
  if (!IsChallengeEnabled() && (!ended || IsOfferAvailable()) && SwitchOn()) {
    if (MainMenuState* title = MainMenuState::instance()) {
      title->DisplayTextPopUp(
          true, Localization::Get("limitedOfferExpired") + "\n" + Localization::Get("whenNextOfferAvailable"), true, 2);
    }
    IsOfferAvailableKey.Set(false);
    pending::IsStarterPackTimerEnded.Set(true);
  }
  SetShownWithParent(citySelectionOfferButton, false);
  HideOfferLabels();
}

// The store's marks of the pitch go with it: the tabs' offer-end notes and the packs' extra amounts.
void Self::HideOfferLabels() {
  IAPMenuUIElements* store = IAPMenuUIElements::instance();
  if (!store) return;
  for (const platform::Ref<platform::Node>* label :
       {&store->coinTabOfferEnds, &store->gemTabOfferEnds, &store->starterPackExtraCoinLabel,
        &store->starterPackExtraGemLabel})
    SetShown(*label, false);
  // Touches at most two labels per list and copes with shorter ones.
  for (auto* list : {&store->offerPackExtraCoinLabel, &store->offerPackExtraGemLabel})
    for (std::size_t i = 0; i < list->size() && i < 2; ++i) SetShown((*list)[i], false);
}

void Self::EnableOfferPopup() {
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  const bool ended = IsStarterPackTimerEnded();
  // Starts the countdown before the popup appears if nothing is ticking yet.
  if (!isTimerRunning) {
    isTimerRunning = true;
    isOfferTimerEnded = false;
    Tick();
  }
  SetLabel(offerButtonNotificationText, ended ? "4" : "2");
  SetShownWithParent(ended ? offerPopup : starterPack, true);
  SetShown(CityMapCanvas, false);
}

void Self::CloseOfferPopup() {
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetShownWithParent(IsStarterPackTimerEnded() ? offerPopup : starterPack, false);
  SetShown(CityMapCanvas, true);
  if (CitySelectionState* map = CitySelectionState::instance()) {
    map->CheckChallengeTrigger();
    map->settingChallengeUI();
  }
  // The shared analytics fields are filled before the event and the pitch fields reset to "null"
  // after it, so they don't leak into later events. dismissType keeps its value.
  Global::dismissType = "close_button";
  Global::pitchID = "City Select";
  Global::pitchResult = "Cancelled";
  Global::offerID = "double";
  Global::skuOfProduct = "null";
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::pitch_action_taken);
  Global::offerID = "null";
  Global::pitchResult = "null";
  Global::pitchID = "null";
}

}  // namespace kalvette
