/*
 * Decides whether the Christmas offer is running, shows or hides its popups and badges, and hands
 * the day's pack to the store. GetOfferDay is the centre: it checks the switches, clock, level and
 * purchase count, then updates the stored flags and the screen to match. GetOfferID goes through
 * it, so filling the popup or buying a pack repeats the whole check. GetOfferDay can therefore be
 * entered again while it is opening the popup, which makes the order of its flag writes matter.
 */
#include "offers/christmas_offer.h"

#include "level/player_experience.h"
#include "offers/offer_labels.h"
#include "offers/offer_popup_parts.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "state/analytics_context.h"
#include "state/date_text.h"
#include "state/game_clock.h"
#include "state/remote_switches.h"
#include "state/session_state.h"
#include "store/in_app_purchase_script.h"
#include "title/main_menu_state.h"

namespace kalvette {
namespace {

using Self = ChristmasOffer;

using offers::ServerClock;
using offers::StorePrice;

// December takes 1 January of the next year as its end. The added half day keeps a tiny rounding
// error in the double from losing a day: for December 2017 the sum is 31.5, cut to 31.
int DaysInMonth(int year, int month) {
  const platform::DateTime first = platform::DateTime::Utc(year, month, 1);
  const platform::DateTime next =
      month == 12 ? platform::DateTime::Utc(year + 1, 1, 1) : platform::DateTime::Utc(year, month + 1, 1);
  return static_cast<int>((next - first).TotalDays() + 0.5);
}

void ShowAll(const std::vector<platform::Ref<platform::Node>>& nodes, bool shown) {
  for (const auto& n : nodes) SetShown(n, shown);
}

}  // namespace

std::string GroupedNumber(long long value) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  // Working from the right keeps the remaining positions valid: 1234567 gets a comma at 4, then at
  // 1, and reads 1,234,567. The sign is taken off beforehand so that it does not count as a digit.
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
  return negative ? "-" + digits : digits;
}

Self* Self::instance() { return platform::Instance<Self>::Get(); }

void Self::Awake() {
  if (!platform::Instance<Self>::Get()) platform::Instance<Self>::Set(this);
}

int Self::DayNumber(platform::DateTime start, platform::DateTime now) {
  if (now.Year() == start.Year() && now.Month() == start.Month()) return now.Day() - start.Day();
  // Correct only while now lies in the month right after the start's; GetOfferDay asks only
  // between the offer's two dates, which keeps to that.
  return now.Day() + DaysInMonth(start.Year(), start.Month()) - start.Day();
}

int Self::OfferIdOf(PackRequested pack) {
  if (pack == PackRequested::christmasOffer_coinpack3) return 2;
  if (pack == PackRequested::christmasOffer_coinpack5) return 4;
  return -1;
}

int Self::GetOfferDay() {
  // These early exits leave popups, badges and stored flags as the last full check left them.
  if (Global::isShowingDailyReward || !Global::isChristmasOfferEnabledOnServer) return -1;
  const platform::DateTime start = Global::ConvertDate(startDateChristmasOffer);
  const platform::DateTime end = Global::ConvertDate(endDateChristmasOffer);
  const bool serverTime = !ServerClock().IsUnset();
  const platform::DateTime now = serverTime ? ServerClock() : Global::GameNow();
  const bool levelAndCap =
      PlayerExperience::PL() >= kMinLevel && OfferBuyCounterDuringChristmas.Get() < maxCountToBuyOffer;
  bool live = levelAndCap && start <= now && now <= end;
  // Without the server's time the device's clock only keeps a popup already seen going.
  if (!serverTime) live = live && !ChristmasOfferEventOverPopupShown.Get() && IsChristmasOfferShownOnce.Get();
  if (live) {
    const int day = DayNumber(start, now);
    // A new day number re-arms the automatic popup. Because the number is stored, a restart on the
    // same day does not open it again.
    if (day != PreOfferDay.Get()) {
      PreOfferDay.Set(day);
      AutoPopupShownForChristmasOffer.Set(false);
    }
    if (!AutoPopupShownForChristmasOffer.Get()) {
      // Must be set before the popup opens: filling its labels calls GetOfferID, which comes back
      // here. With the flag still false the two would call each other without end.
      AutoPopupShownForChristmasOffer.Set(true);
      if (serverTime) isAutoShownChristmasPopup = true;
      DisplayChristmasOfferPopUp();
    }
    SetShown(christmasOfferButton, true);
    SetShown(christmasOfferButtonChallenge, true);
    SetShown(menuHUDCoinOffer, true);
    SetShown(menuHUDGemOffer, true);
    return day;
  }
  // Reading the flag here changes nothing: it is written when the popup opens.
  (void)IsChristmasOfferShownOnce.Get();
  DisableChristmasOfferPopUp();
  SetShown(christmasOfferButton, false);
  SetShown(christmasOfferButtonChallenge, false);
  SetShown(menuHUDCoinOffer, false);
  SetShown(menuHUDGemOffer, false);
  // An offer ended early by the purchase cap gets no end popup until the end date has passed as
  // well.
  if (IsChristmasOfferShownOnce.Get() && end < now && !ChristmasOfferEventOverPopupShown.Get()) {
    EnableEventOverPopUp();
  }
  return -1;
}

