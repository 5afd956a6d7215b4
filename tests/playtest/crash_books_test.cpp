// The crash test's own checks must be able to fail: each frame's change of
// the standing has to add up to what the player did, and each new life of the
// game has to find what the last one committed, with the state file and the
// server's copy never ahead of the device nor going back.

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "playtest/crash_history.h"
#include "playtest/crash_ledger.h"
#include "playtest/crash_standing.h"

namespace {

using playtest::Doing;
using playtest::History;
using playtest::LedgerFacts;
using playtest::Standing;

// These keys index both the Standing and the LedgerFacts, so both sides must build them with the
// same functions. A hand-written key that differed would leave a price or a reward with no row to
// match.
const std::string kRow = playtest::UpgradeKey(0, 'i', 2);
const std::string kMission = playtest::MissionKey(0, 3);
const std::string kExterior = playtest::UpgradeKey(0, 'e', 1);

// The standing each case starts from. Level 2 matters, because Facts() holds the reward for
// leaving that level. Some cases take far more than the 500 coins, such as the feast's 16500, so
// it is the change between two standings that is weighed here, not whether the wallet could cover
// it.
Standing Start() {
  Standing s;
  s.coins = 500;
  s.gems = 10;
  s.level = 2;
  s.experience = 40;
  return s;
}

// What the game's tables say before the frame. Prices and rewards are pairs of coins, then gems.
// levelUp is keyed by the level being left: going from 2 to 3 pays 50 coins and 3 gems, so a claim
// of 75 that also levels up adds 125 coins and 3 gems.
LedgerFacts Facts() {
  LedgerFacts facts;
  facts.nextPrice[kRow] = {120, 0};
  facts.missionCoins[kMission] = 75;
  facts.levelUp[2] = {50, 3};
  facts.nextPrice[kExterior] = {300, 0};
  return facts;
}

struct FrameCase {
  const char* what;
  // Edits a copy of Start() into the standing after the frame. A plain function pointer is enough
  // because the lambdas in the table capture nothing.
  void (*change)(Standing&);
  const char* touch;  // the player's last touch, as the campaign's player tells it
  // True when the ledger must find nothing to complain about, which it reports as an empty string.
  bool addsUp;
};

// The card and the price in this text agree with kRow and its 120 coins in Facts(), and the claim
// below with kMission. Change them together, or the cases no longer describe one purchase or one
// claim.
constexpr const char* kBuy = "buy Canvas_UpgradeMenu/UpgCard_I2/BuyButton for 120";
constexpr const char* kClaim = "tap Canvas_Goals/GoalsScreen/MissionsPage/Mission_3/Claim";
constexpr const char* kAchievement = "tap Canvas_Goals/GoalsScreen/AchievementsPage/Achievement_2/Claim";
constexpr const char* kUnlock = "tap CityLockedPopUp/Window/Content/UnlockButton";
constexpr const char* kMenu = "tap MainMenuScreen/PlayButton";
// Facts() sets no price for the feast, so the 16500 coins and 14 gems in its cases must agree with
// what the ledger knows by itself.
constexpr const char* kFeastJoin = "tap SeasonalParticipatePopUp/Window/Content/Join";

// Cases that add up sit beside near misses that differ in one amount, mark or touch, so a check
// that accepts too much fails as surely as one that refuses too much. The same 230 coins, for
// instance, are fine as a level's pay and refused after a menu tap.
TEST(CrashLedger, AFrameAddsUpOnlyToWhatThePlayerDid) {
  const FrameCase cases[] = {
      {"a purchase at its price", [](Standing& s) { s.coins -= 120, s.upgrades[kRow] = 1; }, kBuy, true},
      {"a purchase refunded while the upgrade is kept", [](Standing& s) { s.upgrades[kRow] = 1; }, kBuy, false},
      {"a purchase charged twice", [](Standing& s) { s.coins -= 240, s.upgrades[kRow] = 1; }, kBuy, false},
      {"a charge with no upgrade", [](Standing& s) { s.coins -= 120; }, kBuy, false},
      {"two levels of a row in one frame", [](Standing& s) { s.coins -= 120, s.upgrades[kRow] = 2; }, kBuy, false},
      {"a claim paid once", [](Standing& s) { s.coins += 75, s.claimed.insert(kMission); }, kClaim, true},
      {"a claim paid twice", [](Standing& s) { s.coins += 150, s.claimed.insert(kMission); }, kClaim, false},
      {"a claim marked but not paid", [](Standing& s) { s.claimed.insert(kMission); }, kClaim, false},
      {"a claim with the level-up it brings",
       [](Standing& s) { s.coins += 75 + 50, s.gems += 3, s.level = 3, s.experience = 0, s.claimed.insert(kMission); },
       kClaim, true},
      {"a level's pay", [](Standing& s) { s.coins += 230, s.experience += 12; }, "level", true},
      {"coins from nowhere in the menus", [](Standing& s) { s.coins += 230; }, kMenu, false},
      {"coins lost in a level", [](Standing& s) { s.coins -= 5; }, "level", false},
      {"a street's unlock", [](Standing& s) { s.coins -= 400, s.gems -= 10; }, kUnlock, true},
      {"a level-up paying less than its table", [](Standing& s) { s.level = 3, s.experience = 0, s.coins += 50; },
       "level", false},
      {"the player's level going back", [](Standing& s) { s.level = 1; }, "settled", false},
      {"a claim paid a frame before its mark", [](Standing& s) { s.coins += 75; }, kClaim, false},
      {"an achievement's reward", [](Standing& s) { s.coins += 40, s.gems += 2; }, kAchievement, true},
      {"an achievement claimed by the tap a lesson's hand shows", [](Standing& s) { s.coins += 40, s.gems += 2; },
       "lesson step 66 on Canvas_Goals/GoalsScreen/AchievementsPage/Achievement_0/Claim", true},
      {"a level-up's popup", [](Standing& s) { s.coins += 40; }, "tap PlayerLevelUpScreen/Window/Content/CollectButton",
       true},
      {"the feast's buy-in", [](Standing& s) { s.coins -= 16500, s.gems -= 14; }, kFeastJoin, true},
      {"the feast's buy-in charged twice", [](Standing& s) { s.coins -= 33000, s.gems -= 28; }, kFeastJoin, false},
      {"the feast's buy-in short of its gems", [](Standing& s) { s.coins -= 16500; }, kFeastJoin, false},
      {"the feast's join paying out", [](Standing& s) { s.coins += 30000, s.gems += 30; }, kFeastJoin, false},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.what);
    Standing after = Start();
    c.change(after);
    const std::string why = playtest::Unexplained(Start(), after, Facts(), playtest::DoingOf(c.touch));
    // When a wrong frame is let through, the reason is empty and prints nothing, so the trace
    // above is what names the failing case.
    EXPECT_EQ(why.empty(), c.addsUp) << why;
  }
}

