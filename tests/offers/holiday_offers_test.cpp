// The dated holiday offers: their day numbers on either clock, the popup that
// opens by itself once an offer day, the button and badges, the purchase cap,
// the over popup that shows once; the bonus a dated pack earns on its day; the
// data-made offer popup's fill and countdown; the stand-in's switches.

#include <nlohmann/json.hpp>

#include "bonus_fixture.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "offers/chinese_new_year_event.h"
#include "offers/christmas_offer.h"
#include "offers/server_auto_popup.h"
#include "platform/clock.h"
#include "platform/services.h"
#include "platform/ui_image.h"
#include "platform/ui_rect.h"
#include "sandbox/event_calendar.h"
#include "save/pending_feature_values.h"
#include "shell/connectivity.h"
#include "shell/menu_state.h"
#include "shell/menu_system.h"
#include "startup/offer_sheet.h"
#include "state/analytics_context.h"
#include "state/date_text.h"
#include "state/remote_switches.h"
#include "state/session_state.h"
#include "store/iap_menu_ui_elements.h"
#include "store/in_app_purchase_script.h"
#include "store/mini_store_script.h"
#include "store/purchase_catalogue.h"

namespace kalvette::testing {
namespace {

using platform::DateTime;
using Payer = InAppPurchaseScript::TypeOfPayer;

// Builds the Christmas offer, the summer offer and the data-made popup on bare nodes, sets a clock
// and reads back days, popups, badges and payments. GetOfferDay is the centre of the offer tests:
// it returns the day, or -1 when there is no offer, and the same call opens the day's popup or the
// over popup. So a test makes the offer, sets the time and conditions, and only then asks for the
// day. Switches, payer kind, purchase counters and popup details are static or stored, and have to
// be put back between cases and tests.
platform::Node& Hidden(const char* name, platform::Node* parent) {
  platform::Node& n = platform::CreateNode(name, parent);
  n.SetActive(false);
  return n;
}

class HolidayOffer : public BonusTest {
 protected:
  // Sets up a player for whom both offers can run: switches on, level 6, no daily reward on
  // screen, nothing bought. A test then changes just the condition it is about.
  void SetUp() override {
    BonusTest::SetUp();
    Global::isChristmasOfferEnabledOnServer = true;
    Global::isChineseOfferEnabledOnServer = true;
    Global::isShowingDailyReward = false;
    MiniStoreScript::isMiniStorePackPurchased = false;
    ChineseNewYearEvent::isEventPopupShown = false;
    InAppPurchaseScript::typeOfPayer = Payer::NonPayer;
    PlayerExperience::SetPL(6);
  }
  void TearDown() override {
    Global::isChristmasOfferEnabledOnServer = false;
    Global::isChineseOfferEnabledOnServer = false;
    InAppPurchaseScript::typeOfPayer = Payer::NonPayer;
    IAPMenuUIElements::presentPopupDetails = {};
    BonusTest::TearDown();
  }

