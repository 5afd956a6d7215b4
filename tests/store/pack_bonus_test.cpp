// What a pack pays beyond its base: the Thanksgiving and Cyber Monday
// doublings inside their windows (and nothing outside them), the periodic
// offers' rows and the cascade's tiles; and what the store configuration
// does to the store when it arrives.

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/runtime.h"
#include "channel/pay_orders.h"
#include "channel/plugin_halvorn.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "sandbox/channel_plugin.h"
#include "sandbox/sandbox.h"
#include "shell/localization.h"
#include "shell/menu_fixture.h"
#include "startup/config_response.h"
#include "startup/offer_sheet.h"
#include "state/remote_switches.h"
#include "state/session_state.h"
#include "state/stored_events.h"
#include "state/stored_offers.h"
#include "state/vx_data.h"
#include "store/holiday_bonus.h"
#include "store/iap_menu_ui_elements.h"
#include "store/in_app_purchase_script.h"
#include "store/purchase_catalogue.h"
#include "store/purchaser.h"
#include "store/server_iap_handler.h"
#include "store/store_fixture.h"
#include "title/main_menu_state.h"

namespace kalvette::testing {
namespace {

// A day and a half into the Thanksgiving offer, and half a day into Cyber Monday.
const platform::DateTime kThanksgivingDay2 = platform::DateTime::Utc(2017, 11, 23, 23, 0, 0);
const platform::DateTime kCyberMonday = platform::DateTime::Utc(2017, 11, 22, 23, 0, 0);
const platform::DateTime kLongAfter = platform::DateTime::Utc(2027, 1, 7, 12, 0, 0);

class PackBonus : public StoreScreen {
 protected:
  void TearDown() override {
    InAppPurchaseScript::typeOfPayer = InAppPurchaseScript::TypeOfPayer::NonPayer;
    InAppPurchaseScript::IsLimitOf20DollarPurchaseSet = false;
    Global::isThanksGivingEnabledOnServer = false;
    Global::isCyberMondayEnabledOnServer = false;
    ServerDataConfigHandler::Current().payerData.clear();
    ServerDataConfigHandler::Current().nonPayerData.clear();
    ServerIAPHandler::serverControlFullJSON.reset();
    StoreScreen::TearDown();
  }
  void StartFromBoot() {
    StoreScreen::StartFromBoot();
    Global::oldLanguageSelected.Set("English");
    Localization::SetLanguage("English");
    PlayerExperience::SetPL(6);
  }
  static void SetNow(platform::DateTime now) {
    platform::Services::SetClock(std::make_shared<platform::FixedClock>(now));
  }
  // The Thanksgiving offer as its first popup leaves it, with the given offer on sale.
  static void ThanksgivingRuns(int activeOffer) {
    Global::isThanksGivingEnabledOnServer = true;
    Global::IsThanksGivingOfferAutoShownOnce.Set(true);
    Global::ActiveOfferID.Set(activeOffer);
  }
  static std::string Note(int coins, int gems) {
    std::string text = Localization::Get("tyForPurchasing");
    if (coins) text += " " + std::to_string(coins) + " " + Localization::Get("coins");
    if (coins && gems) text += " &";
    if (gems) text += " " + std::to_string(gems) + " " + Localization::Get("gems");
    return text;
  }
  bool Noted() { return MainMenuState::instance()->notificationPopUp->ActiveSelf(); }
  std::string NoteText() { return MainMenuState::instance()->notificationText->text; }
};

// Bought by touches on the second day of Thanksgiving, the pack on offer pays
// twice and says so once; the partner's later polling pays nothing more.
TEST_F(PackBonus, APackBoughtByTouchesDuringThanksgivingPaysItsDoubleOnce) {
  StartFromBoot();
  const int entry = PurchaseCatalogue::Coin(1).coins;
  ASSERT_GT(entry, 0);
  SetNow(kThanksgivingDay2);
  ThanksgivingRuns(2);  // the first day's offer, until the store looks at the clock
  MainMenuState::instance()->DisableNotificationPopUp();
  const int coins = GameManager::TC();
  Tap("StoreButton");
  driver.Wait(0.5);
  ASSERT_EQ(Current(), StateID::StoreMenuState);
  EXPECT_EQ(Global::ActiveOfferID.Get(), 1);  // the second day's: the 3 dollar packs
  Tap("CoinPack2/Footer/Buy");
  Answered(0.5);
  Tap("SheetPay");
  Answered(5);
  EXPECT_EQ(GameManager::TC() - coins, 2 * entry);
  EXPECT_EQ(PayOrders::pending.Get(), "null");
  EXPECT_EQ(NoteText(), Note(entry, 0));
  EXPECT_EQ(Global::offerID, "nonpayer_3usd_double_payout_offer");
  // The non-payer who bought is now a converted payer, and the offer cools down.
  EXPECT_TRUE(Global::IsThanksGivingOfferConvertedPayer.Get());
  EXPECT_TRUE(Global::IsThanksGivingOfferCooldownPeriodOn.Get());
  EXPECT_EQ(InAppPurchaseScript::typeOfPayer, InAppPurchaseScript::TypeOfPayer::OfferConvertedPayer);
  Tap("Succeed/OK");
  Answered(25);  // the partner's polling runs out
  EXPECT_EQ(GameManager::TC() - coins, 2 * entry);
}

// The holiday doublings pack by pack, each from a fresh holiday state.
TEST_F(PackBonus, EachHolidayDoublingPaysItsPackOnlyWhenAllItsConditionsHold) {
  StartFromBoot();
  InAppPurchaseScript& store = *InAppPurchaseScript::instance();
  using P = PackRequested;
  using T = InAppPurchaseScript::TypeOfPayer;
  struct Case {
    const char* what;
    P pack;
    platform::DateTime now;
    int activeOffer;
    T payer;
    bool cooling;
    bool cyberMonday;  // Cyber Monday switched on instead of Thanksgiving
    int times;
    const char* offerId;
  };
  const Case cases[] = {
      {"the first pack on its day", P::coinpack1, kThanksgivingDay2, 0, T::NonPayer, false, false, 2,
       "nonpayer_1usd_double_payout_offer"},
      {"the gem twin of the 10 dollar pack", P::gempack4, kThanksgivingDay2, 2, T::NonPayer, false, false, 2,
       "nonpayer_10usd_double_payout_offer"},
      {"another offer on sale", P::coinpack1, kThanksgivingDay2, 1, T::NonPayer, false, false, 1, "null"},
      {"the third pack never doubles", P::coinpack3, kThanksgivingDay2, 2, T::NonPayer, false, false, 1, "null"},
      {"during the cool-down", P::coinpack1, kThanksgivingDay2, 0, T::NonPayer, true, false, 1, "null"},
      {"long after the window", P::coinpack1, kLongAfter, 0, T::NonPayer, false, false, 1, "null"},
      {"the payers' 20 dollar pack", P::coinpack5, kThanksgivingDay2, 3, T::Payer, false, false, 2,
       "payer_20usd_double_payout_offer"},
      {"Cyber Monday's 100 dollar gems", P::gempack6, kCyberMonday, 4, T::Payer, false, true, 2,
       "cybermonday_100usd_double_payout_offer"},
      {"Cyber Monday's pack a day later", P::gempack6, kThanksgivingDay2, 4, T::Payer, false, true, 1, "null"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetNow(c.now);
    Global::isThanksGivingEnabledOnServer = !c.cyberMonday;
    Global::IsThanksGivingOfferAutoShownOnce.Set(!c.cyberMonday);
    Global::isCyberMondayEnabledOnServer = c.cyberMonday;
    Global::IsCyberMondayOfferAutoShownOnce.Set(c.cyberMonday);
    Global::ActiveOfferID.Set(c.activeOffer);
    Global::IsThanksGivingOfferCooldownPeriodOn.Set(c.cooling);
    Global::IsThanksGivingOfferConvertedPayer.Set(false);
    // A check made after a window has passed ends that offer for good: each case starts before.
    Global::IsThanksGivingOfferOver.Set(false);
    Global::IsCyberMondayOfferOver.Set(false);
    Global::offerID = "null";
    InAppPurchaseScript::typeOfPayer = c.payer;
    MainMenuState::instance()->DisableNotificationPopUp();
    const std::optional<PurchaseValue> base = InAppPurchaseScript::AddedBy(c.pack);
    ASSERT_TRUE(base.has_value());
    const int coins = GameManager::TC(), gems = GameManager::TG();
    store.UpdateCoinsAndGoldAfterAnim(c.pack);
    EXPECT_EQ(GameManager::TC() - coins, base->coins * c.times);
    EXPECT_EQ(GameManager::TG() - gems, base->gems * c.times);
    EXPECT_EQ(Global::offerID, c.offerId);
    EXPECT_EQ(Noted(), c.times == 2);
  }
}

// The payers' 20 dollar packs spend the double payouts; the coin pack that
// spends the last one ends the offer, the gem pack only takes it off the store.
TEST_F(PackBonus, TheLastTwentyDollarDoubleEndsTheOfferOnlyFromTheCoinPack) {
  StartFromBoot();
  InAppPurchaseScript& store = *InAppPurchaseScript::instance();
  SetNow(kThanksgivingDay2);
  for (const PackRequested pack : {PackRequested::gempack5, PackRequested::coinpack5}) {
    SCOPED_TRACE(std::string(PackName(pack)));
    ThanksgivingRuns(3);
    Global::IsThanksGivingOfferOver.Set(false);
    InAppPurchaseScript::typeOfPayer = InAppPurchaseScript::TypeOfPayer::Payer;
    holiday::LimitFor20DollarIAPPurchase.Set(1);
    const PurchaseValue base = *InAppPurchaseScript::AddedBy(pack);
    const int coins = GameManager::TC(), gems = GameManager::TG();
    store.UpdateCoinsAndGoldAfterAnim(pack);
    EXPECT_EQ(GameManager::TC() - coins, 2 * base.coins);
    EXPECT_EQ(GameManager::TG() - gems, 2 * base.gems);
    EXPECT_EQ(holiday::LimitFor20DollarIAPPurchase.Get(), 0);
    EXPECT_TRUE(Global::Is20DollarIapPurchasedOnce.Get());
    EXPECT_EQ(Global::IsThanksGivingOfferOver.Get(), pack == PackRequested::coinpack5);
    // With no double payout left the next one pays its base.
    if (pack == PackRequested::gempack5) {
      const int before = GameManager::TG();
      store.UpdateCoinsAndGoldAfterAnim(pack);
      EXPECT_EQ(GameManager::TG() - before, base.gems);
    }
  }
}

// The periodic offers pay their sheet row's amounts times the multipliers; the
// cascade's tiles pay by their percent or their multipliers and count down.
TEST_F(PackBonus, PeriodicAndCascadePacksPayWhatTheirRowOrTileSays) {
  StartFromBoot();
  InAppPurchaseScript& store = *InAppPurchaseScript::instance();
  OfferData nonPayer;
  nonPayer.offerType = 5;  // no note for an unknown kind
  nonPayer.coin_Amount = 1000, nonPayer.coin_multiplier = 200, nonPayer.gem_Amount = 10, nonPayer.gem_multiplier = 300;
  OfferData payer = nonPayer;
  payer.offerType = 2;
  payer.coin_Amount = 500;
  ServerDataConfigHandler::Current().nonPayerData = {nonPayer};
  ServerDataConfigHandler::Current().payerData = {OfferData{}, payer, OfferData{}};
  Global::IsPeriodicOfferTerminatedEventSent.Set(false);

  struct Case {
    PackRequested pack;
    int coins, gems;
    std::string note;  // empty: no note
  };
  const Case periodic[] = {
      {PackRequested::npu_starter_offer, 2000, 30, ""},
      {PackRequested::pu_fortnightly_offer2, 1000, 30, Note(500, 20)},
  };
  for (const Case& c : periodic) {
    SCOPED_TRACE(std::string(PackName(c.pack)));
    MainMenuState::instance()->DisableNotificationPopUp();
    const int coins = GameManager::TC(), gems = GameManager::TG();
    store.UpdateCoinsAndGoldAfterAnim(c.pack);
    EXPECT_EQ(GameManager::TC() - coins, c.coins);
    EXPECT_EQ(GameManager::TG() - gems, c.gems);
    EXPECT_EQ(Noted(), !c.note.empty());
    if (!c.note.empty()) EXPECT_EQ(NoteText(), c.note);
  }
  EXPECT_TRUE(Global::IsPeriodicOfferTerminatedEventSent.Get());
  EXPECT_EQ(Global::offerNameForSpecialOffer.value_or(""), "install_starter_pack");

  IAPMenuUIElements::elementDataList.list = {{.id = "weekend", .maxCount = "3"}};
  OfferStackElement byPercent{.id = "weekend", .skuName = "combo_weekend"};
  byPercent.coinRewarded = "1000", byPercent.gemRewarded = "0", byPercent.offerPercent = "50";
  OfferStackElement byMultiplier{.id = "other"};
  byMultiplier.coinRewarded = "100", byMultiplier.gemRewarded = "10", byMultiplier.offerPercent = "0";
  byMultiplier.offerCoinMultipier = "2", byMultiplier.offerGemMultipier = "3";
  const std::pair<OfferStackElement, Case> tiles[] = {
      {byPercent,
       {PackRequested::cascade, 1500, 0, Localization::Get("tyForPurchasing") + " 500 " + Localization::Get("coins")}},
      {byMultiplier,
       {PackRequested::cascade, 200, 30,
        Localization::Get("tyForPurchasing") + " 100 " + Localization::Get("coins") + "&20 " +
            Localization::Get("gems")}},
  };
  for (const auto& [tile, c] : tiles) {
    SCOPED_TRACE(tile.id);
    store.purchasedElement = tile;
    const int coins = GameManager::TC(), gems = GameManager::TG();
    store.UpdateCoinsAndGoldAfterAnim(PackRequested::cascade);
    EXPECT_EQ(GameManager::TC() - coins, c.coins);
    EXPECT_EQ(GameManager::TG() - gems, c.gems);
    EXPECT_EQ(NoteText(), c.note);
    EXPECT_FALSE(store.purchasedElement.has_value());
    EXPECT_EQ(store.presentCascadeCoins, c.coins);
  }
  EXPECT_EQ(IAPMenuUIElements::elementDataList.list[0].maxCount, "2");
  EXPECT_EQ(Global::TotalOffersRemaining.Get(), 2);
  EXPECT_EQ(Global::CurrentOfferID.Get(), "weekend");
  // A cascade request with no tile pays nothing.
  const int coins = GameManager::TC();
  store.UpdateCoinsAndGoldAfterAnim(PackRequested::cascade);
  EXPECT_EQ(GameManager::TC(), coins);
}

// The configuration's art dresses the first seven items of each kind (a name
// the art lacks keeps the item's own picture), its words fill the extra
// slots, and its products are gathered once for the platform store.
TEST_F(PackBonus, TheStoreConfigurationDressesTheStoreAndNamesItsProductsOnce) {
  StartFromBoot();
  if (!ServerIAPHandler::Instance()) platform::CreateNode("ServerIAPHandler").AddComponent<ServerIAPHandler>();
  Tap("StoreButton");
  driver.Wait(0.5);
  IAPMenuUIElements& elements = *IAPMenuUIElements::instance();
  ASSERT_GE(elements.coinElements.size(), 2u);
  ASSERT_TRUE(elements.coinElements[0].coinOrGemImage);
  const std::shared_ptr<platform::Sprite> own = elements.coinElements[1].coinOrGemImage->sprite;
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = "GoldHeap";
  platform::Node& slotNode = platform::CreateNode("ExtraSlot", &elements.node());
  IAPExtraSlot slot;
  for (auto* label : {&slot.title, &slot.subTitle, &slot.buttonText}) {
    *label =
        platform::Ref<platform::UiLabel>(&platform::CreateNode("Text", &slotNode).AddComponent<platform::UiLabel>());
  }
  elements.elementExtraSlot = {slot};

  auto entry = [](const char* amount, const char* picture, const char* name) {
    return nlohmann::json{{amount, "10"},
                          {"offerMultipier", "1"},
                          {"offerCoinRewarded", "0"},
                          {"offerGemRewarded", "0"},
                          {picture, name},
                          {"bgImageName", "none"},
                          {"skuName", std::string("sku_") + name}};
  };
  nlohmann::json mini = entry("coinRewarded", "titleKey", "cms");
  mini.update(entry("gemRewarded", "titleKey", "cms"));
  mini["skuName"] = "combo_pack_cms_5";
  nlohmann::json coins = nlohmann::json::array(), gems = nlohmann::json::array();
  for (int b = 0; b < 7; ++b) {
    coins.push_back(entry("coinRewarded", "coinImageName", b == 0 ? "GoldHeap" : "Unknown"));
    gems.push_back(entry("gemRewarded", "gemImageName", "Unknown"));
  }
  const nlohmann::json document{
      {"iapCoinsData", coins},
      {"iapGemsData", gems},
      {"iapMSData", {mini, mini}},
      {"miniStoreTitle", {{{"Title", "t"}, {"Description", "d"}, {"OfferInfo", "i"}}}},
      {"iapSlotTextData", {{{"Title", "Weekend deal"}, {"SubTitle", "Two days only"}, {"ButtonText", "Look"}}}}};
  ASSERT_TRUE(Purchaser::GetDataForLocalisedStrings(document, {sprite}));
  EXPECT_EQ(elements.coinElements[0].coinOrGemImage->sprite, sprite);
  EXPECT_EQ(elements.coinElements[1].coinOrGemImage->sprite, own);
  EXPECT_EQ(slot.title->text, "Weekend deal");
  EXPECT_EQ(slot.subTitle->text, "Two days only");
  EXPECT_EQ(slot.buttonText->text, "Look");

  // The products come from the first two members of the full document, each name once.
  ServerIAPHandler::serverControlFullJSON = nlohmann::json{{"0", document}, {"1", document}}.dump();
  Purchaser::isInitialising = false;
  Purchaser::InitializePurchasing();
  Purchaser::InitializePurchasing();  // already getting ready: nothing more
  Purchaser::isInitialising = false;  // as the operation time-out leaves it
  Purchaser::InitializePurchasing();
  const std::vector<std::string>& skus = ServerIAPHandler::Instance()->skus;
  EXPECT_EQ(std::count(skus.begin(), skus.end(), "sku_GoldHeap"), 1);
  EXPECT_EQ(std::count(skus.begin(), skus.end(), "combo_pack_cms_5"), 1);
  Purchaser::isInitialising = false;

  EXPECT_EQ(Purchaser::UsdEventFor(0.99f), AnalyticsEventName::iap_purchased_usd_1);
  EXPECT_EQ(Purchaser::UsdEventFor(49.99f), AnalyticsEventName::iap_purchased_usd_50);
  EXPECT_EQ(Purchaser::UsdEventFor(1.99f), std::nullopt);
}

}  // namespace
}  // namespace kalvette::testing
