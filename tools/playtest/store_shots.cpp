/*
 * Builds the list of store pictures, each a name and a closure that does nothing until a driver
 * runs it. A run loads the city map or a street's level map, opens the store on one tab, then lets
 * a hook put a message, payment layer or partner sheet on top. A plan whose store or city map
 * cannot be reached returns false with a reason. The closures work through the game's singletons,
 * static fields and saved values, so the order of their steps matters.
 */
#include "playtest/store_shots.h"

#include <nlohmann/json.hpp>

#include "analytics/facebook_manager.h"
#include "app/runtime.h"
#include "map/city_selection_state.h"
#include "platform/scene.h"
#include "sandbox/channel_plugin.h"
#include "sandbox/sandbox.h"
#include "save/pending_feature_values.h"
#include "shell/localization.h"
#include "shell/menu_system.h"
#include "startup/config_response.h"
#include "state/run_context.h"
#include "state/stored_progress.h"
#include "state/stored_session.h"
#include "store/iap_menu_ui_elements.h"
#include "store/menu_pay.h"
#include "store/mini_store_script.h"
#include "store/server_iap_handler.h"
#include "store/store_menu_state.h"
#include "title/main_menu_state.h"

namespace playtest {
namespace {

namespace K = kalvette;

// The local sandbox must exist by the time this is called, as its pointer is used unchecked. The
// calls below sit inside hooks, so they happen while a plan runs and not while the list is built.
sandbox::ChannelPlugin& Partner() { return K::Runtime::LocalSandbox()->Plugin(); }

// Needs a loaded scene. Success is judged by the menu system's current state, not by the click
// having been made; `error` may be null.
bool OpenStore(Driver& d, std::string* error) {
  K::StoreMenuState* store = K::StoreMenuState::instance();
  if (!store) {
    if (error) *error = "no store in the scene";
    return false;
  }
  store->OnClickStoreState();
  // A fresh player's first lesson holds the store shut; the picture opens it as the lesson's end would.
  if (K::MenuSystem::instance()->CurrentStateID() != K::StateID::StoreMenuState) {
    K::MenuSystem::instance()->changeState(K::StateID::StoreMenuState, true);
  }
  // The state is read again only after this wait, so a screen that has left the store by then
  // counts as a failure.
  d.Wait(0.6);
  if (K::MenuSystem::instance()->CurrentStateID() == K::StateID::StoreMenuState) return true;
  if (error) *error = "the store did not open";
  return false;
}

// Three offers as the server would publish them: coins, a bonus pack of both, and gems.
void PublishOffers() {
  // Every value is a string, numbers and booleans included, and the id serves as the SKU name too.
  // For example, shot_coins carries "5000" coins with a coin multiplier of "2" and a gem
  // multiplier of "1".
  auto offer = [](std::string id, std::string type, std::string price, std::string coins, std::string gems,
                  std::string coinTimes, std::string gemTimes, std::string percent) {
    return nlohmann::json{{"id", id},
                          {"priority", "0"},
                          {"minLevel", "0"},
                          {"maxCount", "3"},
                          {"startDate", "-1"},
                          {"endDate", "-1"},
                          {"validDays", "5"},
                          {"frequency", "-1"},
                          {"type", type},
                          {"popUpId", "-1"},
                          {"showPopUp", "false"},
                          {"skuName", id},
                          {"price", price},
                          {"coinRewarded", coins},
                          {"gemRewarded", gems},
                          {"offerCoinMultipier", coinTimes},
                          {"offerGemMultipier", gemTimes},
                          {"offerCoinRewarded", "0"},
                          {"offerGemRewarded", "0"},
                          {"offerPercent", percent},
                          {"showCount", "true"},
                          {"showTimer", "true"}};
  };
  // The JSON library reads a braced list as an object only when each element is a pair starting
  // with a string. So the outer braces give an object with the key offerData, while the inner
  // list, whose elements are objects, becomes an array of four offers, one of each type.
  nlohmann::json document = {{"offerData",
                              {offer("shot_coins", "coin", "$1.99", "5000", "0", "2", "1", "0"),
                               offer("shot_combo", "gemAndCoin", "$9.99", "20000", "200", "3", "2", "0"),
                               offer("shot_bonus", "bonus", "$4.99", "8000", "80", "1", "1", "30"),
                               offer("shot_gems", "gem", "$2.99", "0", "60", "1", "2", "0")}}};
  // The old elements and the previous list are emptied before the new document goes in, so this
  // picture's offers do not mix with earlier ones.
  K::IAPMenuUIElements::elementDataList.list.clear();
  K::ServerIAPHandler::checkOfferInNextSession = false;
  // Without an instance no offers are published and no error is raised. The document is a local,
  // so the pointer passed below is good only until this function returns.
  if (K::IAPMenuUIElements* store = K::IAPMenuUIElements::instance()) {
    store->prevFinalList = nlohmann::json::array();
    store->CheckCascadeData(&document);
  }
}

// The store over the city map, or over a street's level map, on tab `tab`.
ShotPlan Store(std::string name, bool street, int tab, std::function<void()> before = {},
               std::function<void()> after = {}, bool offers = false) {
  // Everything is captured by value because the closure runs after Store has returned.
  return {std::move(name), [street, tab, before, after, offers](Driver& d, std::string* error) {
            K::ConfigResponse::LoadBalanceDocument();
            // This hook runs before the scene loads, so the saved values it sets are in place when
            // the scene's objects start. A default `{}` hook is an empty function and is skipped.
            if (before) before();
            K::MenuSystem::ResetRunStatics();
            K::Global::isGamePlayState = false;
            if (street) {
              K::Global::cityID = 0;
              K::Global::TempCityID.Set(0);
              K::Global::loadLevelSelectionScreen = true;
              platform::SceneManager::Load("City1");
              d.Wait(1.8);
            } else {
              K::Global::loadCitySelectionState = true;
              platform::SceneManager::Load("MainMenu");
              d.Wait(1.6);
            }
            // Offers go in after the load, because publishing needs the scene's store elements,
            // and before the store is opened.
            if (offers) PublishOffers();
            if (!OpenStore(d, error)) return false;
            // The list below uses tab 0 for coins, 1 for gems, 2 for the free tab and 3 for
            // offers.
            K::StoreMenuState::instance()->OnClickChooseInApp(tab);
            // Runs with the store open on its tab; the wait after it gives whatever it opened time
            // to appear.
            if (after) after();
            d.Wait(0.4);
            return true;
          }};
}

// The city map's shortage message, with its way to the store.
ShotPlan Shortage() {
  return {"store_shortage", [](Driver& d, std::string* error) {
            LoadCityMap(d, 1.6);
            K::CitySelectionState* map = K::CitySelectionState::instance();
            if (!map) {
              if (error) *error = "no city map";
              return false;
            }
            map->ChallengeShortage(false);
            d.Wait(0.5);
            return true;
          }};
}

}  // namespace

std::vector<ShotPlan> StoreShots() {
  return {
      Store("store_coins", false, 0),
      Store("store_gems", false, 1),
      Store("store_free", false, 2),
      Store("store_free_followed", false, 2, [] { K::save::pending::isTwitterFollowed.Set(true); }),
      Store("store_over_street", true, 1),
      Store("store_offers", false, 3, {}, {}, true),
      Shortage(),
      Store("store_pay_input", false, 2, {},
            [] {
              K::MenuPay* pay = K::MenuPay::instance();
              pay->OpenInputIDLayer();
              pay->InputText->SetText("KV1798685580981F277F599");
              pay->ErrorText->text = std::string(K::MenuPay::kNothingPending);
            }),
      Store("store_pay_verify", false, 2, {},
            [] {
              K::MenuPay* pay = K::MenuPay::instance();
              pay->OpenInputIDLayer();
              pay->OpenVerifyPay();
            }),
      Store("store_mini", true, 0, {},
            [] {
              // The store is already open at this point, so the menu goes back to the level map
              // first and the mini store is pictured over the street.
              K::MenuSystem::instance()->changeState(K::StateID::LevelSelectionState, false);
              K::MiniStoreScript::instance()->DisplayMiniStore();
            }),
      Store("store_pay_waiting", false, 0, {}, [] { K::MenuPay::instance()->OpenLayer(); }),
      Store("store_pay_succeeded", false, 0, {}, [] { K::MenuPay::instance()->StopLayer(true); }),
      Store("store_pay_failed", false, 0, {}, [] { K::MenuPay::instance()->StopLayer(false); }),
      // The partner's own sheets over the store and the mini store.
      Store("store_sheet_coins", false, 0, {}, [] { Partner().Call("Purchase", R"(["Pellacott.coins1"])"); }),
      Store("store_sheet_combo", true, 0, {},
            [] {
              K::MenuSystem::instance()->changeState(K::StateID::LevelSelectionState, false);
              K::MiniStoreScript::instance()->DisplayMiniStore();
              // Called last, so that the sheet comes up over the mini store.
              Partner().Call("Purchase", R"(["combo_pack_cms_1"])");
            }),
      Store("store_sheet_video", false, 2, {},
            [] {
              Partner().SetVideoPolls(100000);
              Partner().Call("ActiveRewardVideo");
              // The loop makes 40,000 polls against the 100,000 set above, so by its count the
              // video is 40 percent through when the picture is taken, not finished.
              for (int i = 0; i < 40000; ++i) Partner().Poll();
            }),
      // The social login's row, its reward message, and what a login that never answers says.
      Store(
          "store_free_login_reward", false, 2, [] { K::save::pending::launchedOnce.Set(false); },
          [] {
            // The answer is set before the login starts, so the login finds it waiting.
            K::Runtime::LocalSandbox()->Social().SetAnswer(sandbox::SocialStandIn::Answer::kAccept);
            if (K::FacebookManager* social = K::FacebookManager::instance()) social->CallFBLogin(0);
          }),
      Store("store_free_logged_in", false, 2, [] { K::save::pending::launchedOnce.Set(true); }),
      Store(
          "store_free_login_timeout", false, 2, [] { K::save::pending::launchedOnce.Set(false); },
          [] {
            // The message is put up directly, so the picture need not sit through a real timeout.
            K::MainMenuState::instance()->DisplayNotificationPopUp(true, K::Localization::Get("oops"),
                                                                   K::Localization::Get("socialLoginTimedOut"));
          }),
      Store("store_free_page_liked", false, 2, {},
            [] {
              // All three flags are set before the check is called: the page liked, its message
              // not yet shown, and no level-up pending.
              K::save::pending::isFBPageLiked.Set(true);
              K::save::pending::fbLikePopShown.Set(false);
              K::Global::isPlayerLevelUp.Set(false);
              if (K::FacebookManager* social = K::FacebookManager::instance()) social->CheckFacebookLikedPopup();
            }),
  };
}

}  // namespace playtest
