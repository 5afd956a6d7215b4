/*
 * Runs the city-unlock offer from picking the street to withdrawing it. StartCheck launches a
 * routine that waits for a price, puts the street into CityIDForSale and then either shows the
 * offer or withdraws it; showing fills in the window's dates and starts a second routine that
 * redraws the countdown every second. Expiry, replacement and purchase all end in
 * DisableResturantOffer, which marks the street held in CityIDForResturantOffer as offered. That
 * id, the dates and the per-street flags are stored, while CityIDForSale lives in memory and is
 * picked again by the check.
 */
#include "offers/resturant_unlock_offer_script.h"

#include "analytics/analytics_manager.h"
#include "analytics/user_properties.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "map/map_tables.h"
#include "map/weekly_challenge.h"
#include "offers/offer_popup_parts.h"
#include "platform/scene.h"
#include "save/cloud_data_manager.h"
#include "services/cust_support.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "shell/menu_system_link_sound.h"
#include "shell/menu_system_nodes.h"
#include "shell/sound_state.h"
#include "startup/session_handler.h"
#include "state/analytics_context.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/global_tables.h"
#include "state/stored_offers.h"
#include "state/stored_unlocks.h"
#include "store/in_app_purchase_script.h"
#include "store/purchaser.h"

namespace kalvette {

namespace {

using Self = ResturantUnlockOfferScript;
constexpr int kCities = 24;
constexpr int kWindowDays = 2;

// Part of the save format: city 6 is kept under "isResturantOfferShownForCity6", so a changed
// prefix would lose the flags already saved.
std::string ShownKey(int city) { return "isResturantOfferShownForCity" + std::to_string(city); }

using offers::ServerClock;

bool NonPayer() { return InAppPurchaseScript::typeOfPayer == InAppPurchaseScript::TypeOfPayer::NonPayer; }

const std::string& PriceForPlayer() { return NonPayer() ? Self::iapPriceForNonPayer : Self::iapPriceForPayer; }

bool Valid(int city) { return city >= 0 && city < kCities; }

// Hides the whole set first, so the previous street's picture cannot stay on; an index outside the
// list, such as -1, leaves all hidden.
void Show(const std::vector<platform::Ref<platform::Node>>& pictures, int city) {
  for (const auto& picture : pictures) SetShown(picture, false);
  if (city >= 0 && static_cast<std::size_t>(city) < pictures.size()) SetShown(pictures[city], true);
}

}  // namespace

Self* Self::Instance() { return platform::Instance<Self>::Get(); }

void Self::Awake() { LoadCityOfferShown(); }

void Self::OnEnable() {
  if (!Instance()) platform::Instance<Self>::Set(this);
}

void Self::Start() { StartCheck(); }

void Self::OnDestroy() {
  if (Instance() == this) platform::Instance<Self>::Set(nullptr);
}

void Self::StartCheck() {
  if (!Global::IsResturantOfferEnabledFromSwrve.Get()) return;
  // A repeated call replaces the waiting check; otherwise two of them could wait for the price and
  // both open the offer.
  if (checkOffer_) StopRoutine(*checkOffer_);
  checkOffer_ = StartRoutine(CheckResturantOfferCondition());
}

// Finds the first street in the sequence whose level lies above the player's, then takes the first
// one from there that is not owned. If street 6 is the first above the level but already owned,
// the answer is 2, the next in the sequence, provided it is still locked. Locked streets before
// that point are passed over, and -1 means none is left.
int Self::UpcomingCityToBeUnlocked() const {
  const int level = PlayerExperience::PL();
  auto from = std::find_if(cityUnlockSequence.begin(), cityUnlockSequence.end(),
                           [&](int city) { return Valid(city) && Global::unlockCityExperienceLevel[city] > level; });
  for (auto it = from; it != cityUnlockSequence.end(); ++it) {
    if (Valid(*it) && !Global::citiesUnlocked[*it]) return *it;
  }
  return -1;
}

bool Self::IsThisCityPlayed(int city) {
  // The last three streets are looked up on ranges of their own, shifted from the level map's blocks.
  struct Range {
    int city, first, last;
  };
  static constexpr Range kShifted[] = {{14, 560, 589}, {15, 590, 629}, {16, 630, 669}};
  // Forty levels a street by default, so city 3 covers 120 to 159. The table overrides this for 14
  // to 16: city 15 gets 590 to 629 instead of 600 to 639.
  int first = city * 40, last = city * 40 + 39;
  for (const Range& r : kShifted) {
    if (r.city != city) continue;
    first = r.first;
    last = r.last;
  }
  for (int i = std::max(first, 0); i <= last && i < static_cast<int>(Global::starsAchievedPerLevel.size()); ++i) {
    if (Global::starsAchievedPerLevel[i] > 0) return true;
  }
  return false;
}

platform::Routine Self::CheckResturantOfferCondition() {
  co_await platform::Until([] { return !PriceForPlayer().empty(); });
  CityIDForSale = UpcomingCityToBeUnlocked();
  // The -1 test must come first, since the next one uses the id as an array index. The latest
  // unlocked street also needs at least one star, or the offer is withdrawn.
  if (CityIDForSale == -1 || isResturantOfferShownForCity[CityIDForSale] ||
      !IsThisCityPlayed(Global::LatestUnlockedCityID.Get())) {
    DisableResturantOffer();
    co_return;
  }
  const int stored = CityIDForResturantOffer.Get();
  if (stored != CityIDForSale) {
    // Must run before the new id is stored, because it marks whichever street is stored and wipes
    // the dates. Going from 6 to 2 marks 6 and gives 2 a fresh window; the other order would mark
    // 2.
    if (stored != -1) DisableResturantOffer();
    CityIDForResturantOffer.Set(CityIDForSale);
  }
  ShowResturantOfferPOPup();
}

platform::DateTime Self::StartDate() { return Global::ConvertDate(ResturantOfferStartDate.Get()); }
platform::DateTime Self::EndDate() { return Global::ConvertDate(ResturantOfferEndDate.Get()); }

void Self::ShowResturantOfferPOPup() {
  SetUIElements();
  SetShown(resturantOfferIcon, true);
  if (!Purchaser::IsInitialized()) Purchaser::InitializePurchasing();
  if (!popUpAutoOpenDone) {
    ShowPopUp();
    popUpAutoOpenDone = true;
  }
  // Dates are filled only while unset, so another showing within the window keeps its end. A start
  // on 5 March at 14:00 ends on 7 March at 14:00.
  if (StartDate().IsUnset()) ResturantOfferStartDate.Set(Global::DateText(ServerClock()));
  if (EndDate().IsUnset()) ResturantOfferEndDate.Set(Global::DateText(StartDate().AddDays(kWindowDays)));
  if (timerCoroutine_) StopRoutine(*timerCoroutine_);
  timerCoroutine_ = StartRoutine(ResturantOfferTimer());
}

void Self::SetUIElements() {
  Show(cityImagesForPopUp, CityIDForSale);
  Show(cityImagesForIcon, CityIDForSale);
  if (cityNameText) cityNameText->text = Localization::Get(MapTables::NameKey(CityIDForSale));
  if (costText) {
    const std::string& price = PriceForPlayer();
    costText->text = !price.empty() ? price : NonPayer() ? "3$" : "5$";
  }
  if (Valid(CityIDForSale)) {
    if (cityUnlockCoins) cityUnlockCoins->text = std::to_string(Global::unlockCityCoinsRequired[CityIDForSale]);
    if (cityUnlockGems) cityUnlockGems->text = std::to_string(Global::unlockCityGemsRequired[CityIDForSale]);
  }
}

void Self::ShowPopUp() {
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetUIElements();
  SetShown(resturantOfferPopUp, true);
  // The flag is stored until the offer is withdrawn, so reopening the popup does not send the
  // event again.
  if (!OfferShown.Get()) {
    OfferShown.Set(true);
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::restaurant_unlock_offer_shown);
  }
}