// Coins, gems and level stay equal in both halves, so the missing upgrade or claim is the only
// thing that can be refused. Doing::kLevel is passed to show that playing a level excuses neither.
TEST(CrashLedger, BoughtLevelsAndClaimsNeverGoBack) {
  Standing before = Start();
  before.upgrades[kRow] = 2;
  before.claimed.insert(kMission);
  Standing lost = before;
  lost.upgrades.erase(kRow);
  EXPECT_NE(playtest::Unexplained(before, lost, Facts(), Doing::kLevel), "");
  Standing unclaimed = before;
  unclaimed.claimed.clear();
  EXPECT_NE(playtest::Unexplained(before, unclaimed, Facts(), Doing::kLevel), "");
}

// Every call passes Doing::kOther, so an install must be explained by the standings and the facts
// alone, without a touch that names it.
TEST(CrashLedger, AnExteriorItemIsPaidAsItsInstallStartsAndRisesAsItEnds) {
  Standing installing = Start();
  installing.coins -= 300;
  installing.installing.insert(kExterior);
  EXPECT_EQ(playtest::Unexplained(Start(), installing, Facts(), Doing::kOther), "");
  Standing free = Start();
  free.installing.insert(kExterior);
  EXPECT_NE(playtest::Unexplained(Start(), free, Facts(), Doing::kOther), "") << "an install nobody paid for";

  // The facts describe the moment before the frame, so once the install runs the item has no next
  // price, only the gems that finish it at once.
  LedgerFacts running = Facts();
  running.nextPrice.erase(kExterior);  // none while it installs
  running.instantGems[kExterior] = 8;
  // Built from the installing standing, so the 300 coins are already gone (500 to 200) and the
  // finished level must come without a second charge.
  Standing done = installing;
  done.installing.clear();
  done.upgrades[kExterior] = 1;
  EXPECT_EQ(playtest::Unexplained(installing, done, running, Doing::kOther), "") << "the time ran out";
  // Ten gems become two. Both endings are accepted from the same facts: the level rising for
  // nothing and the level rising for exactly 8 gems.
  Standing rushed = done;
  rushed.gems -= 8;
  EXPECT_EQ(playtest::Unexplained(installing, rushed, running, Doing::kOther), "") << "finished for its gems";
  Standing dropped = installing;
  dropped.installing.clear();
  EXPECT_NE(playtest::Unexplained(installing, dropped, running, Doing::kOther), "") << "stopped, paid and not there";
  // One install can raise the item by one level only, so going from none to 2 is refused.
  Standing twice = done;
  twice.upgrades[kExterior] = 2;
  EXPECT_NE(playtest::Unexplained(installing, twice, running, Doing::kOther), "");
}

