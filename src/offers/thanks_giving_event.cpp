/*
 * Shows the Thanksgiving and Cyber Monday offers: automatic popups, entry buttons, prices,
 * purchases and the cool-down. Start begins one-second loops that repeat the holiday checks, and
 * those checks reach the screen through the hooks set in Awake. Opening a popup stores the active
 * offer ID, from which PackOfActiveOffer derives the pack for labels and purchases. The two offers
 * share a backdrop and the menu HUD's offer marks, so each method that closes something first
 * checks what else still needs the backdrop.
 */
#include "offers/thanks_giving_event.h"

#include <limits>
#include <string>

#include "offers/christmas_offer.h"
#include "offers/offer_labels.h"
#include "offers/offer_popup_parts.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "shell/text_presentation.h"
#include "shell/ui_localize.h"
#include "startup/session_handler.h"
#include "state/analytics_context.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/stored_events.h"
#include "state/stored_offers.h"
#include "store/holiday_bonus.h"
#include "store/iap_menu_ui_elements.h"
#include "store/in_app_purchase_script.h"
#include "store/purchase_catalogue.h"
#include "title/main_menu_state.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

using Self = ThanksGivingEvent;
using Payer = InAppPurchaseScript::TypeOfPayer;

// The last of the seven coin slots; its gem price is therefore in slot 13.
constexpr int kCyberMondayPack = 6;

void ShowAll(const std::vector<platform::Ref<platform::Node>>& nodes, bool shown) {
  for (const auto& n : nodes) SetShown(n, shown);
}

// The store's price texts: coins 0..6, then gems 7..13.
using offers::StorePrice;

// The labels belong to the store screen, which may not exist in this scene; then there is nothing
// to hide.
void HideStoreExtraLabels() {
  IAPMenuUIElements* store = IAPMenuUIElements::instance();
  if (!store) return;
  for (const auto& label : store->coinPackExtraLabel) SetShown(label, false);
  for (const auto& label : store->gemPackExtraLabel) SetShown(label, false);
}

// Automatic wins over shortage when both hold, and a plain tap on the offer is what remains.
const char* PitchOf(bool automatic, bool shortage) {
  return automatic ? "Auto Popup Pitch" : shortage ? "Not Enough Currency Pitch" : "Special Offer Cta";
}

// One pack number indexes both the coin and the gem catalogue. Each amount goes to two labels, so
// the pair cannot show different numbers.
void FillValues(const platform::Ref<platform::UiLabel>& coins, const platform::Ref<platform::UiLabel>& coinsExtra,
                const platform::Ref<platform::UiLabel>& gems, const platform::Ref<platform::UiLabel>& gemsExtra,
                int pack) {
  const std::string c = GroupedNumber(PurchaseCatalogue::Coin(pack).coins);
  const std::string g = GroupedNumber(PurchaseCatalogue::Gem(pack).gems);
  offers::SetLabel(coins, c);
  offers::SetLabel(coinsExtra, c);
  offers::SetLabel(gems, g);
  offers::SetLabel(gemsExtra, g);
}

}  // namespace

// May be null, which is why each hook below tests it before use.
Self* Self::InScene() { return platform::Instance<Self>::Get(); }

void Self::Awake() {
  // Keeps a component that is already registered instead of replacing it. The hooks then go to
  // that one, not necessarily to this object.
  if (!platform::Instance<Self>::Get()) platform::Instance<Self>::Set(this);
  // The hooks find the component of whichever scene runs, so a later scene's needs no new ones.
  holiday::SetScreens({[] {
                         if (Self* self = InScene()) self->CloseThanksGiving();
                       },
                       [] {
                         if (Self* self = InScene()) self->CloseCyberMonday();
                       },
                       [](const char* key) {
                         if (Self* self = InScene()) self->ShowEventOver(key);
                       },
                       [] {
                         if (Self* self = InScene()) self->ThanksGivingConverted();
                       },
                       [] {
                         if (Self* self = InScene()) self->ThanksGivingSpent();
                       },
                       [] {
                         if (Self* self = InScene()) self->SetThanksGivingOfferButton();
                       }});
}

