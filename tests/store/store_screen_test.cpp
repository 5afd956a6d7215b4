// The store as a player reaches it: from the city map's store button, through
// the partner's stand-in payment sheet, back to where it was opened.

#include <cctype>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>
#include "app/runtime.h"
#include "channel/pay_orders.h"
#include "channel/plugin_halvorn.h"

#include "level/game_manager.h"
#include "level/player_experience.h"
#include "missions/new_mission_manager.h"
#include "platform/inspect.h"
#include "platform/services.h"
#include "playtest/shots.h"
#include "sandbox/channel_plugin.h"
#include "sandbox/sandbox.h"
#include "save/pending_feature_values.h"
#include "shell/drawn.h"
#include "shell/localization.h"
#include "shell/localization_languages.h"
#include "shell/main_menu_links.h"
#include "shell/menu_fixture.h"
#include "shell/widgets/tabs.h"
#include "startup/config_response.h"
#include "state/stored_session.h"
#include "state/vx_data.h"
#include "store/in_app_purchase_script.h"
#include "store/menu_pay.h"
#include "store/mini_store_script.h"
#include "store/purchase_catalogue.h"
#include "store/purchaser.h"
#include "store/store_fixture.h"
#include "store/store_menu_state.h"
#include "title/main_menu_state.h"
namespace kalvette::testing {
namespace {

using Answer = sandbox::PaymentSheet::Answer;

// The checkout's line under the pack's amounts.
std::string SheetLine(const playtest::Driver& driver) {
  const platform::Node* line = driver.Find("Product/Text");
  return line ? line->GetComponent<platform::UiLabel>()->text : "(no line)";
}

// Each dearer pack gives more for the money than the one before it, on both tabs, as their cards show it.
TEST_F(StoreScreen, EachDearerPackGivesMorePerPriceThanTheOneBefore) {
  StartFromBoot();
  OpenStore();
  auto number = [](const std::string& text) {
    std::string digits;
    for (char c : text)
      if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') digits += c;
    return digits.empty() ? 0.0 : std::stod(digits);
  };
  auto text = [&](const std::string& path) {
    const platform::Node* node = driver.Find(path);
    const platform::UiLabel* label = node ? node->GetComponent<platform::UiLabel>() : nullptr;
    return label ? label->text : std::string();
  };
  for (const char* pack : {"CoinPack", "GemPack"}) {
    if (std::string(pack) == "GemPack") {
      Tap("StoreTabs/Tab1");
      driver.Wait(0.3);
    }
    double before = 0;
    for (int slot = 1; slot <= 6; ++slot) {
      const std::string card = pack + std::to_string(slot);
      SCOPED_TRACE(card);
      const double amount = number(text(card + "/Header/Title"));
      const double price = number(text(card + "/Footer/Buy/Label"));
      ASSERT_GT(amount, 0);
      ASSERT_GT(price, 0);
      EXPECT_GT(amount / price, before) << amount << " for " << price;
      before = amount / price;
    }
  }
}

TEST_F(StoreScreen, APackTappedInTheStoreIsPaidThroughThePartnerAndGrantedOnce) {
  StartFromBoot();
  const int coins = GameManager::TC();
  const int gems = GameManager::TG();
  OpenStore();
  // The partner's sheet: cancelled, then failed, then paid.
  for (const char* answer : {"SheetCancel", "SheetFail"}) {
    Tap("CoinPack2/Footer/Buy");
    Answered(0.5);
    EXPECT_TRUE(Partner().Sheet().has_value());
    Tap(answer);
    Answered(4);
    EXPECT_FALSE(Partner().Sheet().has_value());
    EXPECT_EQ(GameManager::TC(), coins) << answer;
    if (Visible("BuyFail/OK")) Tap("BuyFail/OK");
  }
  Tap("CoinPack2/Footer/Buy");
  Answered(0.5);
  EXPECT_EQ(SheetLine(driver), Localization::Get("storeCoinsTab") +
                                   "  $2.99");  // the pack's name and its card's price, not the product id
  Tap("SheetPay");
  Answered(5);
  EXPECT_EQ(GameManager::TC(), coins + 3500);
  EXPECT_EQ(PayOrders::pending.Get(), "null");
  Tap("Succeed/OK");  // the order screen's success layer

  Tap("StoreTabs/Tab1");
  driver.Wait(0.3);
  Tap("GemPack6/Footer/Buy");  // the sixth card passes pack 6
  Answered(0.5);
  EXPECT_EQ(SheetLine(driver), Localization::Get("storeGemsTab") + "  $49.99");
  Tap("SheetPay");
  Answered(5);
  EXPECT_EQ(GameManager::TG(), gems + 900);
  Tap("Succeed/OK");
  Answered(25);  // the partner's polling runs out
  EXPECT_EQ(GameManager::TC(), coins + 3500);
  EXPECT_EQ(GameManager::TG(), gems + 900);

  Tap("StorePanel/CloseButton");
  driver.Wait(0.5);
  EXPECT_EQ(Current(), StateID::CitySelectionState);
}

// The follow is a gift of the free tab: it also completes the first street's
// mission for free coins, whose words send the player to that tab (the map's
// coin video is another gift and does not count).
TEST_F(StoreScreen, TheFollowRowPaysOnceEvenWhenTappedTwiceDuringItsSound) {
  StartFromBoot();
  const NewMissionManager::MissionUI* freeCoins = NewMissionManager::Find(0, 2);
  ASSERT_TRUE(freeCoins) << "the first street's missions are read";
  ASSERT_FALSE(freeCoins->isUnlocked);
  const std::string words = Localization::Get("mission0_3Info");
  for (const char* place : {"storeTitle", "storeFreeTab"})
    EXPECT_NE(words.find(Localization::Get(place)), std::string::npos) << words << " names no " << place;
  const int coins = GameManager::TC();
  OpenStore();
  Tap("StoreTabs/Tab2");
  driver.Wait(0.3);
  // The row shows all it pays: its experience beside its coins and gems.
  ASSERT_TRUE(Visible("FreeRow4/Reward/Xp"));
  const platform::Node* shownXp = driver.Find("FreeRow4/Reward/XpAmount/Text");
  ASSERT_TRUE(shownXp);
  const int xp = PlayerExperience::PX();
  Tap("FreeRow4/Button");
  Tap("FreeRow4/Button");
  Answered(1);
  EXPECT_EQ(GameManager::TC(), coins + 500);
  EXPECT_EQ(std::to_string(PlayerExperience::PX() - xp), shownXp->GetComponent<platform::UiLabel>()->text)
      << "the row's experience is not what it paid";
  EXPECT_TRUE(save::pending::isTwitterFollowed.Get());
  EXPECT_FALSE(Visible("FreeRow4/Button"));
  EXPECT_TRUE(Visible("FreeRow4/Done"));
  EXPECT_TRUE(NewMissionManager::Find(0, 2)->isUnlocked) << "the mission for free coins is done";
  driver.Back();
  driver.Wait(0.5);
  EXPECT_EQ(Current(), StateID::CitySelectionState);
  // The thanks come at the next visit of the store, once, with the row's coins and gems.
  const MainMenuState& title = *MainMenuState::instance();
  EXPECT_FALSE(title.notificationPopUp->ActiveInHierarchy());
  OpenStore();
  ASSERT_TRUE(title.notificationPopUp->ActiveInHierarchy()) << driver.Tree();
  EXPECT_EQ(title.notificationText->text, Localization::Get("tyForFollowingUs") + "\n" +
                                              Localization::Get("youEarned") + " 500 " + Localization::Get("coins") +
                                              ", 5 " + Localization::Get("gems"));
  driver.Back();
  driver.Wait(0.3);
  driver.Back();
  driver.Wait(0.5);
  OpenStore();
  EXPECT_FALSE(title.notificationPopUp->ActiveInHierarchy()) << "thanked once";
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// In a street's scene the counters open the store on their own tab, and the
// back key returns to the level map.
TEST_F(StoreScreen, TheGemCounterOpensTheStoreOnItsTabInAStreetScene) {
  Global::cityID = 0;
  Global::TempCityID.Set(0);
  Global::loadLevelSelectionScreen = true;
  Start("City1");
  driver.Wait(1.8);
  ASSERT_EQ(Current(), StateID::LevelSelectionState);
  Tap("Treasury/Gems");
  driver.Wait(0.5);
  ASSERT_EQ(Current(), StateID::StoreMenuState);
  EXPECT_TRUE(Visible("GemPackMenu/GemPack1"));
  EXPECT_FALSE(Visible("CoinPackMenu/CoinPack1"));
  driver.Back();
  driver.Wait(0.5);
  EXPECT_EQ(Current(), StateID::LevelSelectionState);
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// The order screen grants the order the device holds, once, when its own
// number is typed and the server says it is paid to this account.
TEST_F(StoreScreen, TheOrderScreenGrantsOnlyThePendingOrderTypedByItsOwnNumberOnce) {
  StartFromBoot();
  // Paid, and the game closed before the partner's answer arrived.
  Partner().SetPaymentSheet({.answer = Answer::kKill, .waitForTap = true});
  OpenStore();
  Tap("StoreTabs/Tab1");
  Tap("GemPack1/Footer/Buy");
  Answered(0.5);
  Tap("SheetPay");
  Answered(1);
  const std::string order = Partner().LastOrderId();
  ASSERT_TRUE(PayOrders::Pending().has_value());
  ASSERT_EQ(PayOrders::Pending()->orderId, order);
  const int gems = GameManager::TG();

  Tap("StoreTabs/Tab2");
  Tap("MissingGoods/Button");
  MenuPay& pay = *MenuPay::instance();
  struct Case {
    std::string typed;
    int gemsAfter;
    std::string_view message;
  };
  const Case cases[] = {
      {"KVSOMEONEELSE1", gems, MenuPay::kNoAnswer},  // not the order this device holds
      {"../" + order, gems, MenuPay::kNoAnswer},
      {order, gems + 10, ""},
      {order, gems + 10, MenuPay::kAlreadyGranted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    pay.OpenInputIDLayer();
    pay.InputText->SetText(c.typed);
    driver.Wait(0.4);  // the panel eases in
    Tap("PayInput/Window/Content/Check");
    Answered(1);

    EXPECT_EQ(GameManager::TG(), c.gemsAfter);
    EXPECT_EQ(pay.ErrorText->text, c.message);
    EXPECT_FALSE(VX_Data::HasKey(c.typed)) << "typed text names no stored value";
    if (c.message.empty()) Tap("Succeed/OK");
  }
  EXPECT_EQ(PayOrders::pending.Get(), "null");
}

// The verify panel grants the payment the device still waits for once the
// server says it is paid, blocks the panel while it asks, and closes itself;
// with nothing pending it closes at once and says so. A tap beside a decided
// result puts it away.
TEST_F(StoreScreen, TheVerifyPanelGrantsTheWaitingPaymentOnceTheServerConfirmsIt) {
  StartFromBoot();
  Partner().SetPaymentSheet({.answer = Answer::kKill, .waitForTap = true});
  OpenStore();
  Tap("StoreTabs/Tab1");
  Tap("GemPack1/Footer/Buy");
  Answered(0.5);
  Tap("SheetPay");
  Answered(1);
  ASSERT_TRUE(PayOrders::Pending().has_value());
  const int gems = GameManager::TG();
  MenuPay& pay = *MenuPay::instance();

  Tap("StoreTabs/Tab2");
  Tap("MissingGoods/Button");
  driver.Wait(0.4);
  Tap("PayInput/Window/Content/LastPayment");
  driver.Wait(0.4);
  ASSERT_TRUE(Visible("VerifyPay/Window"));
  Tap("VerifyPay/Window/Content/Check");
  EXPECT_TRUE(Visible("PingbiBtn")) << "the panels wait while the server is asked";
  EXPECT_EQ(GameManager::TG(), gems) << "nothing is granted before the server's answer";
  Answered(1);
  EXPECT_EQ(GameManager::TG(), gems + 10);
  EXPECT_EQ(PayOrders::pending.Get(), "null");
  EXPECT_TRUE(Visible("Succeed/OK"));
  EXPECT_FALSE(Visible("VerifyPay/Window"));
  EXPECT_FALSE(Visible("PingbiBtn"));
  EXPECT_GT(pay.fWaitTime, 0);
  pay.OnClickAllClose();
  EXPECT_FALSE(Visible("PayLayers/Window"));

  driver.Wait(0.4);
  Tap("PayInput/Window/Content/LastPayment");
  driver.Wait(0.4);
  Tap("VerifyPay/Window/Content/Check");
  driver.Frames(2);
  EXPECT_FALSE(Visible("VerifyPay/Window")) << "nothing waits: the panel closes";
  EXPECT_EQ(pay.ErrorText->text, MenuPay::kNothingPending) << "and the order panel says so";

  // Another account's order is never granted here, and the panel says there is nothing for this one.
  PayOrders::pending.Set("KV77/someoneelse/2/1");
  pay.ErrorText->text.clear();
  Tap("PayInput/Window/Content/LastPayment");
  driver.Wait(0.4);
  Tap("VerifyPay/Window/Content/Check");
  Answered(1);
  EXPECT_FALSE(Visible("VerifyPay/Window"));
  EXPECT_EQ(pay.ErrorText->text, MenuPay::kNothingPending);
  EXPECT_EQ(GameManager::TG(), gems + 10);
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// The mini store's packs pay through the partner like the store's, each once,
// and finish their own order.
TEST_F(StoreScreen, AMiniStorePackIsGrantedOnceAndFinishesItsOwnOrder) {
  StartFromBoot();
  const int coins = GameManager::TC();
  const int gems = GameManager::TG();
  MiniStoreScript& mini = *MiniStoreScript::instance();
  mini.DisplayMiniStore();
  driver.Wait(0.4);
  // A failed and a cancelled payment leave no mark: a stray success grants nothing.
  for (const char* answer : {"SheetFail", "SheetCancel"}) {
    Tap("secondOffer/Footer/Buy");
    Answered(0.5);
    Tap(answer);
    Answered(4);
    EXPECT_FALSE(mini.gemItem) << answer;
    if (Visible("BuyFail/OK")) Tap("BuyFail/OK");
  }
  PluginHalvorn::Instance()->PurchaseSuccessCallBack("a stray success");
  EXPECT_EQ(GameManager::TC(), coins);
  Tap("firstOffer/Footer/Buy");
  Answered(0.5);
  Tap("SheetPay");
  Answered(25);
  EXPECT_EQ(GameManager::TC(), coins + 5000);
  EXPECT_EQ(GameManager::TG(), gems + 50);
  EXPECT_EQ(PayOrders::pending.Get(), "null");
  EXPECT_TRUE(PayOrders::WasGranted(Partner().LastOrderId()));
  EXPECT_FALSE(mini.IsOpen());
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// Every text of the store, the order panel, the mini store and the partner's sheets fits its box in every language.
// At 4:3, 16:9 and 21:9 the whole store stands on the screen, and every pack's picture, on the coins and the
// gems tab, is drawn inside its card's face (the card art less its shadow), the dearest pack's still filling
// most of it.
TEST_F(StoreScreen, EveryPacksPictureStandsInsideItsCardAtEveryShape) {
  constexpr float kFaceInset = 14;  // the card art's face starts this far inside its frame
  for (glm::ivec2 size : {glm::ivec2{960, 720}, glm::ivec2{1280, 720}, glm::ivec2{1680, 720}}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Start("MainMenu", size);
    driver.Wait(1.0);
    TitleLinks::OpenStore(0);
    driver.Wait(0.4);
    ASSERT_EQ(Current(), StateID::StoreMenuState);
    StoreMenuState& store = *StoreMenuState::instance();
    const glm::vec4 panel = store.iapScreen->Find("StorePanel")->GetComponent<platform::UiRect>()->ScreenRect();
    EXPECT_GE(panel.x, 0);
    EXPECT_LE(panel.x + panel.z, static_cast<float>(size.x));
    for (int tab : {0, 1}) {
      store.OnClickChooseInApp(tab);
      driver.Wait(0.2);
      int cards = 0;
      float dearest = 0, dearestFace = 0;
      for (const auto& card : store.tabMenus[static_cast<std::size_t>(tab)]->Children()) {
        if (!card->ActiveSelf()) continue;
        SCOPED_TRACE(card->name);
        ++cards;
        const auto* rect = card->GetComponent<platform::UiRect>();
        const glm::vec4 box = rect->ScreenRect();
        EXPECT_GE(box.x, 0);
        EXPECT_LE(box.x + box.z, static_cast<float>(size.x));
        const float inset = kFaceInset * box.z / rect->Size().x;
        const glm::vec4 picture = DrawnOnScreen(*card->Find("Picture")->GetComponent<platform::UiImage>());
        EXPECT_GE(picture.x, box.x + inset);
        EXPECT_LE(picture.x + picture.z, box.x + box.z - inset);
        EXPECT_GE(picture.y, box.y);
        EXPECT_LE(picture.y + picture.w, box.y + box.w);
        dearest = picture.z;
        dearestFace = box.z - 2 * inset;
      }
      EXPECT_EQ(cards, 6);
      EXPECT_GE(dearest, 0.8f * dearestFace) << "the dearest pack reads large";
    }
    driver.Stop();
    ResetRun();
  }
}

// The chosen tab of the store is plainly the chosen one: drawn from a picture of its own, in a colour
// of its own and with its word in full ink, while the others are all drawn alike, whichever tab is chosen.
TEST_F(StoreScreen, TheChosenTabIsDrawnApartFromTheOthers) {
  Start("MainMenu");
  driver.Wait(1.0);
  TitleLinks::OpenStore(0);
  driver.Wait(0.4);
  ASSERT_EQ(Current(), StateID::StoreMenuState);
  StoreMenuState& store = *StoreMenuState::instance();
  const kit::TabGroup& tabs = *store.tabGroup;
  for (int chosen : {1, 2, 0}) {
    SCOPED_TRACE(chosen);
    store.OnClickChooseInApp(chosen);
    driver.Wait(0.2);
    const platform::UiImage& face = *tabs.faces[static_cast<std::size_t>(chosen)];
    for (int other = 0; other < 3; ++other) {
      if (other == chosen) continue;
      const platform::UiImage& back = *tabs.faces[static_cast<std::size_t>(other)];
      EXPECT_NE(back.sprite->name, face.sprite->name);
      EXPECT_NE(back.color, face.color);
      EXPECT_LT(tabs.labels[static_cast<std::size_t>(other)]->style.color.a,
                tabs.labels[static_cast<std::size_t>(chosen)]->style.color.a);
      const platform::UiImage& first = *tabs.faces[chosen == 0 ? 1u : 0u];
      EXPECT_EQ(back.sprite->name, first.sprite->name) << "the others are drawn alike";
      EXPECT_EQ(back.color, first.color);
    }
  }
}

TEST_F(StoreScreen, TheStoresTextsFitInEveryLanguage) {
  for (std::string_view language : kLanguageNames) {
    SCOPED_TRACE(std::string(language));
    Start("MainMenu");
    driver.Wait(1.0);
    Global::oldLanguageSelected.Set(language);
    Localization::SetLanguage(language);
    driver.Frames(2);
    const std::function<void()> views[] = {
        [] { TitleLinks::OpenStore(0); },
        [] { StoreMenuState::instance()->OnClickChooseInApp(1); },
        [] { StoreMenuState::instance()->OnClickChooseInApp(2); },
        [] { MenuPay::instance()->OpenInputIDLayer(); },
        [] { MenuPay::instance()->OpenVerifyPay(); },
        [] {
          MenuPay::instance()->CloseMyVerifyPay();
          MenuPay::instance()->CloseInputIDLayer();
          MenuPay::instance()->StopLayer(false);
        },
        [] {
          MenuPay::instance()->OnClickUpLose();
          MiniStoreScript::instance()->DisplayMiniStore();
        },
        // The partner's payment sheet over the mini store, then its video placeholder.
        [] { Runtime::LocalSandbox()->Plugin().Call("Purchase", R"(["combo_pack_cms_1"])"); },
        [] {
          sandbox::ChannelPlugin& partner = Runtime::LocalSandbox()->Plugin();
          partner.Decide(Answer::kCancel);
          partner.SetVideoPolls(100000);
          partner.Call("ActiveRewardVideo");
        },
    };
    for (const auto& show : views) {
      platform::inspect::TakeProblems();
      show();
      driver.Wait(0.4);
      for (const std::string& problem : playtest::ScreenProblems()) ADD_FAILURE() << problem;
    }
    Localization::SetLanguage("English");
    driver.Stop();
    ResetRun();
  }
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// What each kind of pack adds and what its thank-you note quotes: the note
// quotes the advertised amount, which for these packs is less than they add.
TEST_F(StoreScreen, TheGrantAddsEachPacksAmountsAndItsNoteQuotesTheAdvertisedPart) {
  StartFromBoot();
  Global::oldLanguageSelected.Set("English");  // the new account's language, kept by the saves
  Localization::SetLanguage("English");
  InAppPurchaseScript& store = *InAppPurchaseScript::instance();
  MainMenuState& title = *MainMenuState::instance();
  const PurchaseValue combo = PurchaseCatalogue::Coin(5), starter = PurchaseCatalogue::Coin(7);
  struct Case {
    PackRequested pack;
    int coins, gems;
    bool noted;
    int quotedCoins, quotedGems;
    int offersBought;
  };
  auto note = [](int coins, int gems) {
    std::string text = Localization::Get("tyForPurchasing");
    if (coins) text += " " + std::to_string(coins) + " " + Localization::Get("coins");
    if (coins && gems) text += " &";
    if (gems) text += " " + std::to_string(gems) + " " + Localization::Get("gems");
    return text;
  };
  const Case cases[] = {
      {PackRequested::coinpack3, PurchaseCatalogue::Coin(2).coins, 0, false, 0, 0, 0},
      {PackRequested::combopack1, combo.coins * 2, combo.gems * 2, true, combo.coins, combo.gems, 0},
      {PackRequested::starter_coin_pack1, starter.coins, starter.gems, true, starter.coins / 2, 0, 0},
      {PackRequested::combo_pack_pu_anniversary_offer, 300000, 2250, true, 200000, 1500, 1},
      {PackRequested::quilloEvent_ticket_pack2, 0, 0, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(PackName(c.pack)));
    title.DisableNotificationPopUp();
    const int coins = GameManager::TC(), gems = GameManager::TG();
    const int offers = save::pending::OfferBuyCount.Get();
    store.UpdateCoinsAndGoldAfterAnim(c.pack);
    EXPECT_EQ(GameManager::TC() - coins, c.coins);
    EXPECT_EQ(GameManager::TG() - gems, c.gems);
    EXPECT_EQ(save::pending::OfferBuyCount.Get() - offers, c.offersBought);
    EXPECT_EQ(title.notificationPopUp->ActiveSelf(), c.noted);
    if (c.noted) EXPECT_EQ(title.notificationText->text, note(c.quotedCoins, c.quotedGems));
    EXPECT_EQ(store.packRequested, PackRequested::Default);
  }
}

}  // namespace
}  // namespace kalvette::testing

namespace kalvette::testing {
namespace {

// The store configuration, when one arrives, names what the packs hold: the
// combo pack holds both currencies in both tables, every other pack its own,
// and the mini store's two packs are their base times the multiplier plus the
// extra. A document without the mini store's section changes nothing.
TEST_F(StoreScreen, TheStoreConfigurationNamesWhatThePacksHold) {
  StartFromBoot();
  auto pack = [](const char* amount, int base, int multiplier, int extra) {
    return nlohmann::json{{amount, std::to_string(base)},
                          {"offerMultipier", multiplier},
                          {std::string("offer") + static_cast<char>(std::toupper(amount[0])) + (amount + 1), extra}};
  };
  nlohmann::json coins = nlohmann::json::array(), gems = nlohmann::json::array();
  for (int b = 0; b < 7; ++b) {
    coins.push_back(b == 2 ? pack("coinRewarded", 500, 2, 0) : pack("coinRewarded", b == 5 ? 1000 : 100, 1, 0));
    gems.push_back(pack("gemRewarded", b == 5 ? 50 : 10, 1, 0));
  }
  nlohmann::json mini = pack("coinRewarded", 100, 2, 50);
  mini.update(pack("gemRewarded", 5, 2, 1));
  mini["titleKey"] = "Small box";
  const nlohmann::json document{
      {"iapCoinsData", coins},
      {"iapGemsData", gems},
      {"iapMSData", {mini, mini}},
      {"miniStoreTitle", {{{"Title", "Short of gems?"}, {"Description", "d"}, {"OfferInfo", "i"}}}}};
  const PurchaseValue before = PurchaseCatalogue::Coin(2);
  EXPECT_TRUE(Purchaser::GetDataForLocalisedStrings(nlohmann::json{{"iapCoinsData", coins}}));
  EXPECT_EQ(PurchaseCatalogue::Coin(2).coins, before.coins);

  ASSERT_TRUE(Purchaser::GetDataForLocalisedStrings(document));
  EXPECT_EQ(PurchaseCatalogue::Coin(5).coins, 1000);
  EXPECT_EQ(PurchaseCatalogue::Coin(5).gems, 50);
  EXPECT_EQ(PurchaseCatalogue::Gem(5).coins, 1000);
  EXPECT_EQ(PurchaseCatalogue::Gem(5).gems, 50);
  EXPECT_EQ(PurchaseCatalogue::Coin(2).coins, 1000);
  EXPECT_EQ(PurchaseCatalogue::Coin(2).gems, 0);
  EXPECT_EQ(MiniStoreScript::coinsOne, 250);
  EXPECT_EQ(MiniStoreScript::gemsOne, 11);
  EXPECT_EQ(MiniStoreScript::instance()->coinOneText->text, "250");

  nlohmann::json broken = document;
  broken["iapCoinsData"][3]["coinRewarded"] = "lots";
  EXPECT_FALSE(Purchaser::GetDataForLocalisedStrings(broken));
  EXPECT_EQ(PurchaseCatalogue::Coin(2).coins, 1000);
}

}  // namespace
}  // namespace kalvette::testing