// A bought pack pays exactly what it holds, in the frame its order joins
// the granted ones, and only for the order the device held.
TEST(CrashLedger, APackPaysWhatItHoldsForTheHeldOrderOnce) {
  // KV1 was granted earlier and KV2 is the order still held, whose pack is 3000 coins and no gems.
  LedgerFacts held = Facts();
  held.grantedOrders = {"KV1"};
  held.pendingOrder = LedgerFacts::PendingOrder{"KV2", {3000, 0}};
  // Only the second set is KV1 with KV2 joined to it. The third gains KV9 in place of the held
  // order, and the last gains KV2 but forgets KV1, so both must fail although the coins are right.
  const std::set<std::string> before = {"KV1"}, granted = {"KV1", "KV2"};
  const std::set<std::string> other = {"KV1", "KV9"}, dropped = {"KV2"};
  struct Case {
    const char* what;
    const std::set<std::string>* after;
    int coins;
    bool addsUp;
  };
  const Case cases[] = {
      {"the held order, its pack", &granted, 3000, true},
      {"the held order, twice its pack", &granted, 6000, false},
      {"the pack with no order granted", &before, 3000, false},
      {"another order than the held one", &other, 3000, false},
      {"a granted order forgotten", &dropped, 3000, false},
  };
  for (const Case& c : cases) {
    Standing after = Start();
    after.coins += c.coins;
    EXPECT_EQ(playtest::Unexplained(Start(), after, held, Doing::kOther, c.after).empty(), c.addsUp) << c.what;
  }
}

// An empty dessert stand filled from its upgrade card costs its refill
// price, in the frame the stand fills; a charge that fills nothing is not.
TEST(CrashLedger, ADessertRefillCostsItsPriceAsTheStandFills) {
  // The stand begins with none of its 8, and filling it costs 3 gems, so the accepted case goes
  // from 10 gems to 7 with the stock at 8.
  LedgerFacts empty = Facts();
  empty.dessert = LedgerFacts::DessertStand{0, 8, 3};
  constexpr const char* kRefill = "refill Canvas_UpgradeMenu/UpgCard_P3/RefillButton for 3 gems";
  struct Case {
    const char* what;
    int gems;
    // Zero is a stand that is still empty, while nullopt is no stand at all; neither explains a
    // charge.
    std::optional<int> stockAfter;
    bool addsUp;
  };
  const Case cases[] = {
      {"filled for its price", -3, 8, true},
      {"charged, the stand left empty", -3, 0, false},
      {"charged twice its price", -6, 8, false},
      {"charged with no stand to fill", -3, std::nullopt, false},
  };
  for (const Case& c : cases) {
    Standing after = Start();
    after.gems += c.gems;
    const std::string why =
        playtest::Unexplained(Start(), after, empty, playtest::DoingOf(kRefill), nullptr, c.stockAfter);
    EXPECT_EQ(why.empty(), c.addsUp) << c.what << ": " << why;
  }
  // With the stock at 8 before and after, nothing was filled, so the 3 gems have no cause.
  LedgerFacts full = empty;
  full.dessert->stock = 8;
  Standing charged = Start();
  charged.gems -= 3;
  EXPECT_NE(playtest::Unexplained(Start(), charged, full, Doing::kOther, nullptr, 8), "") << "a full stand charged";
}

// Histories compare standings as text, so a field lost on the way out or back would hide a real
// change. The full standing covers several keys, and the bare one covers empty sets.
TEST(CrashStanding, ItsLineReadsBackTheSame) {
  Standing s = Start();
  s.upgrades[kRow] = 3;
  s.upgrades[playtest::UpgradeKey(4, 'e', 0)] = 1;
  s.claimed.insert(kMission);
  s.installing.insert(kExterior);
  EXPECT_EQ(Standing::Parse(s.Text()), s);
  EXPECT_EQ(Standing::Parse(Start().Text()), Start());
  // One unreadable number rejects the whole line instead of yielding a standing with only its
  // coins.
  EXPECT_FALSE(Standing::Parse("coins=12 gems=x"));
}

// The standings one life committed, frame by frame.
std::vector<std::string> Play(History& h, int frames, int from = 0, const std::string& unexplained = {}) {
  std::vector<std::string> made;
  for (int i = 0; i < frames; ++i) {
    Standing s = Start();
    // Each frame gets its own coin count so that its text is unique within the call: five frames
    // from 0 hold 500 to 504. Equal texts would make it impossible to tell which frame was found.
    s.coins += from + i;
    made.push_back(s.Text());
    // Pending comes before Committed, as a save does; a kill between the two leaves a frame that
    // may or may not have landed.
    h.Pending(made.back(), unexplained);
    h.Committed();
  }
  return made;
}