int Self::GetOfferID() {
  const int day = GetOfferDay();
  return FeaturedOfferId(offerDay, day, &Self::OfferIdOf);
}

void Self::PurchaseCoinItem() { BuyFeaturedPack(GetOfferID(), false); }
void Self::PurchaseGemItem() { BuyFeaturedPack(GetOfferID(), true); }

void Self::DisplayChristmasOfferPopUp() {
  MainMenuState* title = MainMenuState::instance();
  Global::pitchID = isAutoShownChristmasPopup                  ? "Auto Popup Pitch"
                    : title && title->isNotEnoughCurrencyPitch ? "Not Enough Currency Pitch"
                                                               : "Special Offer Cta";
  isAutoShownChristmasPopup = false;
  // Set before the labels are filled: without server time the nested check needs this flag, and
  // would otherwise close the popup being opened.
  IsChristmasOfferShownOnce.Set(true);
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetShown(christmasOfferPopUp, true);
  SetShown(christmasBG, true);
  SetShown(christmasEventDecorations, true);
  SetChristmasOfferPopUpUI();
}

void Self::DisableChristmasOfferPopUp() {
  if (Shown(christmasOfferPopUp)) SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetShown(christmasOfferPopUp, false);
  // The end popup shares this backdrop, so it stays while that popup is open.
  SetShown(christmasBG, Shown(christmasOfferEventEndPopup));
  SetShown(christmasEventDecorations, false);
}

void Self::SetChristmasOfferPopUpUI() {
  const int id = GetOfferID();
  if (id == -1) return;
  const PurchaseValue coins = PurchaseCatalogue::Coin(id);
  const PurchaseValue gems = PurchaseCatalogue::Gem(id);
  offers::SetLabel(christmasOfferPackCoinValue, GroupedNumber(coins.coins));
  offers::SetLabel(christmasOfferPackCoinExtraValue, GroupedNumber(coins.coins));
  offers::SetLabel(christmasOfferPackGemValue, GroupedNumber(gems.gems));
  offers::SetLabel(christmasOfferPackGemExtraValue, GroupedNumber(gems.gems));
  // Stops a wait begun for an earlier opening, so an old pack's price cannot land on the new
  // labels.
  if (price_) StopRoutine(*price_);
  price_ = StartRoutine(PriceRoutine(id));
}

platform::Routine Self::PriceRoutine(int id) {
  ShowAll(christmasPriceLoadingIndicator, true);
  // The store's price texts read "null" until the partner has told the prices.
  co_await platform::Until([id] { return StorePrice(id) != "null"; });
  const std::string price = StorePrice(id);
  offers::SetLabel(christmasOfferPackCoinPrice, price);
  offers::SetLabel(christmasOfferPackGemPrice, price);
  ShowAll(christmasPriceLoadingIndicator, false);
  price_.reset();
}

void Self::EnableEventOverPopUp() {
  offers::ShowOverPopup(christmasBG, christmasOfferEventEndPopup, ChristmasOfferEventOverPopupShown);
}

void Self::DisableEventOverPopUp() { offers::HideOverPopup(christmasBG, christmasOfferEventEndPopup); }

void Self::CheckOfferSKUs(int) { InAppPurchaseScript::SetTypeOfPayer(); }

bool Self::PopupShown() const { return Shown(christmasOfferPopUp); }
bool Self::OverPopupShown() const { return Shown(christmasOfferEventEndPopup); }

}  // namespace kalvette