void Self::ClosePOPup() {
  SoundLink::PlaySFX(SoundState::SFX_BUTTON_TAP);
  SetShown(resturantOfferPopUp, false);
}

bool Self::PopupShown() const { return Shown(resturantOfferPopUp); }
bool Self::IconShown() const { return Shown(resturantOfferIcon); }

std::string Self::TimerText(platform::TimeSpan left) {
  const auto n = [](int v) { return std::to_string(v); };
  // A larger unit is used only above one whole unit, not at it: 29 hours gives "1d:5h", but
  // exactly 24 hours gives "24h:0m" and exactly 60 seconds gives "60s".
  if (left.TotalDays() > 1 && left.TotalHours() > 1) return n(left.Days()) + "d:" + n(left.Hours()) + "h";
  if (left.TotalHours() > 1 && left.TotalMinutes() > 1)
    return n(left.Days() * 24 + left.Hours()) + "h:" + n(left.Minutes()) + "m";
  if (left.TotalMinutes() > 1 && left.TotalSeconds() > 1)
    return n(static_cast<int>(left.TotalMinutes())) + "m:" + n(left.Seconds()) + "s";
  return n(static_cast<int>(left.TotalSeconds())) + "s";
}

platform::Routine Self::ResturantOfferTimer() {
  if (!MenuSystem::CheckInternetConnection()) co_return;
  for (;;) {
    co_await platform::Until([] { return !ServerClock().IsUnset() && !StartDate().IsUnset() && !EndDate().IsUnset(); });
    resturantOfferRunning = true;
    const platform::TimeSpan left = EndDate() - ServerClock();
    timerString = TimerText(left);
    for (const auto& label : timerText) {
      if (label) label->text = timerString;
    }
    // Whole parts are compared, so the offer ends with less than a second left: at 0.4 seconds all
    // four are 0.
    if (left.Days() < 1 && left.Hours() < 1 && left.Minutes() < 1 && left.Seconds() < 1) {
      resturantOfferRunning = false;
      DisableResturantOffer();
      co_return;
    }
    co_await platform::RealSeconds(1);
  }
}