TEST(CrashHistory, ANewLifeFindsTheLastCommittedFrameOrTheOneCommittingAtTheKill) {
  History h;
  h.BeginLife(false);
  const auto first = Play(h, 5);
  EXPECT_EQ(h.Ready(), "");
  Standing next = Start();
  next.coins = 9999;
  h.Pending(next.Text());  // killed before its commit ended

  struct Case {
    const char* what;
    std::string found;
    bool passes;
  };
  // The last committed frame holds 504 coins, so this one has 579, as if a claim of 75 were paid
  // again. No frame ever held it.
  Standing doubled = Start();
  doubled.coins += 4 + 75;
  const Case cases[] = {
      {"the last committed frame", first[4], true},
      {"the frame committing at the kill", next.Text(), true},
      {"a frame lost", first[3], false},
      {"a standing no frame held", doubled.Text(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts its new life from its own copy, so what one case found cannot shape the
    // next.
    History life = h;
    life.BeginLife(false);
    EXPECT_EQ(life.First(c.found).empty(), c.passes);
  }
}

TEST(CrashHistory, TheStartMakesNothingNewAndADamagedFileCostsOnlyTheLastFrames) {
  History h;
  h.BeginLife(false);
  // Sized from the limit, so the last index is kHarmMayLose + 9. Finding made[20] then loses
  // kHarmMayLose - 11 frames, within the limit, and finding made[2] loses kHarmMayLose + 7, beyond
  // it.
  const auto made = Play(h, History::kHarmMayLose + 10);
  EXPECT_EQ(h.Ready(), "");

  // The life before this one reached Ready, so the start has no setup left to do and an
  // unexplained change must be reported.
  History invented = h;
  invented.BeginLife(false);
  EXPECT_EQ(invented.First(made.back()), "");
  invented.Committed();
  Play(invented, 1, 5000, "coins went 500 -> 5500");
  EXPECT_NE(invented.Ready(), "") << "a standing the start made up";

  // A first start killed before the title leaves the profile's setup (its
  // starting wallet) to the next start.
  History unfinished;
  unfinished.BeginLife(false);
  const auto blank = Play(unfinished, 1);
  unfinished.BeginLife(false);
  EXPECT_EQ(unfinished.First(blank.back()), "");
  unfinished.Committed();
  Play(unfinished, 1, 200, "coins went 0 -> 200");
  EXPECT_EQ(unfinished.Ready(), "");

  History levelUpDue = h;
  // The same jump in coins as in the invented case, but with no unexplained text, so the reason
  // given with the frame decides and not its size.
  levelUpDue.BeginLife(false);
  levelUpDue.First(made.back());
  levelUpDue.Committed();
  Play(levelUpDue, 1, 5000);
  EXPECT_EQ(levelUpDue.Ready(), "") << "a change of the start that adds up";

  History recent = h;
  recent.BeginLife(true);
  EXPECT_EQ(recent.First(made[20]), "") << "weighed once the start restored what it can";
  recent.Committed();
  EXPECT_EQ(recent.Ready(), "");

  History old = h;
  old.BeginLife(true);
  // The result of First is not checked, because after damage the loss is judged at Ready.
  old.First(made[2]);
  old.Committed();
  EXPECT_NE(old.Ready(), "") << "more lost than a damaged file may cost";
}

TEST(CrashHistory, TheFileAndTheServerAreNeverAheadOfTheDeviceAndTheServerNeverGoesBack) {
  History h;
  h.BeginLife(false);
  const auto made = Play(h, 10);
  EXPECT_EQ(h.Server(std::nullopt), "") << "nothing uploaded yet";
  // The order of these calls matters: the history remembers the server's newest copy, so frame 4
  // is refused only because frame 6 was seen before it. An absent copy is likewise fine at first
  // and refused once one was there.
  EXPECT_EQ(h.Server(made[6]), "");
  EXPECT_NE(h.Server(made[4]), "") << "went back";
  EXPECT_EQ(h.Server(made[9]), "");
  EXPECT_NE(h.Server(std::nullopt), "") << "the copy is gone";

  // The device went back to frame 7 after a damaged file.
  History restored = h;
  restored.BeginLife(true);
  // Frame 7 is now the device's newest, so frames 8 and 9 count as ahead even though this device
  // once committed them. The server's frame 9 was accepted just before the restore.
  restored.First(made[7]);
  restored.Committed();
  EXPECT_NE(restored.Server(made[9]), "") << "the server's copy ahead of the device";
  EXPECT_NE(restored.File(made[8]), "") << "the state file ahead of the device";
  EXPECT_EQ(restored.File(made[7]), "");
  Standing never = Start();
  never.gems = 77;
  EXPECT_NE(restored.File(never.Text()), "");
  EXPECT_NE(restored.Server(never.Text()), "");
}

}  // namespace
