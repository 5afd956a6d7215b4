// The back key on the city map over the popups of the events, the stores and
// the lessons: each press closes what is on top, and only a bare map asks to leave.

#include <functional>
#include <string>

#include "events/quillo_event_master.h"
#include "events/seasonal_event_manager.h"
#include "events/super_chef_master.h"
#include "map/city_selection_state.h"
#include "platform/engine.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system_nodes.h"
#include "startup/city_download_popup.h"
#include "startup/game_bundles.h"
#include "state/session_state.h"
#include "state/stored_events.h"
#include "store/coin_offer.h"
#include "store/iap_menu_ui_elements.h"
#include "store/mini_store_script.h"
#include "store/server_iap_handler.h"

namespace kalvette::testing {
namespace {

class MapBackKey : public ShellTest {
 protected:
  void OnMap() {
    Start("MainMenu");
    driver.Wait(1.0);
    ASSERT_EQ(Current(), StateID::CitySelectionState);
    map = CitySelectionState::instance();
    ASSERT_TRUE(map);
  }
  void Press() {
    driver.Back();
    driver.Frames(1);
  }
  CitySelectionState* map = nullptr;
};

// The mini store closed from either map, unbought, weighs the store's offers
// again: an offer the configuration now holds gets its tile.
TEST_F(MapBackKey, ClosingTheMiniStoreWeighsTheStoresOffersAgain) {
  OnMap();
  IAPMenuUIElements* store = IAPMenuUIElements::instance();
  ASSERT_TRUE(store && MiniStoreScript::instance());
  const nlohmann::json offer = CoinOffer("-1");
  ServerIAPHandler::checkOfferInNextSession = false;
  for (StateID screen : {StateID::CitySelectionState, StateID::LevelSelectionState}) {
    SCOPED_TRACE(static_cast<int>(screen));
    if (screen != Current()) Menu().changeState(screen, false);
    driver.Wait(0.5);
    store->offerStackElements.clear();
    store->prevFinalList = nlohmann::json::array();
    ServerIAPHandler::serverControlJSONData = nlohmann::json{{"offerData", nlohmann::json::array({offer})}}.dump();
    MiniStoreScript::instance()->DisplayMiniStore();
    driver.Frames(1);
    Press();
    EXPECT_FALSE(MiniStoreScript::instance()->IsOpen());
    EXPECT_EQ(store->offerStackElements.size(), 1u);
  }
  ServerIAPHandler::serverControlJSONData.reset();
  IAPMenuUIElements::elementDataList.list.clear();
}

QuilloEventUIHandler& Quillo() { return QuilloEventMaster::Instance()->quilloEventUIHandler; }
SuperChefUIHandler& SuperChef() { return SuperChefMaster::Instance()->superChefUIHandler; }

TEST_F(MapBackKey, APopupOverTheMapIsClosedAndThePressDoesNotAskToLeave) {
  OnMap();
  ASSERT_TRUE(MiniStoreScript::instance() && SeasonalEventManager::instance());
  ASSERT_TRUE(QuilloEventMaster::Instance() && SuperChefMaster::Instance());
  struct Case {
    std::string what;
    std::function<void()> open;
    std::function<bool()> shown;
  };
  auto node = [](const platform::Ref<platform::Node>& n) {
    return Case{"", [&n] { SetShownWithParent(n, true); }, [&n] { return Shown(n); }};
  };
  auto named = [](std::string what, Case c) { return c.what = std::move(what), c; };
  const Case cases[] = {
      {"the mini store", [] { MiniStoreScript::instance()->DisplayMiniStore(); },
       [] { return MiniStoreScript::instance()->IsOpen(); }},
      named("the celebrity chef's main popup", node(Quillo().quilloEventMainPopup)),
      named("the celebrity chef's level start", node(Quillo().quilloEventLevelStartPopUp)),
      named("the celebrity chef's ticket shop", node(Quillo().quilloEventTicketBuyingPopUp)),
      named("the celebrity chef's end", node(Quillo().quilloEventEndPopUp)),
      named("the celebrity chef offline", node(Quillo().quilloEventNoInternetPopUp)),
      named("the chef challenge's info", node(SuperChef().superChefInfoPopUp)),
      named("the chef challenge's end", node(SuperChef().superChefEndPopUp)),
      named("the seasonal announcement", node(SeasonalEventManager::instance()->seasonalEventAnnouncementPopUp1)),
      named("the seasonal participation", node(SeasonalEventManager::instance()->HalloweenParticipatePopup)),
      named("the seasonal end", node(SeasonalEventManager::instance()->EventEndPopUp)),
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.open();
    driver.Frames(1);
    ASSERT_TRUE(c.shown());
    Press();
    EXPECT_FALSE(c.shown());
    EXPECT_FALSE(Shown(map->pressAgainToExit)) << "a press that closed a popup is used up";
    // What the popup led back to closes the same way; then the bare map asks to leave.
    for (int k = 0; k < 3 && !Shown(map->pressAgainToExit); ++k) Press();
    EXPECT_TRUE(Shown(map->pressAgainToExit));
    driver.Wait(3.5);
    ASSERT_FALSE(Shown(map->pressAgainToExit));
  }
  EXPECT_FALSE(platform::Engine::QuitRequested());
}

// Backing out of a paid event start while its street still downloads, by the
// back key or the download's own cancel button, stops the download and gives
// the mode's tickets back once, the no-burn booster's too.
TEST_F(MapBackKey, ACancelledEventStartGivesItsTicketsBack) {
  for (const bool button : {false, true}) {
    SCOPED_TRACE(button ? "the download's cancel button" : "the back key");
    driver.Stop();
    ResetRun();
    OnMap();
    ASSERT_TRUE(QuilloEventMaster::Instance() && Game::instance() && Game::instance()->downloadCityPopup);
    Global::QuilloEventTicketsCollected.Set(5);
    QuilloEventMaster::e_quilloEventModeType = QuilloEventMaster::quilloEventModeType::quilloEventModeType_2x;
    Global::isNoBurnBoosterOnForQuillo = true;
    Global::noBurnCostQuilloEvent = 2;
    SetShownWithParent(Quillo().quilloEventLevelStartPopUp, true);
    Quillo().tapped = true;
    Game::instance()->downloadCityPopup->Show(true);
    driver.Frames(1);
    if (button) {
      Tap("CancelButton");
    } else {
      Press();
    }
    EXPECT_FALSE(Game::instance()->downloadCityPopup->IsShown());
    EXPECT_FALSE(Quillo().tapped);
    EXPECT_EQ(Global::QuilloEventTicketsCollected.Get(), 5 + QuilloEventMaster::ticketsCostForPlaying[1] + 2);
    EXPECT_FALSE(Shown(map->pressAgainToExit));
    Global::isNoBurnBoosterOnForQuillo = false;
    Global::noBurnCostQuilloEvent = 0;
    QuilloEventMaster::e_quilloEventModeType = QuilloEventMaster::quilloEventModeType::quilloEventModeType_1x;
  }
}

}  // namespace
}  // namespace kalvette::testing
