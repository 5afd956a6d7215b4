// The cycling starter pack: which table each day of a run shows, how a run
// ends and the next one waits a day, the countdown texts, and who never gets
// the pack again (a payer, a buyer, and a buyer after a progress reset).

#include "analytics/swrve_manager.h"
#include "bonus_fixture.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "offers/persistent_starter_pack_system.h"
#include "platform/ui_button.h"
#include "quests/daily_quest_ui_handler.h"
#include "services/progress_reset.h"
#include "state/date_text.h"
#include "state/stored_counters.h"
#include "store/in_app_purchase_script.h"
#include "store/pack_requested.h"

namespace kalvette::testing {
namespace {

using Pack = PersistentStarterPackSystem;
using Cycle = PersistentPackCycle;

// Pins how ChoosePackCycle clamps its inputs. Days below zero count as the first day and days past
// two as the third, while each run after the first shares the second set of tables. So {2, 7,
// false} gives EscalateCycle2Day3: third day, later run, not large.
TEST(StarterPackTables, EachDayOfEachRunHasItsTable) {
  struct Case {
    int days, run;
    bool large;
    Cycle table;
  } cases[] = {
      {-2, 1, false, Cycle::EscalateCycle1Day1}, {0, 1, false, Cycle::EscalateCycle1Day1},
      {1, 1, false, Cycle::EscalateCycle1Day2},  {2, 1, false, Cycle::EscalateCycle1Day3},
      {5, 1, false, Cycle::EscalateCycle1Day3},  {0, 2, false, Cycle::EscalateCycle2Day1},
      {1, 2, false, Cycle::EscalateCycle2Day2},  {2, 7, false, Cycle::EscalateCycle2Day3},
      {0, 1, true, Cycle::LargeCycle1Day1},      {1, 1, true, Cycle::LargeCycle1Day2},
      {2, 1, true, Cycle::LargeCycle1Day3},      {0, 2, true, Cycle::LargeCycle2Day1},
      {1, 3, true, Cycle::LargeCycle2Day2},      {3, 2, true, Cycle::LargeCycle2Day3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChoosePackCycle(c.days, c.run, c.large), c.table) << c.days << " days into run " << c.run;
  }
}

// The two formatters treat days differently. PackCountdownText prints days apart and drops the
// seconds, while PackPopupCountdown fills the placeholders of a template and can fold days into
// the hours. Neither pads with zeros, hence "53:7:9" and "3:0:2".
TEST(StarterPackTables, CountdownTextsCountHoursUpToFourDays) {
  const platform::TimeSpan left = platform::TimeSpan::FromSeconds(2 * 86400 + 5 * 3600 + 7 * 60 + 9);
  EXPECT_EQ(PackCountdownText(left), "2d:5h:7m");
  // Two days and five hours become 2 * 24 + 5 = 53 hours, since this template has no place for
  // days.
  EXPECT_EQ(PackPopupCountdown("[HH]:[MM]:[SS]", left, false), "53:7:9");
  const platform::TimeSpan hours = platform::TimeSpan::FromSeconds(3 * 3600 + 2);
  EXPECT_EQ(PackPopupCountdown("[HH]:[MM]:[SS]", hours, false), "3:0:2");
  // Five days and two hours are 122 hours in all, yet only the 2 is printed: over the limit, the
  // days are no longer folded into the hours.
  const platform::TimeSpan week = platform::TimeSpan::FromDays(5) + platform::TimeSpan::FromHours(2);
  EXPECT_EQ(PackPopupCountdown("[HH]h", week, false), "2h") << "past four days the days are left out";
}

TEST(StarterPackTables, TheShippedDocumentHasThreePacksOfStarterSkusEveryDay) {
  Pack::ReadPersistentStarterPackData();
  ASSERT_TRUE(Pack::psp.has_value());
  for (std::size_t i = 0; i < Pack::psp->lists.size(); ++i) {
    const auto& list = Pack::psp->lists[i];
    // The size is asserted before the indexing below. The order matters as well: other tests here
    // take entry 0 as the coin pack and entry 2 as the combo.
    ASSERT_EQ(list.size(), 3u) << PersistentStarterPack::kListNames[i];
    EXPECT_EQ(list[0].type, "coin");
    EXPECT_EQ(list[1].type, "gem");
    EXPECT_EQ(list[2].type, "gemAndCoin");
    for (const auto& pack : list) {
      EXPECT_NE(std::find(kPersistentStarterPackSkus.begin(), kPersistentStarterPackSkus.end(), pack.skuName),
                kPersistentStarterPackSkus.end())
          << pack.skuName;
      // Both amounts are kept as text, and std::stoll throws on text that does not start with a
      // number, so a pack that pays only one currency still needs a number such as "0" for the
      // other.
      EXPECT_GT(std::stoll(pack.coinDisplay) + std::stoll(pack.gemDisplay), 0) << pack.id;
    }
  }
  // Empty text and a document whose top level is an array both give no value at all, unlike an
  // object with lists left out, which parses below.
  EXPECT_FALSE(PersistentStarterPack::Parse("").has_value());
  EXPECT_FALSE(PersistentStarterPack::Parse("[1, 2]").has_value());
  // Lists the document leaves out come back empty instead of failing the parse, and a bare number
  // is accepted for an amount and turned into text. Large_Cycle2_Day3 sits at index 11: large
  // tables after the six escalating ones, second run after the first, third day, so 6 + 3 + 2.
  const auto partial = PersistentStarterPack::Parse(R"({"Large_Cycle2_Day3": [{"id": "x", "coinDisplay": 12}]})");
  ASSERT_TRUE(partial.has_value());
  ASSERT_EQ(partial->lists[11].size(), 1u);
  EXPECT_EQ(partial->lists[11][0].coinDisplay, "12");
  EXPECT_TRUE(partial->lists[0].empty());
}

class StarterPack : public BonusTest {
 protected:
  // Sets up the conditions under which a run may start: the cycling pack type, a non-payer and a
  // fetched server time. Both popup flags are cleared because they are static and a check would
  // otherwise act on a value left by an earlier test. Make comes last so that the pack is created
  // with all this in place.
  void SetUp() override {
    BonusTest::SetUp();
    SwrveManager::GetInstance()->starterPackType = StarterPackType::var_new_starter_pack;
    SwrveManager::GetInstance()->starterPackSkuSet = StarterPackSkuSet::var_escalating_combo_pack;
    InAppPurchaseScript::typeOfPayer = InAppPurchaseScript::TypeOfPayer::NonPayer;
    SessionHandler::isServerTimeFetched = true;
    Pack::shouldShowDailySurfacingPopup = false;
    Pack::checkAfterSixthLevel = false;
    Make();
  }
  // The payer type is static and one test turns it to Payer, so it is put back here, or a later
  // test could inherit it.
  void TearDown() override {
    InAppPurchaseScript::typeOfPayer = InAppPurchaseScript::TypeOfPayer::NonPayer;
    BonusTest::TearDown();
  }
  // Builds a new pack with a hidden popup and points both fixture pointers at them. It does not
  // remove an earlier pack itself. Static and stored state is left alone, which is how tests play
  // a returning player.
  void Make() {
    pack = &platform::CreateNode("StarterPack").AddComponent<Pack>();
    popup = &platform::CreateNode("Popup", &platform::CreateNode("PopupCanvas"));
    popup->SetActive(false);
    pack->starterPack = platform::Ref<platform::Node>(popup);
  }
  // A check as a screen asks for it, a second later.
  void Check() {
    // The check is delayed by one second, and 90 frames at 60 a second are 1.5 seconds, enough for
    // it to have run before the caller looks at the result.
    pack->CheckPersistentOfferTrigger(1);
    Frames(90);
  }
  // Moves the clock and lets the countdown tick.
  void Pass(platform::TimeSpan time) {
    // The jump is relative to the current server time, so successive calls add up. The frames
    // afterwards are needed because the new day or the run's end is only noticed when the
    // countdown ticks.
    At(gameClock->currentTimeFromServer + time);
    Frames(90);
  }
  Pack* pack = nullptr;
  platform::Node* popup = nullptr;
};

TEST_F(StarterPack, ARunMovesThroughItsThreeTablesEndsAndTheNextWaitsADay) {
  At(platform::DateTime::Utc(2027, 3, 1, 9));
  Check();
  ASSERT_TRUE(pack->isTimerRunning);
  EXPECT_EQ(Pack::PersistentStarterPackCycleNumber.Get(), 1);
  EXPECT_EQ(pack->persistentStarterPackCycle, Cycle::EscalateCycle1Day1);
  EXPECT_TRUE(Pack::IsPersistentOfferAvailable.Get());
  Pass(platform::TimeSpan::FromHours(24));
  EXPECT_EQ(pack->persistentStarterPackCycle, Cycle::EscalateCycle1Day2) << "the table moves with the run's day";
  Pass(platform::TimeSpan::FromHours(24));
  EXPECT_EQ(pack->persistentStarterPackCycle, Cycle::EscalateCycle1Day3);
  // A new scene finds the run recorded and picks it up on the day's table.
  NewRun();
  // A run needs the server's time and this pack type, so both are set again before the new pack
  // makes its first check.
  SessionHandler::isServerTimeFetched = true;
  SwrveManager::GetInstance()->starterPackType = StarterPackType::var_new_starter_pack;
  Make();
  Check();
  EXPECT_EQ(pack->persistentStarterPackCycle, Cycle::EscalateCycle1Day3);
  EXPECT_EQ(Pack::PersistentStarterPackCycleNumber.Get(), 1) << "the same run goes on";

  // This is the third jump of 24 hours, so 72 hours have gone by since the run began.
  Pass(platform::TimeSpan::FromHours(24));
  EXPECT_FALSE(pack->isTimerRunning) << "three days end the run";
  EXPECT_TRUE(Pack::IsPersistentStarterPackTimerEnded.Get());
  // "-1" is the stored mark for no run in progress. The end time and the next offer date are
  // stored separately, and the latter is counted from the recorded end, not from the planned one.
  EXPECT_EQ(Pack::PersistentStarterPackStartTime.Get(), "-1");
  const platform::DateTime ended = Global::ConvertDate(Pack::PersistentStarterPackEndTime.Get());
  EXPECT_EQ(Global::ConvertDate(Pack::NextPersistentStarterOfferDate.Get()), ended.AddDays(1));

  Pass(platform::TimeSpan::FromHours(12));
  Check();
  EXPECT_FALSE(pack->isTimerRunning) << "no run inside the gap";
  EXPECT_TRUE(Pack::IsPersistentOfferAvailable.Get()) << "the offer still counts as available in the gap";
  // Together with the 12 hours before, this makes 25 hours since the end, just past the one-day
  // gap.
  Pass(platform::TimeSpan::FromHours(13));
  Check();
  ASSERT_TRUE(pack->isTimerRunning);
  EXPECT_EQ(Pack::PersistentStarterPackCycleNumber.Get(), 2);
  EXPECT_EQ(pack->persistentStarterPackCycle, Cycle::EscalateCycle2Day1) << "a later run takes the second tables";
}

// A run's days are whole days from its start, whatever the calendar does in between: runs
// started before a month's end, a year's end and a leap day, one after the other.
TEST_F(StarterPack, ARunOverAMonthsOrAYearsEndKeepsItsThreeDays) {
  // These runs end on 2 March 2027, 2 January 2028 and 2 March 2028, the last one passing through
  // 29 February. Subtracting days of the month would go wrong here, for instance from 27 February
  // to 1 March. The starts lie months apart, or at least well beyond the gap, so each finds the
  // previous run over.
  const platform::DateTime starts[] = {platform::DateTime::Utc(2027, 2, 27, 9),
                                       platform::DateTime::Utc(2027, 12, 30, 9),
                                       platform::DateTime::Utc(2028, 2, 28, 23)};
  int run = 0;
  for (const platform::DateTime start : starts) {
    SCOPED_TRACE(start.ToString());
    At(start);
    Check();
    ASSERT_TRUE(pack->isTimerRunning);
    EXPECT_EQ(Pack::PersistentStarterPackCycleNumber.Get(), ++run);
    Pass(platform::TimeSpan::FromHours(24));
    // The stored run number carries on through the loop, so only the first start uses the first
    // set of tables and the other two use the second.
    EXPECT_EQ(pack->persistentStarterPackCycle, run == 1 ? Cycle::EscalateCycle1Day2 : Cycle::EscalateCycle2Day2);
    Pass(platform::TimeSpan::FromHours(24));
    EXPECT_EQ(pack->persistentStarterPackCycle, run == 1 ? Cycle::EscalateCycle1Day3 : Cycle::EscalateCycle2Day3);
    Pass(platform::TimeSpan::FromHours(24));
    EXPECT_FALSE(pack->isTimerRunning) << "three days end the run";
    const platform::DateTime ended = Global::ConvertDate(Pack::PersistentStarterPackEndTime.Get());
    // The end is recorded by a tick, not at the exact instant, so it may come up to a minute late
    // but must not come early.
    EXPECT_FALSE(ended < start.AddDays(3)) << ended.ToString();
    EXPECT_TRUE(ended < start.AddDays(3) + platform::TimeSpan(0, 0, 1, 0)) << ended.ToString();
    EXPECT_EQ(Global::ConvertDate(Pack::NextPersistentStarterOfferDate.Get()), ended.AddDays(1));
  }
}

// Each condition is broken alone and put back before the next, so that each refusal has a single
// cause. The start time still reading "-1" at the end shows that no attempt left a half-started
// run behind.
TEST_F(StarterPack, NoRunStartsWithoutTheServersTimeOfflineOrForAnotherPackType) {
  At(platform::DateTime::Utc(2027, 3, 1, 9));
  SessionHandler::isServerTimeFetched = false;
  Check();
  EXPECT_FALSE(pack->isTimerRunning);
  SessionHandler::isServerTimeFetched = true;
  Connectivity::SetReachability(NetworkReachability::NotReachable);
  Check();
  EXPECT_FALSE(pack->isTimerRunning);
  Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  SwrveManager::GetInstance()->starterPackType = StarterPackType::var_old_starter_pack;
  Check();
  EXPECT_FALSE(pack->isTimerRunning);
  EXPECT_EQ(Pack::PersistentStarterPackStartTime.Get(), "-1");
}

TEST_F(StarterPack, APayerOrABuyerNeverGetsItAgainNotEvenAfterAProgressReset) {
  At(platform::DateTime::Utc(2027, 3, 1, 9));
  // For a payer the check itself sets the purchased mark, although no pack was bought. That is why
  // the mark has to be cleared by hand before the buyer's half of the test.
  InAppPurchaseScript::typeOfPayer = InAppPurchaseScript::TypeOfPayer::Payer;
  Check();
  EXPECT_TRUE(Pack::IsPurchasedPersistentStarterPack.Get());
  EXPECT_FALSE(pack->isTimerRunning);

  Pack::IsPurchasedPersistentStarterPack.Set(false);
  InAppPurchaseScript::typeOfPayer = InAppPurchaseScript::TypeOfPayer::NonPayer;
  Check();
  ASSERT_TRUE(pack->isTimerRunning);
  const int coins = GameManager::TC();
  // With an empty argument, GetCycleDataBySku gives the whole table of the current day. The run is
  // asserted to be active first, as the result is dereferenced straight away.
  const std::string combo = (*pack->GetCycleDataBySku({}))[2].skuName;
  ASSERT_TRUE(pack->GrantPack(combo));
  EXPECT_GT(GameManager::TC(), coins);
  EXPECT_FALSE(pack->GrantPack(combo)) << "a pack is granted once";
  EXPECT_FALSE(pack->isTimerRunning);
  EXPECT_FALSE(Pack::IsPersistentOfferAvailable.Get());

  ProgressReset::Run(ProgressReset::Kind::kReset);
  EXPECT_TRUE(Pack::IsPurchasedPersistentStarterPack.Get()) << "a reset keeps the mark of a bought pack";
  Make();
  // Ten days are well past a three-day run and its one-day gap, so only the purchased mark can be
  // holding the offer back.
  Pass(platform::TimeSpan::FromDays(10));
  Check();
  EXPECT_FALSE(pack->isTimerRunning);
  EXPECT_FALSE(Pack::IsPersistentOfferAvailable.Get());
}

TEST_F(StarterPack, TheAfterLevelPopupsOpenOnAClearScreenAndAfterLevelSixOnlyOnce) {
  At(platform::DateTime::Utc(2027, 3, 1, 9));
  platform::CreateNode("Quests").AddComponent<DailyQuestUIHandler>();
  // With the shown-once mark already set, the check that starts the run leaves the popup closed,
  // so each opening below comes from the flag raised just before it.
  Pack::IsPersistentStarterPackShownOnce.Set(true);
  Check();
  ASSERT_TRUE(pack->isTimerRunning);
  EXPECT_FALSE(pack->PopupShown());

  Pack::shouldShowDailySurfacingPopup = true;
  Check();
  EXPECT_TRUE(pack->PopupShown()) << "after a level result";
  EXPECT_FALSE(Pack::shouldShowDailySurfacingPopup);
  pack->CloseOfferPopup();

  Pack::checkAfterSixthLevel = true;
  Check();
  EXPECT_TRUE(pack->PopupShown()) << "after level 6";
  pack->CloseOfferPopup();
  // Raising the flag a second time is not enough: the earlier pitch is remembered apart from the
  // flag.
  Pack::checkAfterSixthLevel = true;
  Check();
  EXPECT_FALSE(pack->PopupShown()) << "level 6 pitches once per account";
}

TEST_F(StarterPack, APackTappedWaitsForTheStoreAndItsTimeOutGrantsNothing) {
  At(platform::DateTime::Utc(2027, 3, 1, 9));
  platform::CreateNode("Store").AddComponent<InAppPurchaseScript>();
  auto& button = platform::CreateNode("CoinPack", popup).AddComponent<platform::UiButton>();
  pack->btnCoinPack = platform::Ref<platform::UiButton>(&button);
  Pack::IsPersistentStarterPackShownOnce.Set(true);
  Check();
  pack->EnableOfferPopup();
  ASSERT_TRUE(pack->PopupShown());
  const int coins = GameManager::TC();
  button.onClick.Raise();
  const std::string sku = (*pack->GetCycleDataBySku({}))[0].skuName;
  EXPECT_EQ(Pack::skuToBuy, sku) << "the tap parks the pack for the store";
  EXPECT_EQ(InAppPurchaseScript::productSKU, sku);
  EXPECT_TRUE(InAppPurchaseScript::isOperationTimerStart);
  // Allows up to 2400 frames, 40 seconds at 60 a second, and stops as soon as the store's
  // operation timer is off. Nothing answers the purchase in this test, so the timer has to run
  // out.
  EXPECT_TRUE(FramesUntil([] { return !InAppPurchaseScript::isOperationTimerStart; }, 60 * 40));
  EXPECT_TRUE(Pack::skuToBuy.empty()) << "the store's time-out forgets the pack";
  EXPECT_EQ(GameManager::TC(), coins);
  EXPECT_FALSE(Pack::IsPurchasedPersistentStarterPack.Get());
  EXPECT_TRUE(pack->isTimerRunning) << "the run goes on";
}

// A confirmed cycling pack is granted by the store from the pack's entry in
// the current table and ends the offer; a pack the table does not hold
// throws, so the order behind it is kept rather than paid with nothing.
TEST_F(StarterPack, TheStoreGrantPaysTheCycleEntryOnceAndEndsTheOffer) {
  At(platform::DateTime::Utc(2027, 3, 1, 9));
  auto& store = platform::CreateNode("Store").AddComponent<InAppPurchaseScript>();
  Check();
  ASSERT_TRUE(pack->isTimerRunning);
  // Held as a copy, not a reference, because the grant ends the offer and the entry's amounts are
  // still compared afterwards.
  const PersistentPackCycleData entry = (*pack->GetCycleDataBySku({}))[2];
  std::optional<PackRequested> request, elsewhere;
  // Walks the enum by number, so it relies on the starter packs lying between these two
  // enumerators. It picks the request whose name matches the combo entry and, as the
  // counterexample, the last one that today's table lacks.
  for (int v = static_cast<int>(PackRequested::starter_v3_coin_pack3);
       v <= static_cast<int>(PackRequested::starter_v3_combo_pack_100); ++v) {
    const auto p = static_cast<PackRequested>(v);
    const auto& today = *pack->GetCycleDataBySku({});
    const bool inTable =
        std::any_of(today.begin(), today.end(), [&](const auto& e) { return e.skuName == PackName(p); });
    if (PackName(p) == entry.skuName) request = p;
    if (!inTable) elsewhere = p;
  }
  ASSERT_TRUE(request.has_value()) << entry.skuName;
  ASSERT_TRUE(elsewhere.has_value());
  const int before = GameManager::TC();
  // The refusal must leave everything as it was: no coins paid and the run still going, so the
  // valid request below starts from an unchanged offer.
  EXPECT_THROW(store.UpdateCoinsAndGoldAfterAnim(*elsewhere), std::runtime_error) << "not in today's table";
  EXPECT_EQ(GameManager::TC(), before);
  EXPECT_TRUE(pack->isTimerRunning);

  // The balances are read just before the valid grant, so the differences below belong to it
  // alone.
  const int coins = GameManager::TC(), gems = GameManager::TG(), experience = PlayerExperience::PX();
  const int lifetimeCoins = Global::totalCoinsEarnedThroughoutTheGame.Get();

  store.UpdateCoinsAndGoldAfterAnim(*request);
  // The display texts are also the amounts paid. The coins count towards the lifetime total too,
  // and the purchase adds one experience point.
  EXPECT_EQ(GameManager::TC(), coins + std::stoi(entry.coinDisplay));
  EXPECT_EQ(GameManager::TG(), gems + std::stoi(entry.gemDisplay));
  EXPECT_EQ(Global::totalCoinsEarnedThroughoutTheGame.Get(), lifetimeCoins + std::stoi(entry.coinDisplay));
  EXPECT_EQ(PlayerExperience::PX(), experience + 1);
  EXPECT_EQ(store.presentCascadeSKU, entry.skuName);
  EXPECT_EQ(store.packRequested, PackRequested::Default);
  EXPECT_TRUE(Pack::IsPurchasedPersistentStarterPack.Get());
  EXPECT_FALSE(pack->isTimerRunning);
  EXPECT_FALSE(Pack::IsPersistentOfferAvailable.Get());
}

}  // namespace
}  // namespace kalvette::testing