void Self::Start() {
  if (holiday::IsTriggerConditionReachedForThanksGivingEvent()) {
    SetThanksGivingOfferButton();
    StartRoutine(WatchThanksGiving());
  }
  if (holiday::IsTriggerConditionReachedForCyberMondayEvent()) StartRoutine(WatchCyberMonday());
  // The flag and the start time are stored values, so a cool-down begun earlier continues here
  // instead of starting afresh.
  if (Global::IsThanksGivingOfferCooldownPeriodOn.Get()) StartCoolDown();
}

platform::Routine Self::WatchThanksGiving() {
  // The failing check closes the offer's objects and, once its days are over, ends it.
  while (holiday::IsTriggerConditionReachedForThanksGivingEvent()) co_await platform::Seconds(1);
}

platform::Routine Self::WatchCyberMonday() {
  while (holiday::IsTriggerConditionReachedForCyberMondayEvent()) co_await platform::Seconds(1);
}

// Stops a running wait first, so there is one cool-down routine at a time and coolDown_ refers to
// the newest.
void Self::StartCoolDown() {
  if (coolDown_) StopRoutine(*coolDown_);
  coolDown_ = StartRoutine(CoolDownRoutine());
}

// Over after three hours or on a later day number, whichever comes first. A start at 10:00 ends at
// 13:00, while a start at 23:00 on the 27th ends at midnight, after one hour.
bool Self::CoolDownOver(platform::DateTime start, platform::DateTime now) {
  return (now - start).TotalHours() >= 3 || now.Day() > start.Day();
}

platform::Routine Self::CoolDownRoutine() {
  while (Global::IsThanksGivingOfferCooldownPeriodOn.Get()) {
    co_await platform::Seconds(1);
    // The end is judged by server time, so without a connection the loop waits another second and
    // leaves the flag set.
    if (!MenuSystem::CheckInternetConnection()) continue;
    const platform::DateTime start = Global::ConvertDate(Global::ThanksGivingOfferCoolDownStartTime.Get());
    if (CoolDownOver(start, SessionHandler::CurrentTimeFromServer())) {
      // Cleared before the button is refreshed, because SetThanksGivingOfferButton keeps the offer
      // hidden while the flag is on.
      Global::IsThanksGivingOfferCooldownPeriodOn.Set(false);
      SetThanksGivingOfferButton();
    }
  }
  // Drops the handle of the finished routine, so that StartCoolDown does not try to stop it.
  coolDown_.reset();
}

// Recomputes the entry points from stored state, so it must be called again after a change to the
// cool-down, the end of the offer, its first showing or the purchase limit. The store's extra
// labels are only hidden here, never shown.
void Self::SetThanksGivingOfferButton() {
  const bool on = !Global::IsThanksGivingOfferCooldownPeriodOn.Get() && holiday::IsThanksgivingPopUpAutoShownOnce() &&
                  !Global::IsThanksGivingOfferOver.Get() && holiday::LimitFor20DollarIAPPurchase.Get() >= 1;
  SetShown(thanksGivingOfferButton, on);
  SetShown(menuHUDCoinOffer, on);
  SetShown(menuHUDGemOffer, on);
  if (!on) HideStoreExtraLabels();
}

void Self::SetCyberMondayOfferButton() {
  const bool on = holiday::IsTriggerConditionReachedForCyberMondayEvent() &&
                  Global::IsCyberMondayOfferAutoShownOnce.Get() && !Global::IsCyberMondayOfferOver.Get();
  SetShown(cyberMondayOfferButton, on);
  // These two marks are shared with the Thanksgiving button, so whichever of the two methods ran
  // last decides whether they show.
  SetShown(menuHUDCoinOffer, on);
  SetShown(menuHUDGemOffer, on);
}

void Self::OpenAuto(bool* due) {
  if (due) *due = false;
  // Must be set before the popup opens: DisplayThanksGivingPopUp reads it to choose the pitch and
  // to leave out the tap sound.
  isAutoPopUpShown = true;
  DisplayThanksGivingPopUp();
  SetThanksGivingOfferButton();
}

