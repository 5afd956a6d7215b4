/*
 * Runs a dated offer: whether it is open, which pack it features on the day, and what its popup,
 * prices and countdown show. GetOfferDay is at the centre, and the launch, the labels, the price
 * and both purchases go through it, directly or by way of GetOfferID. It is more than a query: a
 * call can close the offer's popup, open the over popup, start the day's automatic display and
 * change the stored flags. The price and countdown routines are kept as handles, so a new start
 * stops the one before.
 */
#include "offers/chinese_new_year_event.h"

#include "level/player_experience.h"
#include "offers/christmas_offer.h"
#include "offers/offer_labels.h"
#include "offers/offer_popup_parts.h"
#include "offers/server_auto_popup.h"
#include "platform/scene.h"
#include "save/pending_feature_values.h"
#include "shell/menu_system.h"
#include "shell/menu_system_nodes.h"
#include "startup/offer_sheet.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/session_state.h"
#include "store/in_app_purchase_script.h"
#include "store/mini_store_script.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

using Self = ChineseNewYearEvent;

using offers::ServerClock;
using offers::StorePrice;

bool OnAMap() {
  MenuSystem* menu = MenuSystem::instance();
  const StateID screen = menu ? menu->CurrentStateID() : StateID::NullStateID;
  return screen == StateID::CitySelectionState || screen == StateID::LevelSelectionState;
}

bool InMainMenuScene() {
  const platform::Scene* scene = platform::SceneManager::ActiveScene();
  return scene && scene->name == "MainMenu";
}

}  // namespace

Self* Self::instance() { return platform::Instance<Self>::Get(); }

void Self::Awake() {
  // The first instance keeps the slot; a later one does not replace it.
  if (!platform::Instance<Self>::Get()) platform::Instance<Self>::Set(this);
}

void Self::Start() { StartRoutine(LaunchRoutine()); }

platform::Routine Self::LaunchRoutine() {
  co_await platform::Seconds(1);
  // GetOfferDay stands first in the condition, so its own checks and popups run even when
  // isEventPopupShown is already set.
  if (GetOfferDay() != -1 && !isEventPopupShown && InMainMenuScene()) {
    DisplayChineseOfferPopUp();
    isEventPopupShown = true;
  }
}

int Self::OfferIdOf(PackRequested pack) {
  // The ids do not follow the pack numbers: pack 5 gives 4 and pack 6 gives 6, so an id cannot be
  // worked out from the name.
  switch (pack) {
    case PackRequested::chineseOffer_coinPack2:
      return 1;
    case PackRequested::chineseOffer_coinPack3:
      return 2;
    case PackRequested::chineseOffer_coinPack5:
      return 4;
    case PackRequested::chineseOffer_coinPack6:
      return 6;
    case PackRequested::easterOffer_comboPack:
      return 5;
    default:
      return -1;
  }
}

int Self::GetOfferDay() {
  // These cases return without closing a popup or changing a stored flag. The offer waits until
  // the starter pack has expired, and a buy count equal to kMaxBuyCount still passes.
  if (Global::isShowingDailyReward || !Global::isChineseOfferEnabledOnServer || PlayerExperience::PL() < kMinLevel ||
      save::pending::OfferBuyCount.Get() > kMaxBuyCount || !ServerDataConfigHandler::IsStarterPackExpired.Get()) {
    return -1;
  }
  const platform::DateTime now = ServerClock();
  // Without a server time or a connection the dates cannot be checked, so the offer closes.
  if (now.IsUnset() || !MenuSystem::CheckInternetConnection()) {
    DisableChineseOfferPopUp(true);
    return -1;
  }
  const platform::DateTime start = Global::ConvertDate(startDateChineseEvent);
  const platform::DateTime end = Global::ConvertDate(endDateChineseEvent);
  // Both ends belong to the event: a time equal to start or end is still inside.
  if (now < start || end < now) {
    DisableChineseOfferPopUp(true);
    // The over popup is for players who were shown the offer, and just after the end; before the
    // start, end < now is false.
    if (IsChineseEventOfferShownOnce.Get() && end < now && !ChineseOfferEventOverPopupShown.Get()) {
      EnableEventOverPopUp();
    }
    return -1;
  }
  // Whole days since the start, counted from 0: 2 days and 23 hours give day 2.
  const int day = static_cast<int>((now - start).TotalDays());
  // A change of day allows the automatic popup once more.
  if (day != PreOfferDayChinese.Get()) {
    PreOfferDayChinese.Set(day);
    AutoPopupShownForChineseEventOffer.Set(false);
  }
  if (!AutoPopupShownForChineseEventOffer.Get() && PlayerExperience::PL() >= kMinLevel && !TutorialStepRunning() &&
      OnAMap()) {
    // The day's turn is used up even if a mini store pack was bought and nothing opens.
    AutoPopupShownForChineseEventOffer.Set(true);
    if (!MiniStoreScript::isMiniStorePackPurchased) DisplayChineseOfferPopUp();
  }
  // Cleared while the event runs, so the over popup can appear once it has ended.
  ChineseOfferEventOverPopupShown.Set(false);
  return day;
}

