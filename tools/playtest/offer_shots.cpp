#include "playtest/offer_shots.h"
#include "analytics/swrve_manager.h"
#include "channel/sign_in.h"
#include "offers/chinese_new_year_event.h"
#include "offers/christmas_offer.h"
#include "offers/persistent_starter_pack_system.h"
#include "offers/resturant_unlock_offer_script.h"
#include "offers/server_auto_popup.h"
#include "offers/thanks_giving_event.h"

#include <nlohmann/json.hpp>
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "map/city_selection_state.h"
#include "offers/coin_to_gem_converter.h"
#include "offers/daily_reward_system.h"
#include "offers/gift_bag.h"
#include "offers/lucky_draw.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/ui_input_field.h"
#include "playtest/welfare_shots.h"
#include "save/pending_feature_values.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "startup/config_response.h"
#include "startup/session_handler.h"
#include "state/city_arrays.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/session_state.h"
#include "state/stored_guides.h"
#include "state/stored_offers.h"
#include "state/stored_unlocks.h"
#include "store/iap_menu_ui_elements.h"
#include "store/in_app_purchase_script.h"

namespace playtest {
namespace {

namespace K = kalvette;

// A player past the welcome, at player level `level` with these coins and gems.
void WelcomedPlayer(int level, int coins, int gems) {
  K::PlayerExperience::SetPL(level);
  K::GameManager::SetTC(coins);
  K::GameManager::SetTG(gems);
  K::Global::isWelcomingOnBoardingDone.Set(true);
}

// The calendar reached on `day`: the day before was day - 1, taken; the map's entry moves it on.
ShotPlan CalendarOn(std::string name, int day) {
  return {std::move(name), [day](Driver& d, std::string* error) {
            WelcomedPlayer(8, 5400, 35);
            K::ConfigResponse::LoadBalanceDocument();
            LoadCityMap(d, 1.2);
            K::SessionHandler* clock = K::SessionHandler::instance();
            K::DailyRewardSystem* calendar = K::DailyRewardSystem::instance();
            if (!clock || !calendar) {
              if (error) *error = "the menu scene has no game clock or no daily reward";
              return false;
            }
            if (clock->currentTimeFromServer.IsUnset())
              clock->currentTimeFromServer = platform::Services::Clock().LocalNow();
            const platform::DateTime now = clock->currentTimeFromServer;
            using Calendar = K::DailyRewardSystem;
            Calendar::dateInitialized.Set(K::Global::DateText(now.AddDays(-day)));
            Calendar::userCurrentDayInGame.Set(day - 1);
            Calendar::SetLastTimeUserArrived(now.AddDays(-1));
            Calendar::isRewardClaimed.Set(true);
            Calendar::isGoingOnlineFirstTime.Set(false);
            calendar->rewardRecieved = false;
            calendar->StartCustom();
            d.Wait(0.8);
            if (!calendar->PopupShown()) {
              if (error) *error = "the daily reward did not show";
              return false;
            }
            return true;
          }};
}

// The party-bus screen opened from the city map, after `setUp` put the bus where the picture wants it.
ShotPlan PartyBusOn(std::string name, std::function<void()> setUp, bool send = false) {
  return {std::move(name), [setUp, send](Driver& d, std::string* error) {
            WelcomedPlayer(9, 5400, 12);
            if (setUp) setUp();
            LoadCityMap(d, 1.2);
            K::MenuSystem* menu = K::MenuSystem::instance();
            if (!menu) {
              if (error) *error = "the menu scene did not open";
              return false;
            }
            if (K::SessionHandler* clock = K::SessionHandler::instance();
                clock && clock->currentTimeFromServer.IsUnset()) {
              clock->currentTimeFromServer = platform::Services::Clock().LocalNow();
            }
            menu->changeState(K::StateID::SlotMachineState, false);
            d.Wait(0.6);
            if (send) {
              if (!d.Tap("ParticipateButton", error)) return false;
              d.Wait(1.5);
            }
            return true;
          }};
}

// The gift code popup with `code` typed and confirmed (none: just opened).
ShotPlan GiftCodeWith(std::string name, std::string code) {
  return {std::move(name), [code](Driver& d, std::string* error) {
            LoadCityMap(d, 1.2);
            K::GiftBag* bag = K::GiftBag::instance();
            if (!bag || !bag->inputName) {
              if (error) *error = "the menu scene has no gift code popup";
              return false;
            }
            bag->Gift_bag();
            d.Wait(0.4);
            if (!code.empty()) {
              bag->inputName->SetText(code);
              if (!d.Tap("ConfirmButton", error)) return false;
            }
            d.Wait(0.4);
            return true;
          }};
}

// The lucky draw's wheel opened, spun onto `weight` when it is not 0, and its
// prize shown; or, with `settle` given, caught that long after the spin ended.
ShotPlan WheelOn(std::string name, int weight, double settle = 0) {
  return {std::move(name), [weight, settle](Driver& d, std::string* error) {
            LoadCityMap(d, 1.2);
            K::LuckyDraw* wheel = K::LuckyDraw::instance();
            if (!wheel) {
              if (error) *error = "the menu scene has no lucky draw";
              return false;
            }
            wheel->Roulette();
            d.Wait(0.4);
            if (weight > 0) {
              K::LuckyDraw::draw = true;  // as the watched video's answer finds it
              wheel->SetTimeWithWeight(weight);
              d.Wait(wheel->ContinuousTime + (settle > 0 ? settle : 5.5));
              if (settle > 0) return true;
              wheel->ReceiveButton();
              d.Wait(0.4);
            }
            return true;
          }};
}

// The casino, switched on for the picture, with `bets` bets of 100 coins played out by the bet button.
ShotPlan CasinoOn(std::string name, int coins, int bets) {
  return {std::move(name), [coins, bets](Driver& d, std::string* error) {
            WelcomedPlayer(9, coins, 12);
            LoadCityMap(d, 1.2);
            K::MenuSystem* menu = K::MenuSystem::instance();
            if (!menu) {
              if (error) *error = "the menu scene did not open";
              return false;
            }
            menu->changeState(K::StateID::CasinoState, false);
            d.Wait(0.6);
            for (int i = 0; i < bets; ++i) {
              if (!d.Tap("Bet100", error)) return false;
              d.Wait(i + 1 < bets ? 6.0 : 3.6);
            }
            return true;
          }};
}

// The city map with its bonus launchers, after `taps` by name, each followed by `wait` seconds.
ShotPlan MapLaunchers(std::string name, std::vector<std::string> taps, double wait = 0.6,
                      std::function<void()> then = {}) {
  return {std::move(name), [taps, wait, then](Driver& d, std::string* error) {
            WelcomedPlayer(9, 5400, 35);
            LoadCityMap(d, 2.5);  // the curtain is open and takes no touches
            // The day's sign-in picture stands over the side buttons once the stand-in answers.
            SignInSettled(d);
            if (K::SignIn* sign = K::SignIn::instance.Get()) sign->OnClickCloseSignLayer();
            for (const std::string& tap : taps) {
              if (!d.Tap(tap, error)) return false;
              d.Wait(wait);
            }
            if (then) {
              then();
              d.Wait(wait);
            }
            return true;
          }};
}

// The city map with a starter-pack run `day` days old in `set`; its popup open unless `closed`.
ShotPlan StarterPackOn(std::string name, int day, bool large, bool closed = false) {
  return {std::move(name), [day, large, closed](Driver& d, std::string* error) {
            WelcomedPlayer(8, 5400, 35);
            LoadCityMap(d, 1.2);
            K::SessionHandler* clock = K::SessionHandler::instance();
            K::PersistentStarterPackSystem* pack = K::PersistentStarterPackSystem::instance();
            K::SwrveManager* live = K::SwrveManager::Existing();
            if (!clock || !pack || !live) {
              if (error) *error = "the menu scene has no game clock, live values or starter pack";
              return false;
            }
            if (clock->currentTimeFromServer.IsUnset())
              clock->currentTimeFromServer = platform::Services::Clock().LocalNow();
            // The picture stands in for the server's time, which this edition never takes.
            K::SessionHandler::isServerTimeFetched = true;
            live->starterPackType = K::StarterPackType::var_new_starter_pack;
            live->starterPackSkuSet =
                large ? K::StarterPackSkuSet::var_large_combo_pack : K::StarterPackSkuSet::var_escalating_combo_pack;
            using Pack = K::PersistentStarterPackSystem;
            const platform::DateTime now = clock->currentTimeFromServer;
            Pack::PersistentStarterPackStartTime.Set(K::Global::DateText(now.AddDays(-day).AddHours(-3)));
            Pack::PersistentStarterPackCycleNumber.Set(1);
            Pack::IsPersistentStarterPackShownOnce.Set(true);
            pack->StartPackTimer();
            d.Wait(0.4);
            if (!closed) pack->EnableOfferPopup();
            // The floating button follows the pack's once-a-second check, which counts real time:
            // on a slow machine it takes more frames to come.
            auto shown = [pack, closed] { return closed ? pack->FloatingButtonShown() : pack->PopupShown(); };
            d.Wait(0.8);
            if (closed) {
              // The picture is of the map with the button: an offer popup that opened by itself goes first.
              if (pack->PopupShown()) pack->CloseOfferPopup();
              K::ResturantUnlockOfferScript* street = K::ResturantUnlockOfferScript::Instance();
              if (street && street->PopupShown()) street->ClosePOPup();
            }
            for (int tries = 0; tries < 40 && !shown(); ++tries) d.Wait(0.25);
            if (!shown()) {
              if (error) *error = "the starter pack did not show";
              return false;
            }
            return true;
          }};
}

// The street offer on the city map, priced, its popup open unless `closed`.
ShotPlan StreetOfferOn(std::string name, bool closed) {
  return {std::move(name), [closed](Driver& d, std::string* error) {
            WelcomedPlayer(12, 5400, 35);
            LoadCityMap(d, 1.2);
            K::SessionHandler* clock = K::SessionHandler::instance();
            K::ResturantUnlockOfferScript* offer = K::ResturantUnlockOfferScript::Instance();
            if (!clock || !offer) {
              if (error) *error = "the menu scene has no game clock or street offer";
              return false;
            }
            if (clock->currentTimeFromServer.IsUnset())
              clock->currentTimeFromServer = platform::Services::Clock().LocalNow();
            for (int city : {1, 6, 2, 14}) K::Global::citiesUnlocked[city] = true;
            K::Global::starsAchievedPerLevel[80] = 3;
            K::Global::LatestUnlockedCityID.Set(2);
            // The store's price for the location, which this edition's store never localises.
            K::ResturantUnlockOfferScript::iapPriceForNonPayer = "$2.99";
            K::Global::IsResturantOfferEnabledFromSwrve.Set(true);
            offer->StartCheck();
            d.Wait(1.2);
            if (closed) offer->ClosePOPup();
            d.Wait(0.4);
            if (!offer->IconShown() || offer->PopupShown() == closed) {
              if (error) *error = "the street offer did not show";
              return false;
            }
            return true;
          }};
}

// The menu scene on the city map at a level the dated offers take.
bool HolidayMap(Driver& d, std::string* error) {
  WelcomedPlayer(12, 5400, 35);
  LoadCityMap(d, 1.2);
  // A day's reward left showing by an earlier picture holds the dated offers back: it is taken first,
  // and the mark that it shows, a run's own, goes with it as on a fresh start.
  if (K::DailyRewardSystem* calendar = K::DailyRewardSystem::instance(); calendar && calendar->PopupShown()) {
    calendar->OnClickCloseButton();
    d.Wait(0.5);
  }
  K::Global::isShowingDailyReward = false;
  K::SessionHandler* clock = K::SessionHandler::instance();
  if (!clock || !K::ChristmasOffer::instance() || !K::ChineseNewYearEvent::instance()) {
    if (error) *error = "the menu scene has no game clock or dated offers";
    return false;
  }
  if (clock->currentTimeFromServer.IsUnset()) clock->currentTimeFromServer = platform::Services::Clock().LocalNow();
  // The packs' amounts, as the store reads them once a run.
  if (!K::ConfigResponse::LoadBalanceDocument()) {
    if (error) *error = "the balance document did not load";
    return false;
  }
  return true;
}

// Runs `check` as if the server's clock read `when` and the offer's switch were on; both go
// back afterwards, so the offers never open by themselves in another picture.
template <typename F>
void AsOn(platform::DateTime when, bool& serverSwitch, F check) {
  K::SessionHandler* clock = K::SessionHandler::instance();
  const platform::DateTime kept = clock->currentTimeFromServer;
  const bool fetched = K::SessionHandler::isServerTimeFetched;
  // The game clock reads the server's time only once it has been fetched.
  K::SessionHandler::isServerTimeFetched = true;
  clock->currentTimeFromServer = when;
  serverSwitch = true;
  check();
  serverSwitch = false;
  clock->currentTimeFromServer = kept;
  K::SessionHandler::isServerTimeFetched = fetched;
}

enum class Holiday { kPopup, kButton, kOver };

// The Christmas offer on day `day` of its window for a non-payer or a payer.
ShotPlan ChristmasOn(std::string name, int day, bool payer, Holiday what) {
  return {std::move(name), [day, payer, what](Driver& d, std::string* error) {
            if (!HolidayMap(d, error)) return false;
            K::ChristmasOffer& offer = *K::ChristmasOffer::instance();
            K::InAppPurchaseScript::typeOfPayer =
                payer ? K::InAppPurchaseScript::TypeOfPayer::Payer : K::InAppPurchaseScript::TypeOfPayer::NonPayer;
            const platform::DateTime start = platform::DateTime::Utc(2017, 12, 12, 12);
            if (what == Holiday::kOver) {
              K::ChristmasOffer::IsChristmasOfferShownOnce.Set(true);
              AsOn(platform::DateTime::Utc(2018, 1, 3, 12), K::Global::isChristmasOfferEnabledOnServer,
                   [&offer] { offer.GetOfferDay(); });
            } else {
              AsOn(start.AddDays(day), K::Global::isChristmasOfferEnabledOnServer, [&offer] { offer.GetOfferDay(); });
              if (what == Holiday::kButton) offer.DisableChristmasOfferPopUp();
            }
            K::InAppPurchaseScript::typeOfPayer = K::InAppPurchaseScript::TypeOfPayer::NonPayer;
            d.Wait(0.6);
            const bool shown = what == Holiday::kOver ? offer.OverPopupShown()
                               : what == Holiday::kPopup
                                   ? offer.PopupShown()
                                   : offer.christmasOfferButton && !offer.PopupShown() &&
                                         offer.christmasOfferButton->ActiveInHierarchy() && offer.menuHUDCoinOffer &&
                                         offer.menuHUDCoinOffer->ActiveInHierarchy();
            if (!shown && error) *error = "the Christmas offer did not show";
            return shown;
          }};
}

// The summer offer's data-made popup as the store configuration's record fills it, or its over popup.
ShotPlan SummerOn(std::string name, bool over) {
  return {std::move(name), [over](Driver& d, std::string* error) {
            if (!HolidayMap(d, error)) return false;
            K::ChineseNewYearEvent& offer = *K::ChineseNewYearEvent::instance();
            K::ServerAutoPopup* popup = K::ServerAutoPopup::instance();
            if (!popup) {
              if (error) *error = "the menu scene has no offer popup";
              return false;
            }
            if (over) {
              offer.EnableEventOverPopUp();
            } else {
              K::IAPMenuUIElements::presentPopupDetails.startDate =
                  K::Global::DateText(K::SessionHandler::instance()->currentTimeFromServer.IsUnset()
                                          ? platform::Services::Clock().LocalNow()
                                          : K::SessionHandler::instance()->currentTimeFromServer);
              K::IAPMenuUIElements::presentPopupDetails.validDays = "3";
              const nlohmann::json record = {{"Title", K::Localization::Get("summerOfferTitle")},
                                             {"SubTitle", K::Localization::Get("summerOfferBody")},
                                             {"ButtonText", K::Localization::Get("summerOfferGet")},
                                             {"EndingInText", K::Localization::Get("offerEndsIn")},
                                             {"CoinAmount", "60,000"},
                                             {"GemAmount", "600"},
                                             {"coinMultiplierShow", false},
                                             {"gemMultiplierShow", false},
                                             {"coinBonusShow", false},
                                             {"gemBonusShow", false},
                                             {"showTimer", true},
                                             {"showDecorations", false}};
              popup->DisplayPopUp(record, nullptr);
            }
            d.Wait(1.2);
            const bool shown = over ? offer.OverPopupShown() : popup->node().ActiveInHierarchy();
            if (!shown && error) *error = "the summer offer did not show";
            return shown;
          }};
}
// The harvest sale (or, with `oneDay`, the one-day sale) opened as the map opens it, or
// the over popup they share.
ShotPlan HolidaySaleOn(std::string name, bool oneDay, bool over) {
  return {
      std::move(name), [oneDay, over](Driver& d, std::string* error) {
        if (!HolidayMap(d, error)) return false;
        K::ThanksGivingEvent* sales = K::ThanksGivingEvent::InScene();
        if (!sales) {
          if (error) *error = "the menu scene has no holiday sales";
          return false;
        }
        const platform::DateTime start = platform::DateTime::Utc(2017, 11, 22, 12);
        if (over) {
          sales->ShowEventOver(oneDay ? "cyberMondayEventEndedTitle" : "thanksgivingEventEndedTitle");
        } else if (oneDay) {
          AsOn(start, K::Global::isCyberMondayEnabledOnServer, [sales] { sales->DisplayCyberMondayPopUp(); });
        } else {
          AsOn(start, K::Global::isThanksGivingEnabledOnServer, [sales] { sales->DisplayThanksGivingPopUp(); });
        }
        d.Wait(0.6);
        const bool shown = over ? sales->OverShown() : oneDay ? sales->CyberMondayShown() : sales->ThanksGivingShown();
        if (!shown && error) *error = "the holiday sale did not show";
        return shown;
      }};
}

}  // namespace

std::vector<ShotPlan> OfferShots() {
  return {
      CalendarOn("offers_daily_reward_day1", 1),
      CalendarOn("offers_daily_reward_gem_day", 10),
      CalendarOn("offers_daily_reward_day28", 28),
      PartyBusOn("offers_party_bus_home", {}),
      PartyBusOn("offers_party_bus_away", {}, true),
      PartyBusOn("offers_party_bus_back",
                 [] {
                   K::CoinToGemConverter::SetCanClaimConvertedReward(true);
                   K::CoinToGemConverter::SetSeenAnimationOnClaim(true);
                 }),
      PartyBusOn("offers_party_bus_cap", [] { K::GameManager::SetTG(40); }),
      CasinoOn("offers_casino", 5400, 0),
      CasinoOn("offers_casino_first_spin", 5400, 1),
      CasinoOn("offers_casino_not_enough", 50, 1),
      WheelOn("offers_lucky_draw", 0),
      WheelOn("offers_lucky_draw_gems", 65),
      WheelOn("offers_lucky_draw_slowing", 51, 1.5),
      WheelOn("offers_lucky_draw_stopped", 51, 5.2),
      GiftCodeWith("offers_gift_code", ""),
      GiftCodeWith("offers_gift_code_wrong", "pancakes"),
      GiftCodeWith("offers_gift_code_reward", std::string(K::GiftBag::kDefaultGiftCode)),
      MapLaunchers("offers_ads_launchers", {}),
      MapLaunchers("offers_ads_coin_offer", {"CoinOfferButton"}),
      MapLaunchers("offers_ads_gem_offer", {"GemOfferButton"}),
      MapLaunchers("offers_ads_coin_result", {"CoinOfferButton", "CoinWatchButton"}, 2.0),
      MapLaunchers("offers_ads_gem_result", {"GemOfferButton", "GemWatchButton"}, 2.0),
      MapLaunchers("offers_ads_gem_tv_wait", {"GemTvButton"}, 2.0),
      MapLaunchers("offers_ads_open_bus", {"PartyBusButton"}),
      MapLaunchers("offers_ads_open_wheel", {"LuckyDrawButton"}),
      MapLaunchers("offers_ads_open_gift_code", {"GiftCodeButton"}),
      MapLaunchers("offers_ads_bus_back_banner", {}, 0.6,
                   [] {
                     // A trip that ended an hour ago, its banner not seen yet.
                     K::SessionHandler* clock = K::SessionHandler::instance();
                     if (!clock) return;
                     if (clock->currentTimeFromServer.IsUnset())
                       clock->currentTimeFromServer = platform::Services::Clock().LocalNow();
                     const platform::DateTime now = clock->currentTimeFromServer;
                     K::save::pending::ConverterTimerStaredTime.Set(K::Global::DateText(now.AddHours(-5)));
                     K::save::pending::ConverterTimerEndTime.Set(K::Global::DateText(now.AddHours(-1)));
                     K::CoinToGemConverter::SeenBannerKey.Set(false);
                     if (K::CitySelectionState* map = K::CitySelectionState::instance())
                       map->CheckForConverterTimerEnd();
                   }),
      StarterPackOn("offers_starter_pack_day1", 0, false),
      StarterPackOn("offers_starter_pack_large_day3", 2, true),
      StarterPackOn("offers_starter_pack_button", 1, false, true),
      StreetOfferOn("offers_street_offer", false),
      StreetOfferOn("offers_street_offer_icon", true),
      HolidaySaleOn("offers_harvest_sale_popup", false, false),
      HolidaySaleOn("offers_one_day_sale_popup", true, false),
      HolidaySaleOn("offers_harvest_sale_over", false, true),
      ChristmasOn("offers_christmas_popup", 3, false, Holiday::kPopup),
      ChristmasOn("offers_christmas_payer_last_days", 18, true, Holiday::kPopup),
      ChristmasOn("offers_christmas_button", 5, false, Holiday::kButton),
      ChristmasOn("offers_christmas_over", 0, false, Holiday::kOver),
      SummerOn("offers_summer_popup", false),
      SummerOn("offers_summer_over", true),
  };
}

}  // namespace playtest