// The first automatic popup. Its stored flag is set only when it really opens, so a tutorial step
// postpones it rather than using it up.
void Self::AutoEnableThanksgivingOfferPopUp() {
  if (holiday::IsTriggerConditionReachedForThanksGivingEvent() && !TutorialStepRunning() &&
      !Global::IsThanksGivingOfferAutoShownOnce.Get()) {
    Global::IsThanksGivingOfferAutoShownOnce.Set(true);
    OpenAuto(nullptr);
  } else {
    isAutoPopUpShown = false;
  }
}

// A later automatic popup: once, on a day of the sale from `from` up to (not including) `until`.
void Self::OpenAutoOnDays(double from, double until, bool& due, const Stored<Flag>& shownOnce) {
  const double d = holiday::DaysSince(holiday::kThanksGivingStartDate);
  // Marks the popup as due even if a tutorial step then blocks it; OpenAuto clears the mark once
  // it opens. At d = 1.5 the 24-hour popup is due, and at exactly 2 only the 48-hour one can be.
  due = d >= from && d < until && !shownOnce.Get();
  if (!due) return;
  if (!holiday::IsTriggerConditionReachedForThanksGivingEvent() || TutorialStepRunning()) return;
  shownOnce.Set(true);
  OpenAuto(&due);
}

void Self::AutoEnableThanksgivingOfferPopUpAfter24Hours() {
  OpenAutoOnDays(1, 2, isShowThanksgivingPopUpAfter24Hours, Global::IsThanksGivingOfferAutoShownOnceAfter24Hours);
}

void Self::AutoEnableThanksgivingOfferPopUpAfter48Hours() {
  OpenAutoOnDays(2, 3, isShowThanksgivingPopUpAfter48Hours, Global::IsThanksGivingOfferAutoShownOnceAfter48Hours);
}

void Self::AutoEnableThanksgivingOfferPopUpAfter72Hours() {
  // There is no upper bound on the days; the trigger check in OpenAutoOnDays decides whether the
  // sale still runs.
  OpenAutoOnDays(3, std::numeric_limits<double>::infinity(), isShowThanksgivingPopUpAfter72Hours,
                 Global::IsThanksGivingOfferAutoShownOnceAfter72Hours);
}

void Self::AutoEnableCyberMondayOfferPopUp() {
  if (!holiday::IsTriggerConditionReachedForCyberMondayEvent() || TutorialStepRunning() ||
      Global::IsCyberMondayOfferAutoShownOnce.Get()) {
    return;
  }
  // Stored before SetCyberMondayOfferButton runs, since that method shows the button only when
  // this flag is set.
  Global::IsCyberMondayOfferAutoShownOnce.Set(true);
  isAutoPopUpShown = true;
  DisplayCyberMondayPopUp();
  SetCyberMondayOfferButton();
}

// The day ranges do not overlap, so at most one of the three later popups opens per call. Cyber
// Monday comes last, and its display hides a Thanksgiving popup opened just before.
void Self::AutoEnableAll() {
  if (TutorialStepRunning()) return;
  AutoEnableThanksgivingOfferPopUp();
  AutoEnableThanksgivingOfferPopUpAfter24Hours();
  AutoEnableThanksgivingOfferPopUpAfter48Hours();
  AutoEnableThanksgivingOfferPopUpAfter72Hours();
  AutoEnableCyberMondayOfferPopUp();
}

// Maps the stored offer ID to a pack, depending on the type of payer. A non-payer with ID 2 gets
// pack 3, while another payer with ID 2 gets -1, meaning no pack. ID 4 gives the Cyber Monday pack
// to both groups.
int Self::PackOfActiveOffer() {
  const int id = Global::ActiveOfferID.Get();
  const Payer payer = InAppPurchaseScript::typeOfPayer;
  if (payer == Payer::NonPayer) {
    if (id == 2) return 3;
    if (id == 1) return 1;
    if (id == 0) return 0;
  } else if (id == 3) {
    return 4;
  }
  if (id == 4) return kCyberMondayPack;
  return -1;
}