int Self::GetOfferID() {
  InAppPurchaseScript::SetTypeOfPayer();
  const int day = GetOfferDay();
  return FeaturedOfferId(offerDay, day, &Self::OfferIdOf);
}

void Self::PurchaseCoinItem() { BuyFeaturedPack(GetOfferID(), false); }
void Self::PurchaseGemItem() { BuyFeaturedPack(GetOfferID(), true); }

void Self::SetChineseOfferPopUpUI() {
  const int day = GetOfferDay();
  if (day == -1) return;
  const PayerType* row = RowFor(offerDay, day);
  if (!row) return;
  const std::vector<int>& v = row->storeOnlyOfferValue;
  const std::vector<int>& p = row->storeOnlyOfferPercent;
  // With three or more values the pair starts at index 2, otherwise at 0: of 100, 200, 300 and
  // 400, coins use 300 and gems 400. An index past either list counts as 0.
  const std::size_t first = v.size() < 3 ? 0 : 2;
  auto part = [&](std::size_t i) -> long long {
    if (i >= v.size() || i >= p.size()) return 0;
    // Widened before the product, so a large amount does not overflow an int. 5000 at 120 percent
    // gives 6000; a fraction is dropped.
    return static_cast<long long>(v[i]) * p[i] / 100;
  };
  offers::SetLabel(chineseOfferPackCoinValue, GroupedNumber(part(first)));
  offers::SetLabel(chineseOfferPackGemValue, GroupedNumber(part(first + 1)));
}

void Self::CheckIAPPriceLocalisedForChinese() {
  // A routine still waiting for an earlier pack is stopped, or it could write its price over the
  // new one.
  if (price_) StopRoutine(*price_);
  price_ = StartRoutine(PriceRoutine(GetOfferID()));
}

platform::Routine Self::PriceRoutine(int id) {
  if (id == -1) co_return;
  for (const auto& indicator : chinesePriceLoadingIndicator) SetShown(indicator, true);
  // The text "null" stands for a price not yet known; the wait has no time limit and ends with the
  // price or a StopRoutine.
  co_await platform::Until([id] { return StorePrice(id) != "null"; });
  // Only the coin and gem packs of the store have a price of their own here.
  if (id == 2 || id == 4) {
    offers::SetLabel(chineseOfferPackCoinPrice, StorePrice(id));
    offers::SetLabel(chineseOfferPackGemPrice, StorePrice(id));
    for (const auto& indicator : chinesePriceLoadingIndicator) SetShown(indicator, false);
  }
  price_.reset();
}

void Self::EnableEventOverPopUp() {
  offers::ShowOverPopup(chineseBG, chineseOfferEventEndPopup, ChineseOfferEventOverPopupShown);
}

void Self::DisableEventOverPopUp() { offers::HideOverPopup(chineseBG, chineseOfferEventEndPopup); }

void Self::CheckOfferSKUs(int) { InAppPurchaseScript::SetTypeOfPayer(); }

bool Self::OverPopupShown() const { return Shown(chineseOfferEventEndPopup); }

void Self::DisplayChineseOfferPopUp() {
  // On an inactive node the offer is not recorded as shown and no countdown starts.
  if (!node().ActiveInHierarchy()) return;
  // The summer reminders and the over popup read that the offer was put before the player.
  IsChineseEventOfferShownOnce.Set(true);
  if (timer_) StopRoutine(*timer_);
  timer_ = StartRoutine(StartSummerOfferTimer());
}

void Self::DisableChineseOfferPopUp(bool playSound) {
  if (Shown(chineseOfferPopUp)) {
    if (ServerAutoPopup* popup = ServerAutoPopup::instance()) {
      popup->DisablePopup(playSound);
    } else {
      // Without a ServerAutoPopup the nodes are hidden directly, and playSound has no effect.
      SetShown(chineseOfferPopUp, false);
      SetShown(chineseBG, false);
    }
  }
  // The countdown stops even if the popup was already hidden, so GetOfferDay can call this at each
  // failed check.
  if (timer_) StopRoutine(*timer_);
  timer_.reset();
}

platform::Routine Self::StartSummerOfferTimer() {
  for (;;) {
    const std::optional<platform::DateTime> end = ServerAutoPopup::OfferEnd();
    // A length that is not a whole number ends the countdown; its text stays.
    if (!end) break;
    // Looked up on each tick, so the popup may come or go while the countdown runs.
    ServerAutoPopup* popup = ServerAutoPopup::instance();
    if (popup && popup->timer) popup->timer->text = ServerAutoPopup::TimerText(*end - ServerClock());
    co_await platform::Seconds(1);
  }
  timer_.reset();
}

}  // namespace kalvette
