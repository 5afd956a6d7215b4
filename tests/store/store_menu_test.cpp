// The store screen played by touches: opened from a street's counters, its
// tabs, every pack's button reaching the purchase controller with its own
// index, and the offers tab, which is offered only while there are offers.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "map/city_selection_state.h"
#include "platform/inspect.h"
#include "platform/scene.h"
#include "playtest/shots.h"
#include "quests/daily_quest_ui_handler.h"
#include "services/setting_script.h"
#include "shell/localization.h"
#include "shell/localization_languages.h"
#include "shell/main_menu_links.h"
#include "shell/menu_fixture.h"
#include "shell/menu_system.h"
#include "startup/config_response.h"
#include "state/date_text.h"
#include "state/game_clock.h"
#include "state/stored_session.h"
#include "store/iap_menu_ui_elements.h"
#include "store/in_app_purchase_script.h"
#include "store/purchase_catalogue.h"
#include "store/server_iap_handler.h"
#include "store/store_menu_state.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {
namespace {

using Json = nlohmann::json;

// Drives the store screen by touches, either from a street's scene through StartInStreet or from
// the title scene that a test starts itself. Offers enter as a JSON document through
// PublishOffers, which a test calls once its scene runs and before it opens the store. The offer
// list and the next-session flag are static and outlast a scene, so TearDown puts both back.
class StoreMenu : public ShellTest {
 protected:
  void TearDown() override {
    // An offer left here would carry into the next test, and the first test below expects a store
    // without the offers tab.
    IAPMenuUIElements::elementDataList.list.clear();
    ServerIAPHandler::checkOfferInNextSession = false;
    ShellTest::TearDown();
  }
  void StartInStreet() {
    Global::cityID = 0;
    Global::TempCityID.Set(0);
    Global::loadLevelSelectionScreen = true;
    Start("City1");
    // The catalogue is reached through static functions, so pack amounts set by an earlier test in
    // the same process could still stand in it.
    PurchaseCatalogue::Reset();
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    driver.Wait(1.8);
    ASSERT_EQ(Current(), StateID::LevelSelectionState);
  }
  // Two offers the server might publish, live for a week from now.
  static Json Offers() {
    // Every value is a string, numbers and booleans included. The SKU repeats the id, so a test
    // can recognise the offer bought by its id.
    auto offer = [](std::string id, std::string type, std::string price) {
      return Json{{"id", id},
                  {"priority", "0"},
                  {"minLevel", "0"},
                  {"maxCount", "3"},
                  {"startDate", "-1"},
                  {"endDate", "-1"},
                  {"validDays", "7"},
                  {"frequency", "-1"},
                  {"type", type},
                  {"popUpId", "-1"},
                  {"showPopUp", "false"},
                  {"skuName", id},
                  {"price", price},
                  {"coinRewarded", "5000"},
                  {"gemRewarded", "50"},
                  {"offerCoinMultipier", "2"},
                  {"offerGemMultipier", "3"},
                  {"offerCoinRewarded", "0"},
                  {"offerGemRewarded", "0"},
                  {"offerPercent", "0"},
                  {"showCount", "true"},
                  {"showTimer", "true"}};
    };
    // The inner braces hold two objects, not a string and a value, so the JSON library builds an
    // array under "offerData".
    return {{"offerData", {offer("spring_coins", "coin", "$1.99"), offer("spring_combo", "gemAndCoin", "$9.99")}}};
  }
  // The document is local and handed over by pointer, so it lives only until this method returns.
  // The flag is lowered on each call because the language test publishes several times before
  // TearDown runs.
  void PublishOffers() {
    ServerIAPHandler::checkOfferInNextSession = false;
    Json document = Offers();
    IAPMenuUIElements::instance()->CheckCascadeData(&document);
  }
};

TEST_F(StoreMenu, TheCountersOpenTheStoreOnTheirTabAndEveryPackAsksForItsOwnIndex) {
  StartInStreet();
  Tap("Treasury/Coins");
  driver.Wait(0.5);
  ASSERT_EQ(Current(), StateID::StoreMenuState);
  EXPECT_TRUE(Visible("CoinPackMenu/CoinPack1"));
  EXPECT_FALSE(Visible("StoreTabs/Tab3")) << "no offers, no offers tab";
  // The purchase controller without the partner's bridge: a tap marks its pack and charges nothing.
  if (!InAppPurchaseScript::instance()) platform::CreateNode("Purchases").AddComponent<InAppPurchaseScript>();
  ASSERT_NE(InAppPurchaseScript::instance(), nullptr);
  InAppPurchaseScript& controller = *InAppPurchaseScript::instance();
  // Coins come first, then gems, so each pass also checks that the other currency's cards have
  // gone.
  for (bool gems : {false, true}) {
    Tap(gems ? "StoreTabs/Tab1" : "StoreTabs/Tab0");
    driver.Wait(0.2);
    EXPECT_EQ(Visible("GemPackMenu/GemPack1"), gems);
    EXPECT_EQ(Visible("CoinPackMenu/CoinPack1"), !gems);
    // A card's name counts from one, while the index its button passes comes from kPackButtons and
    // need not match its place: the sixth card, at position 5, passes pack 6.
    for (std::size_t card = 0; card < StoreMenuState::kPackButtons.size(); ++card) {
      const std::string name = std::string(gems ? "GemPack" : "CoinPack") + std::to_string(card + 1);
      SCOPED_TRACE(name);
      const int pack = StoreMenuState::kPackButtons[card];
      const PurchaseValue value = gems ? PurchaseCatalogue::Gem(pack) : PurchaseCatalogue::Coin(pack);
      const platform::Node* title = driver.Find(name + "/Header/Title");
      ASSERT_NE(title, nullptr);
      std::string shown = title->GetComponent<platform::UiLabel>()->text;
      // The title may group its thousands, so "3,500" becomes "3500" before it is compared with
      // the plain number.
      std::erase(shown, ',');
      EXPECT_EQ(shown, std::to_string(gems ? value.gems : value.coins));
      // Cleared before the tap, so a mark left by the previous card cannot pass for this one's.
      controller.ClearMarks();
      Tap(name + "/Footer/Buy");
      EXPECT_EQ(gems ? controller.gems : controller.coins, true);
      EXPECT_EQ(gems ? controller.buygems : controller.buycoins, pack);
      controller.ClearMarks();
    }
  }
  Tap("StoreTabs/Tab2");
  driver.Wait(0.2);
  EXPECT_TRUE(Visible("FreeRow4/Button"));
  EXPECT_FALSE(Visible("FreeRow3/Button")) << "the page like is not carried out: no button that pays nothing";
  driver.Back();
  driver.Wait(0.5);
  EXPECT_EQ(Current(), StateID::LevelSelectionState);
}

// The store waits while the logout question or the daily quest panel holds the
// screen, and closes the settings panel it opens over.
TEST_F(StoreMenu, TheStoreWaitsForTheLogoutQuestionAndTheQuestPanelAndClosesTheSettings) {
  StartInStreet();
  MenuSystem& menu = *MenuSystem::instance();
  platform::Node& question = platform::CreateNode("LogoutQuestion");
  menu.fbLogoutPopUp = &question;
  Tap("Treasury/Coins");
  driver.Wait(0.5);
  EXPECT_EQ(Current(), StateID::LevelSelectionState) << "not over the logout question";
  // The question is put away before the quest panel takes the input, so each refusal has a single
  // cause.
  question.SetActive(false);
  DailyQuestUIHandler* quests = DailyQuestUIHandler::Instance();
  ASSERT_NE(quests, nullptr);
  quests->isInputEnabled = false;
  Tap("Treasury/Coins");
  driver.Wait(0.5);
  EXPECT_EQ(Current(), StateID::LevelSelectionState) << "not while the quest panel holds the input";
  quests->isInputEnabled = true;
  SettingScript* settings = menu.node().GetComponent<SettingScript>();
  ASSERT_NE(settings, nullptr);
  // The settings panel covers the counters; a shortage message under it opens the store.
  settings->SetEnabled(true);
  ASSERT_NE(StoreMenuState::instance(), nullptr);
  StoreMenuState::instance()->OnClickStoreState();
  driver.Wait(0.5);
  EXPECT_EQ(Current(), StateID::StoreMenuState);
  EXPECT_FALSE(settings->Enabled()) << "the settings panel under the store is closed";
}

TEST_F(StoreMenu, PublishedOffersBringTheOffersTabAndTheirTilesBuyThroughThePlatformStore) {
  Start("MainMenu");
  driver.Wait(1.0);
  PublishOffers();
  TitleLinks::OpenStore(0);
  driver.Wait(0.5);
  ASSERT_EQ(Current(), StateID::StoreMenuState);
  ASSERT_TRUE(Visible("StoreTabs/Tab3"));
  Tap("StoreTabs/Tab3");
  driver.Wait(0.3);
  // Slots count from zero: Slot1 holds the second offer, whose type "gemAndCoin" gives it the
  // combo tile.
  ASSERT_TRUE(Visible("Slot1/ComboOffer(Clone)/Buy"));
  IAPMenuUIElements& elements = *IAPMenuUIElements::instance();
  ASSERT_EQ(elements.offerStackElements.size(), 2u);
  OfferStack& combo = *elements.offerStackElements[1];
  EXPECT_EQ(combo.buyPrice->text, "$9.99");
  // The tile shows the amount times its multiplier: 5000 x 2 = 10000 coins, and 50 x 3 = 150 gems
  // on the next line.
  EXPECT_EQ(combo.coinBonusAmountText->text, "10000");
  EXPECT_EQ(combo.gemBonusAmountText->text, "150");
  EXPECT_EQ(combo.offerLimit->text, "3");
  // The countdown runs from the moment the offer was first seen: a week.
  driver.Wait(1.5);
  // A little over a second into the seven days, six whole days and some hours remain. Only the day
  // part is compared, as the rest keeps moving.
  EXPECT_EQ(combo.timerText->text.substr(0, 3), "6d:") << combo.timerText->text;
  Tap("Slot1/ComboOffer(Clone)/Buy");
  EXPECT_EQ(IAPMenuUIElements::skuToBuy, "spring_combo");
  EXPECT_TRUE(elements.isOperationTimerStart);
}

// A shortage message on the city map offers the way to the store, on the tab of what ran short.
TEST_F(StoreMenu, TheMapsShortageMessageOpensTheStoreOnTheTabOfWhatRanShort) {
  Start("MainMenu");
  driver.Wait(1.0);
  ASSERT_EQ(Current(), StateID::CitySelectionState);
  // With false the message leads to the gems tab, as the check on GemPack1 below shows.
  CitySelectionState::instance()->ChallengeShortage(false);
  driver.Wait(0.3);
  Tap("TextPopUp/Window/Content/StoreOkButton");
  driver.Wait(0.5);
  ASSERT_EQ(Current(), StateID::StoreMenuState);
  EXPECT_TRUE(Visible("GemPackMenu/GemPack1"));
  EXPECT_FALSE(Visible("StoreOkButton"));
  driver.Back();
  driver.Wait(0.5);
  // Closed with its OK, the message takes its store button with it.
  CitySelectionState::instance()->ChallengeShortage(true);
  driver.Wait(0.3);
  Tap("TextPopUp/Window/Content/OkButton0");
  driver.Wait(0.3);
  // An ordinary message shown afterwards must not bring back the store button of the shortage
  // message.
  MainMenuState::instance()->DisplayTextPopUp(true, "Hello", true, 0);
  driver.Wait(0.3);
  EXPECT_FALSE(Visible("StoreOkButton"));
}

// Every text of the offers tab fits its box in every language.
TEST_F(StoreMenu, TheOffersTabFitsInEveryLanguage) {
  for (std::string_view language : kLanguageNames) {
    SCOPED_TRACE(std::string(language));
    Start("MainMenu");
    driver.Wait(1.0);
    // Both the stored choice and the loaded texts change before the store opens, so its tiles are
    // filled in this language.
    Global::oldLanguageSelected.Set(language);
    Localization::SetLanguage(language);
    PublishOffers();
    TitleLinks::OpenStore(0);
    driver.Wait(0.4);
    // The result is dropped, so that problems gathered before the offers tab opens are not counted
    // against it.
    platform::inspect::TakeProblems();
    StoreMenuState::instance()->OnClickChooseInApp(3);
    driver.Wait(0.4);
    // ADD_FAILURE does not end the test, so one run reports every problem in every language and
    // still reaches the clean-up below.
    for (const std::string& problem : playtest::ScreenProblems()) ADD_FAILURE() << problem;
    // TearDown runs once, after the whole loop, so each pass restores the language, empties the
    // offer list and stops the driver itself before the next Start.
    Localization::SetLanguage("English");
    IAPMenuUIElements::elementDataList.list.clear();
    driver.Stop();
    ResetRun();
  }
}

}  // namespace
}  // namespace kalvette::testing
