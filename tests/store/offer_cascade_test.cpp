// The store's offer cascade and its tiles, fed a configuration document as the
// server would publish it: which level of offers is live, when the tiles are
// rebuilt, what each tile shows, and the offer purchase's time-out.

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "level/player_experience.h"
#include "platform/clock.h"
#include "platform/engine_fixture.h"
#include "platform/services.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"
#include "save/pending_feature_values.h"
#include "save/save_fields.h"
#include "shell/localization.h"
#include "startup/offer_sheet.h"
#include "state/date_text.h"
#include "state/stored_offers.h"
#include "store/iap_menu_ui_elements.h"
#include "store/in_app_purchase_script.h"
#include "store/server_iap_handler.h"
#include "store/store_menu_state.h"

namespace kalvette::testing {
namespace {

using Json = nlohmann::json;

// Ten in the morning leaves room to step an hour back without changing the day, and whole-day
// steps keep the time of day.
const platform::DateTime kNow = platform::DateTime::Utc(2027, 3, 10, 10, 0, 0);

// Builds just enough of the store by hand for a cascade pass: a grid of slots, a tile for each
// kind of offer, and a fixed clock. No menu scene is loaded, so a test sees only what its own
// passes changed.
class OfferCascade : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::Services::SetPrefs(std::make_unique<platform::Preferences>(""));
    clock = std::make_shared<platform::FixedClock>(kNow);
    platform::Services::SetClock(clock);
    ServerIAPHandler::checkOfferInNextSession = false;
    // The records are static and keep start dates and purchases left, so those of an earlier test
    // would change which offers are live.
    IAPMenuUIElements::elementDataList.list.clear();
    // Level 5 lies between Entry's usual minimum of 1 and the 9 that cases use to put an offer out
    // of reach.
    PlayerExperience::SetPL(5);
    store = &platform::CreateNode("Store").AddComponent<IAPMenuUIElements>();
    platform::Node& grid = platform::CreateNode("Grid", &store->node());
    grid.AddComponent<platform::UiRect>();
    // The slots start hidden, so a slot found active was filled by the store.
    for (int i = 0; i < 4; ++i) platform::CreateNode("Slot" + std::to_string(i), &grid).SetActive(false);
    store->gridSpecialOfferPack = platform::Ref<platform::Node>(&grid);
    for (auto* tile : {&store->specialOfferCoinObject, &store->specialOfferGemObject, &store->specialOfferComboObject,
                       &store->specialOfferBonusObject}) {
      *tile = platform::Ref<platform::Node>(&Tile());
    }
  }
  // The engine goes down before the services are reset, so nodes being destroyed still find the
  // clock and the preferences in place.
  void TearDown() override {
    IAPMenuUIElements::elementDataList.list.clear();
    EngineTest::TearDown();
    platform::Services::Reset();
  }
  // A tile with every part, as the store's tiles have them.
  platform::Node& Tile() {
    platform::Node& tile = platform::CreateNode("Tile");
    tile.AddComponent<platform::UiRect>();
    OfferStack& stack = tile.AddComponent<OfferStack>();
    auto label = [&tile](const char* name) {
      return platform::Ref<platform::UiLabel>(&platform::CreateNode(name, &tile).AddComponent<platform::UiLabel>());
    };
    auto node = [&tile](const char* name) { return platform::Ref<platform::Node>(&platform::CreateNode(name, &tile)); };
    // Position carries meaning in both lists: index 0 is the double badge and index 1 the triple
    // one, and the tests below read them that way.
    stack.coinMultiplierObjects = {node("Coin2x"), node("Coin3x")};
    stack.gemMultiplierObjects = {node("Gem2x"), node("Gem3x")};
    stack.bonusText = label("Extra");
    stack.coinBonusAmountText = label("CoinBonus");
    stack.gemBonusAmountText = label("GemBonus");
    stack.coinAmountText = label("Coins");
    stack.gemAmountText = label("Gems");
    stack.buyPrice = label("Price");
    stack.timerGroup = node("Timer");
    stack.limit = node("Limit");
    stack.offerLimit = label("Left");
    stack.offerLimitMax = label("Max");
    // Tiles are handed over hidden; a test that wants one in sight activates it itself.
    tile.SetActive(false);
    return tile;
  }
  // Yields an offer that is live for the fixture's player: level 1 is enough, it starts when first
  // seen and runs three days. `changes` overrides single fields, so a case states only what makes
  // it different.
  static Json Entry(std::string id, int priority, Json changes = Json::object()) {
    Json entry = {{"id", id},
                  {"priority", std::to_string(priority)},
                  {"minLevel", "1"},
                  {"maxCount", "5"},
                  {"startDate", "-1"},
                  {"endDate", "-1"},
                  {"validDays", "3"},
                  {"frequency", "-1"},
                  {"type", "coin"},
                  {"popUpId", "-1"},
                  {"showPopUp", "false"},
                  {"skuName", id + "_sku"},
                  {"price", "$1.99"},
                  {"coinRewarded", "100"},
                  {"gemRewarded", "0"},
                  {"offerCoinMultipier", "2"},
                  {"offerGemMultipier", "2"},
                  {"offerCoinRewarded", "50"},
                  {"offerGemRewarded", "0"},
                  {"offerPercent", "0"},
                  {"showCount", "true"},
                  {"showTimer", "true"}};
    // A case that gives `{}` for its changes passes a JSON null and not an empty object, and
    // update() throws on null.
    if (changes.is_object()) entry.update(changes);
    return entry;
  }
  // Each call is one complete pass: the list given is the whole offer document, not an addition to
  // the previous one.
  void Pass(std::vector<Json> offers) {
    Json document = {{"offerData", Json(offers)}};
    store->CheckCascadeData(&document);
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> ids;
    // Turns the tiles' product names back into offer ids, in tile order, by dropping the four
    // characters of "_sku".
    for (const auto& stack : store->offerStackElements) ids.push_back(stack->sku.substr(0, stack->sku.size() - 4));
    return ids;
  }
  std::shared_ptr<platform::FixedClock> clock;
  IAPMenuUIElements* store = nullptr;
};

