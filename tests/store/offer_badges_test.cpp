// An offer the server pitches with a popup lights the offer badges by the
// wallet's counters, and they stay in sight on the party-bus screen, whose
// counters are the menu's own, until a change of the offers' levels puts
// them out.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "offers/chinese_new_year_event.h"
#include "platform/scene.h"
#include "platform/ui_canvas.h"
#include "shell/menu_fixture.h"
#include "startup/config_response.h"
#include "state/stored_guides.h"
#include "store/iap_menu_ui_elements.h"
#include "store/server_iap_handler.h"

namespace kalvette::testing {
namespace {

using Json = nlohmann::json;

// Runs the real menu shell and feeds the store's offer pass by hand, so a test can watch the
// badges react to a published document.
class OfferBadges : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Global::isWelcomingOnBoardingDone.Set(true);
    Global::IsSpaceStreetTripOnBoardingDone.Set(true);
  }
  // Offer records, the configuration text and the shown-once flag are static and would carry over
  // to the next test. They go before the shell itself is torn down.
  void TearDown() override {
    IAPMenuUIElements::elementDataList.list.clear();
    ServerIAPHandler::checkOfferInNextSession = false;
    ServerIAPHandler::serverControlLocalizedJSON.reset();
    IAPMenuUIElements::OfferShownOnce = false;
    ShellTest::TearDown();
  }
  // Numbers and booleans are passed as text, as in the published document. `priority` is the level
  // of the cascade, and `popup` names an entry of the popup configuration, with "-1" for none.
  static Json Offer(std::string id, std::string priority, std::string popup = "springOffer") {
    return Json{{"id", id},
                {"priority", priority},
                {"minLevel", "0"},
                {"maxCount", "3"},
                {"startDate", "-1"},
                {"endDate", "-1"},
                {"validDays", "7"},
                {"frequency", "-1"},
                {"type", "coin"},
                {"popUpId", popup},
                {"showPopUp", "true"},
                {"skuName", id},
                {"price", "$1.99"},
                {"coinRewarded", "5000"},
                {"gemRewarded", "50"},
                {"offerCoinMultipier", "2"},
                {"offerGemMultipier", "3"},
                {"offerCoinRewarded", "0"},
                {"offerGemRewarded", "0"},
                {"offerPercent", "0"},
                {"showCount", "true"},
                {"showTimer", "true"}};
  }
  static void Publish(Json offers) {
    // Cleared before each pass, so that a value left by an earlier pass cannot carry over into
    // this one.
    ServerIAPHandler::checkOfferInNextSession = false;
    Json document = {{"offerData", std::move(offers)}};
    IAPMenuUIElements::instance()->CheckCascadeData(&document);
  }
  // Asks for activity in the whole hierarchy: a badge that is active under a hidden parent is not
  // in sight. A reference to no node counts as unlit.
  static bool Lit(const platform::Ref<platform::Node>& badge) { return badge && badge->ActiveInHierarchy(); }
  // Walks up from the node itself and returns the order of the nearest canvas, as that one decides
  // how the node is layered. Without a canvas, or for a null node, the result is 0.
  static int SortOrderOver(const platform::Node* node) {
    for (; node; node = node->Parent()) {
      if (auto* canvas = node->GetComponent<platform::UiCanvas>()) return canvas->sortOrder;
    }
    return 0;
  }
};

TEST_F(OfferBadges, APitchedOfferLightsTheCountersBadgesOnThePartyBusScreenToo) {
  Start("MainMenu");
  driver.Wait(1.0);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  // The store's configuration comes with the splash, which this test starts after.
  if (!ServerIAPHandler::Instance()) platform::CreateNode("ServerIAPHandler").AddComponent<ServerIAPHandler>();
  // The configuration is kept as JSON text, hence the dump. Its "springOffer" id must equal the
  // popUpId of the published offer, or the offer would have no popup to match.
  ServerIAPHandler::serverControlLocalizedJSON = Json{
      {"autoPopupData",
       {{{"id", "springOffer"},
         {"startDate", "-1"},
         {"validDays", "7"},
         {"showIcon", "true"},
         {"showWhenIconClicked", "false"},
         {"iconImage", "spring"},
         {"showOnLaunch", "false"}}}}}.dump();
  Publish(Json::array({Offer("spring_coins", "0")}));
  driver.Wait(1.0);
  ChineseNewYearEvent* summer = ChineseNewYearEvent::instance();
  ASSERT_NE(summer, nullptr);
  // The baseline on the map comes first: unless both badges are lit here, finding them on the next
  // screen would prove nothing about the change of state.
  ASSERT_TRUE(Lit(summer->menuHUDCoinOffer)) << driver.Tree();
  ASSERT_TRUE(Lit(summer->menuHUDGemOffer));

  Menu().changeState(StateID::SlotMachineState, false);
  driver.Wait(0.5);
  ASSERT_EQ(Current(), StateID::SlotMachineState);
  EXPECT_TRUE(Lit(summer->menuHUDCoinOffer)) << "the party bus shows the menu's counters with their badges";
  EXPECT_TRUE(Lit(summer->menuHUDGemOffer));
  const platform::Node* page = driver.Find("PartyBusScreen");
  ASSERT_NE(page, nullptr);
  // Being active is not enough, since the page could cover the badge. The badge's canvas must sort
  // strictly above the page's.
  EXPECT_GT(SortOrderOver(summer->menuHUDCoinOffer.Get()), SortOrderOver(page)) << "drawn over the bus's page";

  // A second level of offers, neither with a popup: the badges go out, on this screen as on the map.
  Publish(Json::array({Offer("spring_coins", "0", "-1"), Offer("spring_gems", "1", "-1")}));
  // The badges are given a few frames to react, so the check does not depend on their going out
  // within the publishing call.
  driver.Wait(0.2);
  EXPECT_FALSE(Lit(summer->menuHUDCoinOffer));
  EXPECT_FALSE(Lit(summer->menuHUDGemOffer));
}

}  // namespace
}  // namespace kalvette::testing
