// The slot machine's draw, prizes and reels, the casino's bets with the fixed
// first spin, and the party bus's trip from the send to the claim.

#include <algorithm>

#include "bonus_fixture.h"
#include "offers/casino_state.h"
#include "offers/coin_to_gem_converter.h"
#include "offers/slot_machine.h"
#include "offers/slot_machine_state.h"
#include "platform/ui_button.h"
#include "save/pending_feature_values.h"
#include "state/stored_account.h"
#include "state/stored_offers.h"

namespace kalvette::testing {
namespace {

using platform::DateTime;
using platform::TimeSpan;

// The draw r runs from 0 to 100 and is held against the table's running totals, with each upper
// bound inclusive: 86 is still NoCombo and 86.01 is already SingleCoinChain, 95.5 ends that range
// and 99 ends DoubleCoinChain. In the easy table a loss therefore takes 86 parts of 100, a single
// coin chain 9.5 and a double coin chain 3.5.
TEST(SlotMachineDraw, TheTablesCumulativeRangesChooseTheCombination) {
  SlotMachine machine;
  machine.SetProbabilityValues();  // the easy table
  struct Case {
    float r;
    ComboType combo;
  } cases[] = {{0, ComboType::NoCombo},
               {86, ComboType::NoCombo},
               {86.01f, ComboType::SingleCoinChain},
               {95.5f, ComboType::SingleCoinChain},
               {95.51f, ComboType::DoubleCoinChain},
               {99, ComboType::DoubleCoinChain},
               {99.01f, ComboType::TripleCoinChain},
               {99.5f, ComboType::SingleGemChain},
               {99.9f, ComboType::DoubleGemChain},
               {100, ComboType::TripleGemChain}};
  for (const Case& c : cases) {
    machine.SetComboType(c.r);
    EXPECT_EQ(machine.comboType, c.combo) << c.r;
  }
  // A new dropType counts only after SetProbabilityValues has run again. With ZERODROP loaded even
  // a draw of 100, the easy table's triple gem chain, is a loss.
  machine.dropType = DropType::ZERODROP;
  machine.SetProbabilityValues();
  for (float r : {0.0f, 50.0f, 99.99f, 100.0f}) {
    machine.SetComboType(r);
    EXPECT_EQ(machine.comboType, ComboType::NoCombo) << r;
  }
}

TEST(SlotMachineDraw, PrizesFollowTheBetButton) {
  SlotMachine machine;
  // SetReward reads the button index, so the index has to be set before the call.
  machine.slotMachineButtonIndex = 2;
  machine.SetReward(ComboType::TripleGemChain);
  EXPECT_EQ(machine.gemsToReward, 25);
  machine.slotMachineButtonIndex = 0;
  machine.SetReward(ComboType::DoubleCoinChain);
  EXPECT_EQ(machine.coinsToReward, 200);
  // The same machine still holds 200 coins from the call before, so the expected 0 also shows that
  // SetReward clears an old prize when the button has none.
  machine.slotMachineButtonIndex = 5;
  machine.SetReward(ComboType::TripleCoinChain);
  EXPECT_EQ(machine.coinsToReward, 0) << "no prize for an unknown button";
}

TEST(SlotMachineReels, AWinStandsOnTheWinRowOfEveryReelAndALossNever) {
  // The values 0 to 6 are cast to ComboType; 0 is the loss, and the others must win.
  for (int c = 0; c <= 6; ++c) {
    std::array<Line, 3> lines;
    for (int l = 0; l < 3; ++l) {
      lines[l].idx = l;
      lines[l].SetCombo(static_cast<ComboType>(c));
      // Each reel rolls three steps longer than the one before it: 17, 20 and 23 steps. The
      // closing call with false ends the roll, and only then is the win row read.
      for (int step = 0; step < 17 + 3 * l; ++step) lines[l].RollCells(true);
      lines[l].RollCells(false);
    }
    const std::string row0 = Line::CellName(lines[0].WinRowType());
    // Different cells on the first and third reels are enough to prove a loss, so the middle reel
    // isn't checked.
    if (c == 0) {
      EXPECT_EQ(row0, "2G");
      EXPECT_EQ(Line::CellName(lines[2].WinRowType()), "2C");
      continue;
    }
    // Comparing all three reels with the first reel's rewardSet checks that they agree with each
    // other and with the prize.
    for (const Line& line : lines) EXPECT_EQ(Line::CellName(line.WinRowType()), lines[0].rewardSet) << c;
  }
}

// Builds the casino and its machine by hand. References and buttons are wired before the single
// frame at the end of SetUp, so that frame already finds them in place.
class Casino : public BonusTest {
 protected:
  void SetUp() override {
    BonusTest::SetUp();
    platform::Node& n = platform::CreateNode("Casino");
    machine = &platform::CreateNode("SlotMachine", &n).AddComponent<SlotMachine>();
    casino = &n.AddComponent<CasinoState>();
    casino->slotMachineManagerScript = platform::Ref<SlotMachine>(machine);
    casino->textPopUp = platform::Ref<platform::Node>(&platform::CreateNode("NotEnough", &n));
    casino->textPopUp->SetActive(false);
    for (auto& bet : machine->betButtons) {
      platform::Node& button = platform::CreateNode("Bet", &n);
      // The tests read interactable from this component, so each bet node needs one.
      button.AddComponent<platform::UiButton>();
      bet = platform::Ref<platform::Node>(&button);
    }
    Frames(1);
  }
  CasinoState* casino = nullptr;
  SlotMachine* machine = nullptr;
};

// Follows the wallet through one spin: 150, then 50 once the 100 bet is taken, then 250 once the
// 200 prize is paid.
TEST_F(Casino, TheFirstSpinWinsADoubleCoinChainPaidOnceAfterTheRoll) {
  // 150 lies between the first two bets: too little for button 1 at 200, enough for button 0 at
  // 100.
  GameManager::SetTC(150);
  casino->OnClickSlotMachineButton(1);
  EXPECT_TRUE(casino->textPopUp->ActiveSelf()) << "200 is more than the wallet holds";
  EXPECT_EQ(GameManager::TC(), 150);
  casino->OnCloseTextPopUp();

  casino->OnClickSlotMachineButton(0);
  EXPECT_EQ(GameManager::TC(), 50) << "the bet is taken at once";
  EXPECT_FALSE(machine->isInput);
  casino->OnClickSlotMachineButton(0);
  EXPECT_EQ(GameManager::TC(), 50) << "no bet while the reels roll";
  const auto betsAvailable = [&] {
    return std::ranges::all_of(machine->betButtons, [](const auto& bet) {
      return bet->template GetComponent<platform::UiButton>()->interactable;
    });
  };
  // None of the buttons may be lit here. Negating betsAvailable would be weaker, since it would
  // pass with a single grey button.
  EXPECT_TRUE(std::ranges::none_of(machine->betButtons, [](const auto& bet) {
    return bet->template GetComponent<platform::UiButton>()->interactable;
  })) << "the bets stay lit while the reels roll";
  // The result comes in two steps: the title turns to "winner" and the bets light up, and only
  // later does isInput return, with the prize paid. Each wait gives up after 600 frames.
  ASSERT_TRUE(FramesUntil([&] { return machine->titleKey == "winner"; }, 60 * 10));
  EXPECT_TRUE(betsAvailable()) << "the bets stay grey after the result";
  EXPECT_FALSE(machine->isInput) << "the win is not paid yet";
  ASSERT_TRUE(FramesUntil([&] { return machine->isInput; }, 60 * 10));
  EXPECT_EQ(machine->comboType, ComboType::DoubleCoinChain);
  EXPECT_EQ(GameManager::TC(), 250) << "the 100 bet's double coin chain pays 200";
  EXPECT_TRUE(Global::isFirstSpinDone.Get());
  for (const Line& line : machine->lineList) EXPECT_EQ(Line::CellName(line.WinRowType()), "2C");
  // Another 300 frames give a second payment time to appear, and let the title return to "spin".
  Frames(60 * 5);
  EXPECT_EQ(GameManager::TC(), 250);
  EXPECT_EQ(machine->titleKey, "spin");
}

class PartyBus : public BonusTest {
 protected:
  void SetUp() override {
    BonusTest::SetUp();
    At(kStart);
    Make();
  }
  // Kept apart from SetUp so a test can build a new bus after NewRun. The offer and the cooldown
  // belong to the component and must be set again, while the trip itself comes back from storage.
  void Make() {
    bus = &platform::CreateNode("PartyBus").AddComponent<CoinToGemConverter>();
    bus->gemsOffered = 6;
    bus->cooldownDurationInHrs = 26;
  }
  // 26 hours from here is 22:00 on 1 January 2028, so the trip crosses a day, a month and a year.
  static inline const DateTime kStart = DateTime::Utc(2027, 12, 31, 20, 0);
  CoinToGemConverter* bus = nullptr;
};

// CountdownText folds days into hours, so 1 day 2 hours reads 26H, while MapTimerText keeps the
// day in front and drops it when it is zero. Milliseconds are cut, not rounded: 21,257,819 ms is
// 21,257 whole seconds, or 5 h 54 min 17 s.
TEST(PartyBusTexts, TheCountDownShowsTotalHours) {
  struct Case {
    TimeSpan left;
    const char* countdown;
    const char* map;
  } cases[] = {{TimeSpan(1, 2, 0, 0), "26H:0M:0S", "1.02:00:00"},
               {TimeSpan(0, 3, 4, 5), "3H:4M:5S", "03:04:05"},
               {TimeSpan(0, 0, 0, 0), "0H:0M:0S", "00:00:00"},
               {TimeSpan(2, 0, 30, 1), "48H:30M:1S", "2.00:30:01"},
               {TimeSpan::FromMilliseconds(21'257'819), "5H:54M:17S", "05:54:17"}};
  for (const Case& c : cases) {
    EXPECT_EQ(CoinToGemConverter::CountdownText(c.left), c.countdown);
    EXPECT_EQ(CoinToGemConverter::MapTimerText(c.left), c.map);
  }
}

TEST_F(PartyBus, ATripComesBackAfterItsHoursAcrossTheYearsEndAndItsGemsArePaidOnce) {
  bus->SendPartyBusOut();
  EXPECT_TRUE(CoinToGemConverter::IsCoolDownPeriodOn());
  EXPECT_FALSE(CoinToGemConverter::IsGoingFirstTimeKey.Get());
  EXPECT_EQ(GameManager::TC(), 0) << "a trip costs nothing";
  Frames(120);
  // Frames don't move the clock set by At, so the full 26 hours are still left after 120 of them.
  EXPECT_EQ(CoinToGemConverter::CountdownText(bus->remaingTime), "26H:0M:0S") << "the whole day counts in the hours";

  // Closed while away, back the next day after the end.
  NewRun();
  At(kStart.AddHours(25));
  Make();
  EXPECT_TRUE(CoinToGemConverter::IsCoolDownPeriodOn());
  // The test starts the timer routine on the rebuilt bus itself; it must pick up the stored trip
  // with one hour left, not begin a new one.
  bus->StartRoutine(bus->RunConverterTimer());
  Frames(120);
  EXPECT_TRUE(CoinToGemConverter::IsCoolDownPeriodOn()) << "an hour still to go";
  At(kStart.AddHours(26).AddSeconds(1));
  EXPECT_TRUE(FramesUntil([] { return CoinToGemConverter::CanClaimConvertedReward(); }, 200));
  EXPECT_FALSE(CoinToGemConverter::IsCoolDownPeriodOn());

  NewRun();  // the gems wait through a restart
  Make();
  ASSERT_TRUE(CoinToGemConverter::CanClaimConvertedReward());
  // The second claim must add nothing: 6 gems and a count of 1, not 12 and 2. The claim after the
  // next restart checks that this is stored too.
  bus->ClaimCovertedGems();
  bus->ClaimCovertedGems();
  EXPECT_EQ(GameManager::TG(), 6);
  EXPECT_EQ(Global::noOfPartyBusRewared.Get(), 1);
  NewRun();
  Make();
  bus->ClaimCovertedGems();
  EXPECT_EQ(GameManager::TG(), 6);
  EXPECT_EQ(CoinToGemConverter::StatusName(), "bus_idle");
}

// The cap is reached at the limit itself: 40 gems keep the bus home and 39 let it go. A running
// timer overrides the cap.
TEST_F(PartyBus, TheGemCapKeepsTheBusHomeUnlessATripRuns) {
  CoinToGemConverter::partyBusCapEnabled = true;
  CoinToGemConverter::capLimit = 40;
  GameManager::SetTG(40);
  EXPECT_FALSE(bus->MayGo());
  GameManager::SetTG(39);
  EXPECT_TRUE(bus->MayGo());
  GameManager::SetTG(40);
  bus->isTimerRunning = true;
  EXPECT_TRUE(bus->MayGo());
}

}  // namespace
}  // namespace kalvette::testing