// Also runs when no offer is up: a stored id of -1 marks nothing, but the dates are still reset
// and the cloud save is still requested. The stored id is kept, so a repeated call marks the same
// street again.
void Self::DisableResturantOffer() {
  OfferShown.Set(false);
  if (timerCoroutine_) {
    StopRoutine(*timerCoroutine_);
    timerCoroutine_.reset();
  }
  // The smallest date counts as unset, which lets the next showing open a new window.
  ResturantOfferStartDate.Set(Global::DateText(platform::DateTime::MinValue()));
  ResturantOfferEndDate.Set(Global::DateText(platform::DateTime::MinValue()));
  resturantOfferRunning = false;
  SetShown(resturantOfferIcon, false);
  SetShown(resturantOfferPopUp, false);
  const int city = CityIDForResturantOffer.Get();
  if (Valid(city)) {
    isResturantOfferShownForCity[city] = true;
    SaveCityOfferShown(city);
  }
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
}

void Self::PurchaseSuccesfullUnlockCity() {
  if (!Valid(CityIDForSale)) return;
  int owned = 0;
  for (int c = 0; c < kCities; ++c) owned += Global::citiesUnlocked[c] ? 1 : 0;
  AnalyticsManager::SendSwrveUserProperties(SwrveUserProperties::total_locations_bought, std::to_string(owned));
  CustSupport::isCityUnlockedUsingCustomerSupport = false;
  Global::citiesUnlocked[CityIDForSale] = true;
  Global::LatestUnlockedCityID.Set(CityIDForSale);
  WeeklyChallenge::ChooseCity();
  CitySelectionState* map = CitySelectionState::instance();
  if (map) map->CheckCities();
  PlayerExperience::IncreaseXPForSourceAndSync();
  Global::sinkType = "Location Unlock";
  // These amounts are zero because the street was paid for in the store, not with coins or gems.
  Global::pcSunk = "0";
  Global::gcSunk = "0";
  Global::pcSunkDouble = 0;
  Global::gcSunkDouble = 0;
  Global::upgradeName = MapTables::AnalyticsName(CityIDForSale);
  Global::itemCurrentUpgradeLevel = 0;
  Global::currencySunkNameForSwrve = "location_unlock." + AnalyticsManager::GetCityNameBasedOnID(CityIDForSale);
  Global::SaveCityDetails();
  if (map) {
    map->SetStatScreen(CityIDForSale);
    map->OnEnter();
  }
  ClosePOPup();
  DisableResturantOffer();
}

void Self::LoadCityOfferShown() {
  for (int c = 0; c < kCities; ++c) isResturantOfferShownForCity[c] = Flag::Read(ShownKey(c), false);
}

void Self::SaveCityOfferShown() {
  for (int c = 0; c < kCities; ++c) SaveCityOfferShown(c);
}

void Self::SaveCityOfferShown(int city) {
  if (Valid(city)) Flag::Write(ShownKey(city), isResturantOfferShownForCity[city]);
}

}  // namespace kalvette