// Priority is the level. One offer that is not live takes its whole level down: with "c" needing
// level 9 and the player at 5, "b" goes too and level 0's "a" is shown.
TEST_F(OfferCascade, TheHighestLiveLevelIsShownAndALevelIsLiveOnlyWhenAllItsOffersAre) {
  struct Case {
    const char* name;
    std::vector<Json> offers;
    std::vector<std::string> shown;
  };
  // Frequency counts in days from the start: "2" is live on day 2, while "0" is live on the first
  // day only. A maxCount of "-1" sets no limit, and an empty validDays sets no end.
  const Case cases[] = {
      {"both levels live", {Entry("a", 0), Entry("b", 1)}, {"b"}},
      {"level 1 not live", {Entry("a", 0), Entry("b", 1, {{"minLevel", "9"}})}, {"a"}},
      {"one offer of a level above the player",
       {Entry("a", 0), Entry("b", 1), Entry("c", 1, {{"minLevel", "9"}})},
       {"a"}},
      {"sold out", {Entry("a", 0, {{"maxCount", "0"}})}, {}},
      {"unlimited and endless", {Entry("a", 0, {{"maxCount", "-1"}, {"validDays", ""}})}, {"a"}},
      {"first day only, started two days ago",
       {Entry("a", 0, {{"frequency", "0"}, {"startDate", Global::DateText(kNow.AddDays(-2))}})},
       {}},
      {"every second day, on day 2",
       {Entry("a", 0, {{"frequency", "2"}, {"startDate", Global::DateText(kNow.AddDays(-2))}})},
       {"a"}},
      {"not started yet", {Entry("a", 0, {{"startDate", Global::DateText(kNow.AddDays(1))}})}, {}},
      {"a malformed level keeps its level off", {Entry("a", 0), Entry("b", 1, {{"minLevel", "high"}})}, {"a"}},
      {"an unknown kind of tile is left out", {Entry("a", 0, {{"type", "ticket"}})}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases reuse the id "a", so everything a pass remembers is wiped: the record, the offer that
    // owns the remaining count, the tiles, and the last result, which could otherwise make the new
    // one look unchanged.
    IAPMenuUIElements::elementDataList.list.clear();
    Global::CurrentOfferID.Set("");
    store->InstantiateCascadeList(Json::array());
    store->prevFinalList = Json::array();
    Pass(c.offers);
    EXPECT_EQ(Shown(), c.shown);
    // The tiles built and the slots switched on are separate state, so both are compared.
    EXPECT_EQ(store->ShownSlots(), static_cast<int>(c.shown.size()));
  }
}

// An offer that starts when first seen runs its days from that moment, to the minute.
TEST_F(OfferCascade, AnOfferStartingWhenFirstSeenEndsItsDaysLaterAndNotBefore) {
  Pass({Entry("weekend", 0, {{"validDays", "1"}})});
  ASSERT_EQ(Shown(), std::vector<std::string>{"weekend"});
  // The first pass writes the start into the record, so later passes measure from that moment and
  // do not begin the day again.
  EXPECT_EQ(IAPMenuUIElements::elementDataList.Find("weekend")->startDate, Global::DateText(kNow));
  // Exactly one day later the end is still inclusive and the offer stays; the extra minute below
  // takes it off.
  clock->Advance(platform::TimeSpan(1, 0, 0, 0));
  Pass({Entry("weekend", 0, {{"validDays", "1"}})});
  EXPECT_EQ(Shown(), std::vector<std::string>{"weekend"});
  clock->Advance(platform::TimeSpan(0, 0, 1, 0));
  Pass({Entry("weekend", 0, {{"validDays", "1"}})});
  EXPECT_EQ(store->ShownSlots(), 0);
}

// Two results of the same length are different offers when their ids differ:
// the tiles follow the new offers at once.
TEST_F(OfferCascade, AResultThatSwapsAnOfferForAnotherRebuildsTheTiles) {
  Pass({Entry("spring", 0)});
  ASSERT_EQ(Shown(), std::vector<std::string>{"spring"});
  Pass({Entry("summer", 0, {{"price", "$4.99"}})});
  EXPECT_EQ(Shown(), std::vector<std::string>{"summer"});
  EXPECT_EQ(store->offerStackElements.at(0)->buyPrice->text, "$4.99");
  // The same offers again leave the tiles as they are.
  platform::Ref<OfferStack> before = store->offerStackElements.at(0);
  Pass({Entry("summer", 0, {{"price", "$4.99"}})});
  // Comparing the component itself, not its text, is what shows that the tile was kept: a rebuilt
  // tile could read the same.
  EXPECT_EQ(store->offerStackElements.at(0).Get(), before.Get());
}

TEST_F(OfferCascade, RemainingPurchasesFollowTheOfferLastGivenARecordAndStarterPacksEndedAreSoldOut) {
  // The stored count belongs to one offer id. "old" matches, so its record gets the 2 purchases
  // left and not the 5 of its entry. "new" does not match, so it takes over the id and starts the
  // count again at 5.
  Global::CurrentOfferID.Set("old");
  Global::TotalOffersRemaining.Set(2);
  Pass({Entry("old", 0)});
  EXPECT_EQ(IAPMenuUIElements::elementDataList.Find("old")->maxCount, "2");
  Pass({Entry("new", 0)});
  EXPECT_EQ(Global::CurrentOfferID.Get(), "new");
  EXPECT_EQ(Global::TotalOffersRemaining.Get(), 5);

  // With starter packs expired, an entry whose id starts with "starterPack" and whose start date
  // is "-1" gets a record with no purchases left, which puts its level off.
  ServerDataConfigHandler::IsStarterPackExpired.Set(true);
  Pass({Entry("starterPack_a", 0)});
  EXPECT_EQ(IAPMenuUIElements::elementDataList.Find("starterPack_a")->maxCount, "0");
  EXPECT_EQ(store->ShownSlots(), 0);
  // With a start date of its own the starter-pack rule does not apply.
  Pass({Entry("starterPack_b", 0, {{"startDate", Global::DateText(kNow.AddHours(-1))}})});
  EXPECT_EQ(Shown(), std::vector<std::string>{"starterPack_b"});
  // The records are handed to the save as the offer block's list.
  EXPECT_EQ(save::HeldRecord("OFFER_DATA")["list"].size(), IAPMenuUIElements::elementDataList.list.size());
}

// The base is 100 coins with a fixed bonus of 50. Doubling gives 100 * 2 + 50 = 250 and tripling
// 350. A percentage replaces that sum: 20 percent gives 120, though the double badge still shows.
// The extra label appears only where the multiplier is 1.
TEST_F(OfferCascade, ATileShowsItsAmountsBadgesCountdownAndPurchasesLeft) {
  struct Case {
    const char* name;
    Json changes;
    std::string bonus;
    bool double_, triple, extraShown;
    std::string extra;
  };
  const Case cases[] = {
      {"doubled", {}, "250", true, false, false, ""},
      {"doubled and 20 percent more", {{"offerPercent", "20"}}, "120", true, false, false, ""},
      {"tripled", {{"offerCoinMultipier", "3"}}, "350", false, true, false, ""},
      {"30 percent extra",
       {{"offerCoinMultipier", "1"}, {"offerGemMultipier", "1"}, {"offerPercent", "30"}},
       "130",
       false,
       false,
       true,
       "30% "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case publishes the id "deal" again, so the last result is emptied to have the tile
    // rebuilt with this case's amounts.
    store->prevFinalList = Json::array();
    Pass({Entry("deal", 0, c.changes)});
    ASSERT_EQ(store->offerStackElements.size(), 1u);
    OfferStack& stack = *store->offerStackElements[0];
    EXPECT_EQ(stack.coinBonusAmountText->text, c.bonus);
    // The plain amount stays at 100 whatever the multiplier or percentage; only the bonus label
    // changes.
    EXPECT_EQ(stack.coinAmountText->text, "100");
    EXPECT_EQ(stack.coinMultiplierObjects[0]->ActiveSelf(), c.double_);
    EXPECT_EQ(stack.coinMultiplierObjects[1]->ActiveSelf(), c.triple);
    EXPECT_EQ(stack.bonusText->node().ActiveSelf(), c.extraShown);
    // The expected text ends in a space because the translated word follows the percentage
    // directly.
    if (c.extraShown) EXPECT_EQ(stack.bonusText->text, c.extra + Localization::Get("Extra"));
    EXPECT_EQ(stack.sku, "deal_sku");
    EXPECT_TRUE(stack.limit->ActiveSelf());
    // Both labels come from the maxCount of 5: the limit with its slash, and the purchases left,
    // of which none is used yet.
    EXPECT_EQ(stack.offerLimitMax->text, "/5");
    EXPECT_EQ(stack.offerLimit->text, "5");
  }
}

// The offer purchase waits on the platform store, which never answers: after 30
// seconds of focused time the loading is given up and every pending purchase forgotten.
TEST_F(OfferCascade, AnOfferPurchaseTimesOutAfterThirtyFocusedSeconds) {
  // The tile and the store each keep a pending product in a static of their own. This one is
  // filled by hand, so the end of the test can show that the time-out clears both.
  OfferStack::skuToBuy = "tile";
  store->PurchaseOffer("combo_pack_npu_starter_offer");
  ASSERT_TRUE(store->isOperationTimerStart);
  EXPECT_EQ(IAPMenuUIElements::skuToBuy, "combo_pack_npu_starter_offer");
  store->PurchaseOffer("combo_pack_npu_monthly_offer");  // a second tap keeps the first start
  store->OnApplicationFocus(false);
  for (int i = 0; i < 60 * 60; ++i) Frames(1);  // a minute away: not counted
  EXPECT_TRUE(store->isOperationTimerStart);
  store->OnApplicationFocus(true);
  // Twenty-nine focused seconds, just short of the limit. Had the minute away counted, the wait
  // would have ended long before.
  for (int i = 0; i < 60 * 29; ++i) Frames(1);
  EXPECT_TRUE(store->isOperationTimerStart);
  // Stops at the first frame on which the timer is off, with up to three seconds of slack, so the
  // test does not depend on the exact frame.
  for (int i = 0; i < 60 * 3 && store->isOperationTimerStart; ++i) Frames(1);
  EXPECT_FALSE(store->isOperationTimerStart);
  // The counter goes back to zero too, so a later purchase gets its full thirty seconds.
  EXPECT_EQ(store->tick, 0);
  EXPECT_TRUE(IAPMenuUIElements::skuToBuy.empty());
  EXPECT_TRUE(OfferStack::skuToBuy.empty());
}

// Variant 0 hides only the first pack, 1 hides both, 2 and 3 show both. The same nodes serve every
// variant, so each must switch packs on as well as off: variant 2 has to bring back what 1 hid.
TEST_F(OfferCascade, TheStoreLayoutShowsOrHidesTheFirstTwoPacksOfEachKind) {
  for (auto* items : {&store->coinElements, &store->gemElements}) {
    for (int i = 0; i < 2; ++i) items->push_back({platform::Ref<platform::Node>(&platform::CreateNode("Pack"))});
  }
  struct Case {
    int variant;
    bool first, second;
  };
  for (const Case& c : {Case{0, false, true}, Case{1, false, false}, Case{2, true, true}, Case{3, true, true}}) {
    SCOPED_TRACE(c.variant);
    store->ReArrangeIAPStack(c.variant);
    for (auto* items : {&store->coinElements, &store->gemElements}) {
      EXPECT_EQ((*items)[0].element->ActiveSelf(), c.first);
      EXPECT_EQ((*items)[1].element->ActiveSelf(), c.second);
    }
  }
}

TEST_F(OfferCascade, CountdownsReadInDaysHoursAndMinutesAndGoNegativeOncePast) {
  // Seconds are dropped, not rounded, so 7 minutes 30 reads as 7m. Past the end each non-zero part
  // carries its own minus sign.
  EXPECT_EQ(CountdownText(platform::TimeSpan(2, 5, 7, 30)), "2d:5h:7m");
  EXPECT_EQ(CountdownText(-platform::TimeSpan(0, 2, 5, 0)), "0d:-2h:-5m");
}

// The summer offer's store tiles: slot 0's fixed combo tile is relabelled for
// the day, the store-only packs fill the next slots (four at most), and past
// day 11 nothing changes.
TEST_F(OfferCascade, TheSummerOfferRelabelsTheComboTileAndPlacesItsStoreOnlyPacks) {
  platform::Node& grid = *store->gridSpecialOfferPack;
  // Slot 0 belongs to the fixed tile, so a fifth slot is needed to leave room for the four packs
  // the fullest case expects.
  platform::CreateNode("Slot4", &grid).SetActive(false);
  // The fixed tile has to be a child of slot 0, as it is reached through the grid.
  platform::Node& fixedTile = platform::Instantiate(Tile(), grid.Child(0));
  fixedTile.SetActive(true);
  OfferStack& fixed = *fixedTile.GetComponent<OfferStack>();
  platform::Node& priceNode = platform::CreateNode("Prices", &store->node());
  // Six labels are needed because the checks read the price at index 5.
  for (int i = 0; i < 6; ++i) {
    store->priceLabel.emplace_back(&platform::CreateNode("Price", &priceNode).AddComponent<platform::UiLabel>());
  }
  struct Case {
    const char* what;
    int day;
    InAppPurchaseScript::TypeOfPayer payer;
    int bought, storeOnly;
    std::string sku, coinBonus, gemBonus;
    bool timer;
    std::size_t stacks;
  };
  using T = InAppPurchaseScript::TypeOfPayer;
  // The cases run in order on one tile with no reset between them, so the last one checks that day
  // 12 keeps what day 6 left: the same product, the bonuses of 300,000 and 2,250, and three stacks
  // although four packs are asked for.
  const Case cases[] = {
      {"no summer offer", -1, T::Payer, 0, 3, "combo", "200,000", "1,500", false, 0},
      {"day 3 for a payer: slot 0 as it was", 3, T::Payer, 0, 1, "combo", "200,000", "1,500", false, 1},
      {"five store-only packs", 2, T::NonPayer, 0, 5, "combo", "200,000", "1,500", false, 4},
      {"day 6 for a payer with 3 bought", 6, T::Payer, 3, 2, "combo_pack_pu_anniversary_offer", "300,000", "2,250",
       true, 3},
      {"day 12: nothing changes", 12, T::NonPayer, 3, 4, "combo_pack_pu_anniversary_offer", "300,000", "2,250", true,
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The kind of payer and the number bought are inputs of SetEventUI, so they are set before the
    // call.
    InAppPurchaseScript::typeOfPayer = c.payer;
    save::pending::OfferBuyCount.Set(c.bought);
    store->SetEventUI(c.day, c.storeOnly);
    EXPECT_EQ(fixed.sku, c.sku);
    EXPECT_EQ(fixed.coinBonusAmountText->text, c.coinBonus);
    EXPECT_EQ(fixed.gemBonusAmountText->text, c.gemBonus);
    EXPECT_EQ(fixed.timerGroup->ActiveSelf(), c.timer);
    EXPECT_EQ(fixed.limit->ActiveSelf(), c.timer);
    EXPECT_EQ(fixed.coinMultiplierObjects[1]->ActiveSelf(), c.timer);
    // The summer offer allows ten purchases, so 3 bought leaves 7. The label is checked only while
    // the tile is relabelled.
    if (c.timer) EXPECT_EQ(fixed.offerLimit->text, std::to_string(10 - c.bought));
    EXPECT_EQ(store->priceLabel[5]->text, "$49.99");
    EXPECT_EQ(store->offerStackList.size(), c.stacks);
  }
  // The kind of payer is static and would otherwise reach the tests that follow.
  InAppPurchaseScript::typeOfPayer = T::NonPayer;
}

// A combo-offer tile shows the sheet row's price, product, amounts, bonuses and badges.
TEST_F(OfferCascade, AComboOfferTileFollowsItsSheetRow) {
  OfferData row;
  row.offer_DefaultPrice = "$4.99";
  row.offer_Sku = "combo_pack_pu_fortnightly_offer1";
  // The sheet's multipliers are percentages: 1000 coins at 300 give 3000 and the triple badge, 30
  // gems at 200 give 60 and the double badge. No fixed bonus is added, unlike on a cascade tile.
  row.coin_IsEnabled = 1, row.coin_Amount = 1000, row.coin_multiplier = 300;
  row.gem_IsEnabled = 1, row.gem_Amount = 30, row.gem_multiplier = 200;
  // The row must be in the current configuration before the tile is filled, because the call
  // passes numbers and not the row.
  ServerDataConfigHandler::Current().payerData = {row};
  OfferStack& stack = *Tile().GetComponent<OfferStack>();
  store->SetOfferStackValues(stack, 0, 2);
  EXPECT_EQ(stack.buyPrice->text, "$4.99");
  EXPECT_EQ(stack.sku, "combo_pack_pu_fortnightly_offer1");
  EXPECT_EQ(stack.coinAmountText->text, "1000");
  EXPECT_EQ(stack.coinBonusAmountText->text, "3000");
  EXPECT_FALSE(stack.coinMultiplierObjects[0]->ActiveSelf());
  EXPECT_TRUE(stack.coinMultiplierObjects[1]->ActiveSelf());
  EXPECT_EQ(stack.gemBonusAmountText->text, "60");
  EXPECT_TRUE(stack.gemMultiplierObjects[0]->ActiveSelf());
  EXPECT_FALSE(stack.gemMultiplierObjects[1]->ActiveSelf());
  // The configuration is shared beyond this test, so the row is taken out again.
  ServerDataConfigHandler::Current().payerData.clear();
}

}  // namespace
}  // namespace kalvette::testing