void Self::DisplayThanksGivingPopUp() {
  MainMenuState* title = MainMenuState::instance();
  const bool shortage = title && title->isNotEnoughCurrencyPitch;
  Global::pitchID = PitchOf(isAutoPopUpShown, shortage);
  // The sound answers a tap, so popups opened automatically or by a shortage stay silent.
  if (!isAutoPopUpShown && !shortage) SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetShown(thanksGivingOfferPopUp, true);
  SetShown(thanksGivingBG, true);
  SetShown(thanksGivingEventDecorations, true);
  SetShown(cyberMondayOfferPopUp, false);
  // Must come before PackOfActiveOffer, which reads the ID stored here.
  holiday::SetActiveOfferID();
  // ID 4 stands for the Cyber Monday pack, which must not fill the Thanksgiving labels; they then
  // keep their previous values.
  const int pack = Global::ActiveOfferID.Get() == 4 ? -1 : PackOfActiveOffer();
  if (pack >= 0) {
    FillValues(thanksGivingOfferPackCoinValue, thanksGivingOfferPackCoinExtraValue, thanksGivingOfferPackGemValue,
               thanksGivingOfferPackGemExtraValue, pack);
  }
  // Both popups share price_, so opening one ends a price wait left by the other. That routine
  // would otherwise go on to write its own labels.
  if (price_) StopRoutine(*price_);
  price_ = StartRoutine(PriceRoutine(false));
}

void Self::DisplayCyberMondayPopUp() {
  Global::pitchID = PitchOf(isAutoPopUpShown, false);
  if (!isAutoPopUpShown) SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetShown(thanksGivingOfferPopUp, false);
  SetShown(thanksGivingEventDecorations, false);
  SetShown(thanksGivingBG, true);
  SetShown(cyberMondayOfferPopUp, true);
  holiday::SetActiveOfferID();
  FillValues(cyberMondayOfferPackCoinValue, cyberMondayOfferPackCoinExtraValue, cyberMondayOfferPackGemValue,
             cyberMondayOfferPackGemExtraValue, kCyberMondayPack);
  if (price_) StopRoutine(*price_);
  price_ = StartRoutine(PriceRoutine(true));
}

platform::Routine Self::PriceRoutine(bool cyberMonday) {
  ShowAll(cyberMonday ? cyberMondayPriceLoadingIndicator : thanksGivingPriceLoadingIndicator, true);
  // One slot stands for the whole price list: Cyber Monday waits for its own pack, Thanksgiving
  // for slot 0. The text "null" means that no price is there yet.
  const int probe = cyberMonday ? kCyberMondayPack : 0;
  co_await platform::Until([probe] { return StorePrice(probe) != "null"; });
  // The day may have moved on while the prices came in: the pack is chosen again.
  const int pack = cyberMonday ? kCyberMondayPack : Global::ActiveOfferID.Get() == 4 ? -1 : PackOfActiveOffer();
  if (pack >= 0) {
    offers::SetLabel(cyberMonday ? cyberMondayOfferPackCoinPrice : thanksGivingOfferPackCoinPrice, StorePrice(pack));
    // A store that lists one price per slot gives the gem pack the same one.
    const std::string gemPrice = StorePrice(pack + 7) != "null" ? StorePrice(pack + 7) : StorePrice(pack);
    offers::SetLabel(cyberMonday ? cyberMondayOfferPackGemPrice : thanksGivingOfferPackGemPrice, gemPrice);
  }
  ShowAll(cyberMonday ? cyberMondayPriceLoadingIndicator : thanksGivingPriceLoadingIndicator, false);
  price_.reset();
}

void Self::DisableThanksGivingPopUp() {
  isAutoPopUpShown = false;
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetShown(thanksGivingOfferPopUp, false);
  // The backdrop stays up while the event-over popup still needs it.
  SetShown(thanksGivingBG, Shown(eventOverPopUp));
  SetShown(thanksGivingEventDecorations, false);
}

// The Cyber Monday counterpart of DisableThanksGivingPopUp: it answers a tap with a sound and
// leaves the entry buttons alone, so the offer can be opened again.
void Self::DisableCyberMondayPopUp() {
  isAutoPopUpShown = false;
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetShown(cyberMondayOfferPopUp, false);
  SetShown(thanksGivingBG, Shown(eventOverPopUp));
  SetShown(thanksGivingEventDecorations, false);
}