  // The popups, button and badges start hidden, so one found active was switched on by the offer
  // itself. Set the clock with At before asking this offer for its day.
  ChristmasOffer& Christmas() {
    platform::Node& holder = platform::CreateNode("ChristmasOffer");
    ChristmasOffer& offer = holder.AddComponent<ChristmasOffer>();
    offer.christmasOfferPopUp = platform::Ref<platform::Node>(&Hidden("Popup", &holder));
    offer.christmasOfferEventEndPopup = platform::Ref<platform::Node>(&Hidden("Over", &holder));
    offer.christmasOfferButton = platform::Ref<platform::Node>(&Hidden("Button", &holder));
    offer.menuHUDCoinOffer = platform::Ref<platform::Node>(&Hidden("CoinBadge", &holder));
    offer.menuHUDGemOffer = platform::Ref<platform::Node>(&Hidden("GemBadge", &holder));
    return offer;
  }
  ChineseNewYearEvent& Summer() {
    platform::Node& holder = platform::CreateNode("ChineseNewYearEvent");
    ChineseNewYearEvent& offer = holder.AddComponent<ChineseNewYearEvent>();
    offer.chineseOfferPopUp = platform::Ref<platform::Node>(&Hidden("Popup", &holder));
    offer.chineseOfferEventEndPopup = platform::Ref<platform::Node>(&Hidden("Over", &holder));
    offer.chineseOfferPackCoinValue =
        platform::Ref<platform::UiLabel>(&platform::CreateNode("Coins", &holder).AddComponent<platform::UiLabel>());
    offer.chineseOfferPackGemValue =
        platform::Ref<platform::UiLabel>(&platform::CreateNode("Gems", &holder).AddComponent<platform::UiLabel>());
    // A starter pack that still runs keeps the summer offer off. This sets the stored flag on each
    // call, so a test that wants it false must set it after Summer().
    ServerDataConfigHandler::IsStarterPackExpired.Set(true);
    return offer;
  }
  // The screen the summer offer asks about.
  void OnScreen(StateID id) {
    // The menu is built on the first call and reused after that. It knows just these three
    // screens; add a state here before asking for another one.
    if (!menu) {
      platform::Node& holder = platform::CreateNode("MenuSystem");
      menu = &holder.AddComponent<MenuSystem>();
      for (StateID screen : {StateID::CitySelectionState, StateID::LevelSelectionState, StateID::StoreMenuState}) {
        MenuState& state = platform::CreateNode("Screen", &holder).AddComponent<MenuState>();
        state.stateID = screen;
        menu->AddState(state);
      }
    }
    menu->changeState(id, false);
  }
  MenuSystem* menu = nullptr;
  // Sets the device's own clock, which is separate from the server time that At sets. It matters
  // when no server time has been taken.
  static void DeviceClock(DateTime when) { platform::Services::SetClock(std::make_shared<platform::FixedClock>(when)); }
};

// The day is the difference of calendar dates, not of elapsed hours. From 12 December 11:00 to
// 00:30 the next night is only 13.5 hours, yet it is day 1; 1 January 10:59 is a minute short of
// twenty full days, yet it is day 20.
TEST(ChristmasOfferDay, CountsCalendarDaysAcrossTheNewYear) {
  const DateTime start = DateTime::Utc(2017, 12, 12, 11);
  struct Case {
    DateTime now;
    int day;
  } cases[] = {{DateTime::Utc(2017, 12, 12, 11), 0},
               {DateTime::Utc(2017, 12, 13, 0, 30), 1},
               {DateTime::Utc(2017, 12, 31, 23), 19},
               {DateTime::Utc(2018, 1, 1, 10, 59), 20}};
  for (const Case& c : cases) EXPECT_EQ(ChristmasOffer::DayNumber(start, c.now), c.day) << c.now.ToString();
}

TEST_F(HolidayOffer, ChristmasRunsToItsLastMorningThenSaysOnceThatItIsOver) {
  ChristmasOffer& offer = Christmas();
  At(DateTime::Utc(2017, 12, 31, 23));
  EXPECT_EQ(offer.GetOfferDay(), 19);
  EXPECT_TRUE(offer.PopupShown());  // the day's first check opens it by itself
  EXPECT_EQ(Global::pitchID, "Auto Popup Pitch");
  EXPECT_TRUE(offer.christmasOfferButton->ActiveSelf());
  EXPECT_TRUE(offer.menuHUDGemOffer->ActiveSelf());
  // Closed by hand, so that the popup seen at the next time must have been opened anew.
  offer.DisableChristmasOfferPopUp();

  At(DateTime::Utc(2018, 1, 1, 10, 59));
  EXPECT_EQ(offer.GetOfferDay(), 20);  // across the new year: day 19, then 20
  EXPECT_TRUE(offer.PopupShown());
  offer.DisableChristmasOfferPopUp();

  // The end is at 11:00, not at midnight: 10:59 was still day 20, and two minutes later the offer
  // is gone with its button and badge.
  At(DateTime::Utc(2018, 1, 1, 11, 1));
  EXPECT_EQ(offer.GetOfferDay(), -1);
  EXPECT_FALSE(offer.christmasOfferButton->ActiveSelf());
  EXPECT_FALSE(offer.menuHUDCoinOffer->ActiveSelf());
  EXPECT_TRUE(offer.OverPopupShown());
  offer.DisableEventOverPopUp();
  // The second call is the point here: the first one opened the over popup, and asking again must
  // not bring it back.
  EXPECT_EQ(offer.GetOfferDay(), -1);
  EXPECT_FALSE(offer.OverPopupShown());  // once only
}

TEST_F(HolidayOffer, ChristmasOpensByItselfOnceADayAcrossRuns) {
  ChristmasOffer& first = Christmas();
  At(DateTime::Utc(2017, 12, 15, 9));
  EXPECT_EQ(first.GetOfferDay(), 3);
  EXPECT_TRUE(first.PopupShown());
  first.DisableChristmasOfferPopUp();
  // Asking again on the same day still gives day 3 but must leave the closed popup closed.
  EXPECT_EQ(first.GetOfferDay(), 3);
  EXPECT_FALSE(first.PopupShown());

  NewRun();  // the same day in a new run: still shown
  At(DateTime::Utc(2017, 12, 15, 22));
  ChristmasOffer& again = Christmas();
  EXPECT_EQ(again.GetOfferDay(), 3);
  EXPECT_FALSE(again.PopupShown());
  // The Christmas day turns at midnight, so five past is day 4 and its popup is due, although the
  // last check was barely two hours earlier.
  At(DateTime::Utc(2017, 12, 16, 0, 5));
  EXPECT_EQ(again.GetOfferDay(), 4);
  EXPECT_TRUE(again.PopupShown());
}

TEST_F(HolidayOffer, ChristmasConditionsTurnItOff) {
  // The first case is the one that runs, at one purchase below the cap of five. Each other case
  // breaks a single condition and must give -1 with no popup.
  struct Case {
    const char* what;
    int level;
    int bought;
    bool switchOn;
    bool dailyReward;
    int day;
  } cases[] = {
      {"four purchases", 6, 4, true, false, 5},
      {"the fifth purchase", 6, 5, true, false, -1},
      {"level 3", 3, 0, true, false, -1},
      {"switched off", 6, 0, false, false, -1},
      {"under the daily reward", 6, 0, true, true, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChristmasOffer& offer = Christmas();
    At(DateTime::Utc(2017, 12, 17, 12));
    PlayerExperience::SetPL(c.level);
    ChristmasOffer::OfferBuyCounterDuringChristmas.Set(c.bought);
    Global::isChristmasOfferEnabledOnServer = c.switchOn;
    Global::isShowingDailyReward = c.dailyReward;
    EXPECT_EQ(offer.GetOfferDay(), c.day);
    EXPECT_EQ(offer.PopupShown(), c.day >= 0);
    // All cases use the same date. Without this a case that runs could find the day's popup
    // already marked as shown by an earlier one.
    ChristmasOffer::PreOfferDay.Set(-1);
    platform::Destroy(offer.node());
  }
  // The last case leaves this flag on, and TearDown does not clear it.
  Global::isShowingDailyReward = false;
}

TEST_F(HolidayOffer, WithoutTheServersTimeChristmasKeepsOnlyAnOfferAlreadySeen) {
  ChristmasOffer& offer = Christmas();
  At(DateTime());  // no server time taken
  DeviceClock(DateTime::Utc(2017, 12, 20, 12));
  EXPECT_EQ(offer.GetOfferDay(), -1);  // a fresh player never saw it
  // Having seen the offer before is what lets the device's clock stand in for the server's: 20
  // December is then day 8, where the same call gave -1 a moment ago.
  ChristmasOffer::IsChristmasOfferShownOnce.Set(true);
  EXPECT_EQ(offer.GetOfferDay(), 8);
  EXPECT_EQ(Global::pitchID, "Special Offer Cta");  // not marked automatic on the device's clock
}

TEST_F(HolidayOffer, TheChristmasFeaturedPackPicksTheStorePack) {
  ChristmasOffer& offer = Christmas();
  At(DateTime::Utc(2017, 12, 14, 12));
  // The ID is the pack's place in the store list, counted from 0: 2 is the third coin pack and 4
  // the fifth.
  EXPECT_EQ(offer.GetOfferID(), 2);  // a non-payer's featured pack
  InAppPurchaseScript::typeOfPayer = Payer::Payer;
  EXPECT_EQ(offer.GetOfferID(), 4);
  // 14 December is day 2, and payerType[0] is the payers' row, the kind set just above. With the
  // fourth coin pack featured there is no ID to give, hence -1.
  offer.offerDay[2].payerType[0].offerPack[0] = PackRequested::christmasOffer_coinpack4;
  EXPECT_EQ(offer.GetOfferID(), -1);
}

// Summer days are 24 hours long and start at 11:00, unlike the Christmas ones. At 10:00 on 20 May
// it is still day 1; an hour later it is day 2.
TEST_F(HolidayOffer, SummerDaysTurnAt11OnTheServersClock) {
  ChineseNewYearEvent& offer = Summer();
  OnScreen(StateID::StoreMenuState);
  At(DateTime::Utc(2018, 5, 20, 10));
  EXPECT_EQ(offer.GetOfferDay(), 1);
  // Not on a map: no countdown, and the day's popup is still due.
  EXPECT_FALSE(offer.TimerRuns());
  EXPECT_FALSE(ChineseNewYearEvent::AutoPopupShownForChineseEventOffer.Get());
  // The move to a map screen is what allows the countdown and the popup; on the store screen the
  // same offer gave its day and nothing else.
  OnScreen(StateID::CitySelectionState);
  At(DateTime::Utc(2018, 5, 20, 11));
  EXPECT_EQ(offer.GetOfferDay(), 2);
  EXPECT_TRUE(offer.TimerRuns());
  EXPECT_TRUE(ChineseNewYearEvent::AutoPopupShownForChineseEventOffer.Get());
}

// The first case runs with nine purchases, one below the cap of ten, and gives day 4 for 22 May
// 12:00. The others each fail on one condition.
TEST_F(HolidayOffer, SummerConditionsTurnItOff) {
  struct Case {
    const char* what;
    int bought;
    bool starterExpired;
    bool online;
    bool serverTime;
    int day;
  } cases[] = {
      {"nine purchases", 9, true, true, true, 4},          {"ten purchases", 10, true, true, true, -1},
      {"the starter pack runs", 0, false, true, true, -1}, {"offline", 0, true, false, true, -1},
      {"no server time", 0, true, true, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChineseNewYearEvent& offer = Summer();
    save::pending::OfferBuyCount.Set(c.bought);
    // Has to come after Summer(), which sets this flag to true.
    ServerDataConfigHandler::IsStarterPackExpired.Set(c.starterExpired);
    Connectivity::SetReachability(c.online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                           : NetworkReachability::NotReachable);
    At(c.serverTime ? DateTime::Utc(2018, 5, 22, 12) : DateTime());
    EXPECT_EQ(offer.GetOfferDay(), c.day);
    platform::Destroy(offer.node());
  }
  Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(HolidayOffer, TheSummerOverPopupShowsOnceAfterTheOfferWasPutBeforeThePlayer) {
  ChineseNewYearEvent& offer = Summer();
  OnScreen(StateID::LevelSelectionState);
  At(DateTime::Utc(2018, 5, 27, 12));
  EXPECT_EQ(offer.GetOfferDay(), 9);
  // This stored mark is what the over popup depends on: a player who was never shown the offer is
  // not told that it ended.
  EXPECT_TRUE(ChineseNewYearEvent::IsChineseEventOfferShownOnce.Get());
  // The tenth day, day 9, ends at 11:00 on 28 May, so a minute later the offer is over and its
  // countdown must have stopped.
  At(DateTime::Utc(2018, 5, 28, 11, 1));
  EXPECT_EQ(offer.GetOfferDay(), -1);
  EXPECT_FALSE(offer.TimerRuns());
  EXPECT_TRUE(offer.OverPopupShown());
  offer.DisableEventOverPopUp();
  EXPECT_EQ(offer.GetOfferDay(), -1);
  EXPECT_FALSE(offer.OverPopupShown());
}

TEST_F(HolidayOffer, TheSummerPopupShowsTheDaysStoreOnlyValues) {
  ChineseNewYearEvent& offer = Summer();
  At(DateTime::Utc(2018, 5, 18, 12));
  // Day 0 and the row for non-payers, which is the payer kind SetUp leaves. Editing another row
  // would not change what the popup shows here.
  PayerType& row = offer.offerDay[0].payerType[1];
  // Values and percents go in pairs, coins then gems, and the percent is of the whole value: 1000
  // at 150 shows 1,500 and 50 at 120 shows 60.
  row.storeOnlyOfferValue = {1000, 50};
  row.storeOnlyOfferPercent = {150, 120};
  offer.SetChineseOfferPopUpUI();
  EXPECT_EQ(offer.chineseOfferPackCoinValue->text, "1,500");
  EXPECT_EQ(offer.chineseOfferPackGemValue->text, "60");
  // With two pairs in the row the later one is shown: 20000 at 75 percent is 15,000 and 30 at 110
  // percent is 33. A percent below 100 lowers the value.
  row.storeOnlyOfferValue = {1000, 50, 20000, 30};
  row.storeOnlyOfferPercent = {150, 120, 75, 110};
  offer.SetChineseOfferPopUpUI();
  EXPECT_EQ(offer.chineseOfferPackCoinValue->text, "15,000");
  EXPECT_EQ(offer.chineseOfferPackGemValue->text, "33");
}

TEST_F(HolidayOffer, ADatedPackEarnsItsDaysBonusOnceAndRaisesItsCounter) {
  PurchaseCatalogue::Reset();
  // Round amounts that make the bonus easy to read. Pack n sits at index n - 1, so coinpack3 is
  // 3000 and pays 4500 with half as much again, and gemPack5 is 320 and pays 640 when doubled.
  PurchaseCatalogue::coinPacks = {{500, 0}, {1200, 0}, {3000, 0}, {7000, 0}, {16000, 0}, {0, 0}, {40000, 0}};
  PurchaseCatalogue::gemPacks = {{0, 10}, {0, 25}, {0, 60}, {0, 140}, {0, 320}, {0, 0}, {0, 800}};
  InAppPurchaseScript& store = platform::CreateNode("Store").AddComponent<InAppPurchaseScript>();
  ChristmasOffer& christmas = Christmas();
  ChineseNewYearEvent& summer = Summer();
  using P = PackRequested;
  // A pack bought outside its day, its payer kind or its season still pays its plain amount, but
  // no bonus, and it raises neither counter.
  struct Case {
    const char* what;
    DateTime now;
    Payer payer;
    P pack;
    int coins;
    int gems;
    int christmasBought;
    int summerBought;
  } cases[] = {
      // Day 3: the non-payers' middle packs take half as much again.
      {"christmas coins", DateTime::Utc(2017, 12, 15, 12), Payer::NonPayer, P::christmasOffer_coinpack3, 4500, 0, 1, 0},
      {"christmas gems", DateTime::Utc(2017, 12, 15, 12), Payer::NonPayer, P::christmasOffer_gempack3, 0, 90, 1, 0},
      // The payers' large pack on day 18 doubles.
      {"payers on day 18", DateTime::Utc(2017, 12, 30, 12), Payer::Payer, P::christmasOffer_coinpack5, 32000, 0, 1, 0},
      // The small pack joins only from day 10.
      {"too early for the small pack", DateTime::Utc(2017, 12, 15, 12), Payer::NonPayer, P::christmasOffer_coinpack2,
       1200, 0, 0, 0},
      {"the payer kind must match", DateTime::Utc(2017, 12, 15, 12), Payer::Payer, P::christmasOffer_coinpack3, 3000, 0,
       0, 0},
      {"christmas is over", DateTime::Utc(2018, 1, 5, 12), Payer::NonPayer, P::christmasOffer_coinpack3, 3000, 0, 0, 0},
      {"summer middle pack", DateTime::Utc(2018, 5, 19, 12), Payer::NonPayer, P::chineseOffer_coinPack3, 4500, 0, 0, 1},
      {"summer payers' large gems", DateTime::Utc(2018, 5, 25, 12), Payer::Payer, P::chineseOffer_gemPack5, 0, 640, 0,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    At(c.now);
    InAppPurchaseScript::typeOfPayer = c.payer;
    // Both counters start each case at 0, so the expected 0 or 1 is this purchase alone and the
    // caps are never reached.
    ChristmasOffer::OfferBuyCounterDuringChristmas.Set(0);
    ChineseNewYearEvent::OfferBuyCounterDuringChineseEvent.Set(0);
    // The totals run on from case to case, so the payment is measured as a difference.
    const int coins = GameManager::TC(), gems = GameManager::TG();
    store.UpdateCoinsAndGoldAfterAnim(c.pack);
    EXPECT_EQ(GameManager::TC() - coins, c.coins);
    EXPECT_EQ(GameManager::TG() - gems, c.gems);
    EXPECT_EQ(ChristmasOffer::OfferBuyCounterDuringChristmas.Get(), c.christmasBought);
    EXPECT_EQ(ChineseNewYearEvent::OfferBuyCounterDuringChineseEvent.Get(), c.summerBought);
    // Closes whatever popup a case may have opened, since one Christmas offer serves all the
    // cases.
    christmas.DisableChristmasOfferPopUp();
    christmas.DisableEventOverPopUp();
  }
  (void)summer;
  // The catalogue is static; later tests must not see these made-up amounts.
  PurchaseCatalogue::Reset();
}

// --- the data-made popup ---

class AutoPopup : public BonusTest {
 protected:
  // Builds a popup with the parts the record can fill. Entry imageN of a record goes to child N of
  // Decorations, so the children must be made in order, and each needs both a rectangle and a
  // picture.
  ServerAutoPopup& Make() {
    platform::Node& holder = platform::CreateNode("Popup");
    ServerAutoPopup& popup = holder.AddComponent<ServerAutoPopup>();
    auto image = [&holder](const char* name) {
      return platform::Ref<platform::UiImage>(&platform::CreateNode(name, &holder).AddComponent<platform::UiImage>());
    };
    popup.coinBonus = image("CoinBonus");
    popup.gemBonus = image("GemBonus");
    popup.coinImage = image("CoinImage");
    popup.title =
        platform::Ref<platform::UiLabel>(&platform::CreateNode("Title", &holder).AddComponent<platform::UiLabel>());
    platform::Node& decorations = platform::CreateNode("Decorations", &holder);
    for (int i = 0; i < ServerAutoPopup::kDecorations; ++i) {
      platform::Node& child = platform::CreateNode("D" + std::to_string(i), &decorations);
      child.AddComponent<platform::UiRect>();
      child.AddComponent<platform::UiImage>();
    }
    popup.Decorations = platform::Ref<platform::Node>(&decorations);
    return popup;
  }
  platform::UiImage& Decoration(ServerAutoPopup& popup, int i) {
    return *popup.Decorations->Child(i)->GetComponent<platform::UiImage>();
  }
  ServerAutoPopup::Sprites sprites = {std::make_shared<platform::Sprite>(platform::Sprite{.name = "Sun"}),
                                      std::make_shared<platform::Sprite>(platform::Sprite{.name = "Coins"})};
};

// Texts are read without regard to case; null, empty and missing all mean false. Any other text
// gives no value at all, which differs from false: SetPopupData then stops the fill.
TEST(AutoPopupFlags, ReadBooleansTextsAndNothing) {
  const nlohmann::json record = {{"a", true}, {"b", "TRUE"}, {"c", "false"}, {"d", nullptr}, {"e", ""}, {"f", "yes"}};
  EXPECT_EQ(ServerAutoPopup::ParseToBool(record, "a"), true);
  EXPECT_EQ(ServerAutoPopup::ParseToBool(record, "b"), true);
  EXPECT_EQ(ServerAutoPopup::ParseToBool(record, "c"), false);
  EXPECT_EQ(ServerAutoPopup::ParseToBool(record, "d"), false);
  EXPECT_EQ(ServerAutoPopup::ParseToBool(record, "e"), false);
  EXPECT_EQ(ServerAutoPopup::ParseToBool(record, "missing"), false);
  EXPECT_EQ(ServerAutoPopup::ParseToBool(record, "f"), std::nullopt);
}

TEST_F(AutoPopup, TheRecordFillsBadgesTextsPicturesAndDecorations) {
  ServerAutoPopup& popup = Make();
  // A decoration entry is a sprite name, then x, y, width and height. "-1" switches the picture
  // off, and entry 4 is cut short on purpose.
  nlohmann::json record = {{"Title", "Summer sale"},     {"coinBonusShow", "TRUE"}, {"CoinImage", "Coins"},
                           {"showDecorations", true},    {"image2", "-1"},          {"image4", "Sun,10,20"},
                           {"image5", "Sun,1.5,2,30,40"}};
  ASSERT_TRUE(popup.SetPopupData(record, &sprites));
  EXPECT_EQ(popup.title->text, "Summer sale");
  EXPECT_TRUE(popup.coinBonus->node().ActiveSelf());
  EXPECT_FALSE(popup.gemBonus->node().ActiveSelf());  // a missing flag hides it
  ASSERT_TRUE(popup.coinImage->sprite);
  EXPECT_EQ(popup.coinImage->sprite->name, "Coins");
  EXPECT_FALSE(Decoration(popup, 2).Enabled());
  // Entry 4 has no position: its sprite is set, the rest skipped, and entry 5 still applies.
  ASSERT_TRUE(Decoration(popup, 4).sprite);
  auto* rect5 = popup.Decorations->Child(5)->GetComponent<platform::UiRect>();
  EXPECT_EQ(rect5->anchoredPosition, glm::vec2(1.5f, 2));
  EXPECT_EQ(rect5->sizeDelta, glm::vec2(30, 40));
  EXPECT_TRUE(popup.Decorations->ActiveSelf());

  // A later valid entry 2 places the picture but leaves it switched off.
  record["image2"] = "Sun,5,5,10,10";
  ASSERT_TRUE(popup.SetPopupData(record, &sprites));
  EXPECT_FALSE(Decoration(popup, 2).Enabled());
  EXPECT_EQ(popup.Decorations->Child(2)->GetComponent<platform::UiRect>()->sizeDelta, glm::vec2(10, 10));

  record["showDecorations"] = false;
  record["coinBonusShow"] = "maybe";
  EXPECT_FALSE(popup.SetPopupData(record, &sprites));  // a malformed flag stops the fill
  // Drops the errors logged for the bad input above, so they do not carry over into another test.
  platform::ResetLogErrors();
}

TEST(AutoPopupCountdown, ShowsDaysHoursAndMinutesNegativeOncePast) {
  using platform::TimeSpan;
  // Left-over seconds are dropped: the 40 here do not show.
  EXPECT_EQ(ServerAutoPopup::TimerText(TimeSpan::FromSeconds(2 * 86400 + 5 * 3600 + 17 * 60 + 40)), "2d:5h:17m");
  // Past the end every part carries its own minus sign, not just the first.
  EXPECT_EQ(ServerAutoPopup::TimerText(TimeSpan::FromSeconds(-(86400 + 3 * 3600 + 20 * 60))), "-1d:-3h:-20m");
  IAPMenuUIElements::presentPopupDetails = {};
  // Empty details give the smallest date, while a day count that is not a number gives no value.
  // Callers have to tell the two apart.
  EXPECT_EQ(ServerAutoPopup::OfferEnd(), DateTime::MinValue());
  IAPMenuUIElements::presentPopupDetails.startDate = "05/18/2018 11:00:00";
  IAPMenuUIElements::presentPopupDetails.validDays = "10";
  // The end is the start plus the valid days: 18 May and 10 days make 28 May, at the same hour.
  EXPECT_EQ(ServerAutoPopup::OfferEnd(), Global::ConvertDate("05/28/2018 11:00:00"));
  IAPMenuUIElements::presentPopupDetails.validDays = "ten";
  EXPECT_EQ(ServerAutoPopup::OfferEnd(), std::nullopt);
  IAPMenuUIElements::presentPopupDetails = {};
}

// The Christmas offer ends on 1 January, so its switch is still on on 10 January and off by 1
// February. The year counts too: 20 May is on in 2018 and off in 2027.
TEST(DatedOfferSwitches, TheStandInKeepsEachOnFromItsStartToTwoWeeksPastItsEnd) {
  struct Case {
    const char* attribute;
    DateTime now;
    const char* value;
  } cases[] = {
      {"christmas_offer", DateTime::Utc(2017, 12, 1), "OFF"},    {"christmas_offer", DateTime::Utc(2017, 12, 20), "ON"},
      {"christmas_offer", DateTime::Utc(2018, 1, 10), "ON"},     {"christmas_offer", DateTime::Utc(2018, 2, 1), "OFF"},
      {"summer_offer", DateTime::Utc(2018, 5, 20), "ON"},        {"summer_offer", DateTime::Utc(2027, 5, 20), "OFF"},
      {"thanksgiving_offer", DateTime::Utc(2017, 11, 23), "ON"},
  };
  for (const Case& c : cases) {
    const auto attributes = sandbox::CalendarAttributes(c.attribute, c.now);
    // Stops the test unless there is exactly one attribute, as the next lines read the first
    // entry.
    ASSERT_EQ(attributes.size(), 1u) << c.attribute;
    EXPECT_EQ(attributes[0].first, c.attribute);
    EXPECT_EQ(attributes[0].second, c.value) << c.attribute << " " << c.now.ToString();
  }
}

}  // namespace
}  // namespace kalvette::testing