void Self::DisableEventOverPopUp() {
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetShown(eventOverPopUp, false);
  SetShown(thanksGivingBG, Shown(thanksGivingOfferPopUp) || Shown(cyberMondayOfferPopUp));
}

// Closes both offer popups without a sound, but leaves an event-over popup and its backdrop
// standing.
void Self::GiveWay() {
  isAutoPopUpShown = false;
  SetShown(thanksGivingOfferPopUp, false);
  SetShown(cyberMondayOfferPopUp, false);
  SetShown(thanksGivingEventDecorations, false);
  SetShown(thanksGivingBG, Shown(eventOverPopUp));
}

// Takes the pack from the stored offer ID at the moment of the tap, so one method serves both
// popups. Without a pack or a store object the tap does nothing.
void Self::PurchaseCoinItem() {
  const int pack = PackOfActiveOffer();
  InAppPurchaseScript* store = InAppPurchaseScript::instance();
  if (pack >= 0 && store) store->PurchaseCoinItem(pack);
}

void Self::PurchaseGemItem() {
  const int pack = PackOfActiveOffer();
  InAppPurchaseScript* store = InAppPurchaseScript::instance();
  if (pack >= 0 && store) store->PurchaseGemItem(pack);
}

// Unlike DisableThanksGivingPopUp, this also removes the entry button and the menu marks, and it
// makes no sound because no tap caused it.
void Self::CloseThanksGiving() {
  SetShown(thanksGivingOfferPopUp, false);
  SetShown(thanksGivingEventDecorations, false);
  SetShown(thanksGivingOfferButton, false);
  SetShown(menuHUDCoinOffer, false);
  SetShown(menuHUDGemOffer, false);
  SetShown(thanksGivingBG, Shown(cyberMondayOfferPopUp) || Shown(eventOverPopUp));
}

// Hides the shared menu marks as well, even if the Thanksgiving offer had them on;
// SetThanksGivingOfferButton can bring them back.
void Self::CloseCyberMonday() {
  SetShown(cyberMondayOfferPopUp, false);
  SetShown(cyberMondayOfferButton, false);
  SetShown(menuHUDCoinOffer, false);
  SetShown(menuHUDGemOffer, false);
  SetShown(thanksGivingBG, Shown(thanksGivingOfferPopUp) || Shown(eventOverPopUp));
}

void Self::ShowEventOver(const char* titleKey) {
  if (eventOverPopUpTitle) {
    // The title follows later language changes too; in Arabic it reads right to left.
    if (UiLocalize* localize = eventOverPopUpTitle->node().GetComponent<UiLocalize>()) localize->key = titleKey;
    // Sets the text now; the key stored above only serves later updates.
    PresentText(*eventOverPopUpTitle, Localization::Get(titleKey));
  }
  SetShown(thanksGivingBG, true);
  SetShown(eventOverPopUp, true);
}

void Self::ThanksGivingConverted() {
  // The backdrop is touched only if the popup was open, so other popups are not disturbed.
  if (Shown(thanksGivingOfferPopUp)) {
    SetShown(thanksGivingOfferPopUp, false);
    SetShown(thanksGivingEventDecorations, false);
    SetShown(thanksGivingBG, Shown(eventOverPopUp));
  }
  SetThanksGivingOfferButton();
  // The cool-down flag and start time must already be stored when this hook runs: the routine ends
  // at once if the flag is off.
  StartCoolDown();
}

void Self::ThanksGivingSpent() {
  CloseThanksGiving();
  // CloseThanksGiving hides the buttons in any case; this call shows them again if the offer still
  // has purchases left and its other conditions hold.
  SetThanksGivingOfferButton();
}

bool Self::ThanksGivingShown() const { return Shown(thanksGivingOfferPopUp); }
bool Self::CyberMondayShown() const { return Shown(cyberMondayOfferPopUp); }
bool Self::OverShown() const { return Shown(eventOverPopUp); }

}  // namespace kalvette
