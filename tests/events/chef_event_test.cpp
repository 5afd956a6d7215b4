// The chef events' shared ladder in both configurations, the chef challenge's
// gate and the events' countdown text.

#include "events/chef_challenge_gate.h"
#include "events/chef_event_countdown.h"
#include "events/chef_event_ladder.h"
#include "level/game_manager.h"
#include "state/state_fixture.h"
#include "state/stored_events.h"

namespace kalvette::testing {
namespace {

using platform::DateTime;
using platform::TimeSpan;

// Drives the ladder through adding likes, settling and ending a run, then checks the gems paid and
// the stored values. Both chef configurations take the same steps within one test body, so each
// pass first sets the gem balance to zero. The gate and the countdown are checked from tables of
// plain values, without the state fixture.
class ChefEventLadderTest : public StateTest {};

// Milestone k asks for 10 * k likes on top of the one before and pays k gems, so the first two
// take 10 + 20 = 30 likes and pay 1 + 2 = 3 gems.
std::vector<Milestone> Ladder(int count) {
  std::vector<Milestone> milestones;
  for (int k = 1; k <= count; ++k) milestones.push_back({.likesRequired = 10 * k, .gems = k});
  return milestones;
}

TEST_F(ChefEventLadderTest, ReachedMilestonesPayTheirGemsOnceInBothEvents) {
  for (const ChefEventConfig* config : {&ChefChallengeConfig(), &CelebrityChefConfig()}) {
    const int count = static_cast<int>(config->collected.size());
    SCOPED_TRACE(count);
    ChefEventLadder ladder(*config, Ladder(count));
    EXPECT_EQ(ladder.Threshold(2), 30) << "thresholds add up";
    GameManager::SetTG(0);
    // 35 likes pass the marks at 10 and 30 but not the third at 60, so one settling pays two
    // milestones and leaves the third running.
    ladder.AddLikes(35);  // past the first two in one go
    EXPECT_EQ(ladder.SettleReached(), 1 + 2);
    EXPECT_EQ(ladder.SettleReached(), 0) << "paid once";
    Restart();
    EXPECT_EQ(ladder.SettleReached(), 0) << "still once after a new start";
    EXPECT_EQ(GameManager::TG(), 3);
    EXPECT_EQ(ladder.Running(), 3);
    // The whole total on top of the 35 likes overshoots the last mark: Running then stands one
    // past the last milestone, and the gems add up to 1 + 2 + ... + count.
    ladder.AddLikes(ladder.Total());
    ladder.SettleReached();
    EXPECT_EQ(ladder.Running(), count + 1);
    EXPECT_EQ(GameManager::TG(), count * (count + 1) / 2);
  }
}

TEST_F(ChefEventLadderTest, EndingARunPaysWhatIsDueFirstAndStartsAgainFromNothing) {
  struct Case {
    const ChefEventConfig* config;
    int ticketsAfter;
  } cases[] = {{&ChefChallengeConfig(), 100}, {&CelebrityChefConfig(), 50}};
  for (const Case& c : cases) {
    const ChefEventConfig& config = *c.config;
    ChefEventLadder ladder(config, Ladder(static_cast<int>(config.collected.size())));
    GameManager::SetTG(0);
    config.runningVersion->Set(4);
    // Starting from 7 tells a refill from an addition: the run must end with 100 or 50 tickets,
    // not 107 or 57.
    config.tickets->Set(7);
    config.pastries->Set(0);
    ladder.AddLikes(30);  // two milestones reached, the run left before they were settled
    // The due milestones have to be settled before the likes are cleared, or the 3 gems would be
    // lost. With the likes at 0, the second call finds nothing due.
    const ChefEventLadder::Ended ended = ladder.EndRun();
    EXPECT_EQ(GameManager::TG(), 3) << "the due milestones paid at the end";
    EXPECT_EQ(ended.likes, 30);
    EXPECT_EQ(ended.gems, 3);
    EXPECT_EQ(config.endedVersion->Get(), 4);
    EXPECT_TRUE(config.endedForCheck->Get());
    EXPECT_EQ(config.likes->Get(), 0);
    EXPECT_EQ(config.tickets->Get(), c.ticketsAfter);
    EXPECT_EQ(config.pastries->Get(), 3);
    EXPECT_EQ(ladder.Running(), 1);
    ladder.EndRun();
    EXPECT_EQ(GameManager::TG(), 3) << "a second end pays nothing more";
  }
}

DateTime Day(int d, int h = 0) { return DateTime::Utc(2026, 1, d, h); }

TEST(ChefChallengeGate, ARunOpensWithTwoDaysLeftAndStaysOpenToItsOwnEnd) {
  // The window ends as 11 January begins, so at 01:00 on the 9th only 47 hours are left, less than
  // the two days a run lasts.
  const ChefChallengeState window{.now = Day(2), .start = Day(1), .end = Day(11), .announced = 2, .ended = 1};
  auto with = [&window](auto change) {
    ChefChallengeState s = window;
    change(s);
    return s;
  };
  // The run gets version 2, equal to the announced one; the case where the server moved on raises
  // announced to 3 so that they differ.
  auto running = [](ChefChallengeState& s, DateTime now, DateTime ownEnd) {
    s.now = now;
    s.running = 2;
    s.ownEnd = ownEnd;
  };
  struct Case {
    const char* what;
    ChefChallengeState state;
    ChefChallengeGate gate;
    // Separate from the gate: a completed or replaced run is told to close but still counts as
    // active while its own end lies ahead.
    bool active;
  } cases[] = {
      {"no server time yet", with([](auto& s) { s.now = DateTime::MinValue(); }), ChefChallengeGate::kWait, false},
      {"before the window", with([](auto& s) { s.now = Day(1) - TimeSpan::FromHours(1); }), ChefChallengeGate::kWait,
       false},
      {"inside: a new run", window, ChefChallengeGate::kOpen, true},
      {"the last two days: no new run", with([](auto& s) { s.now = Day(9, 1); }), ChefChallengeGate::kWait, false},
      {"the last two days: a run of its own still ahead", with([&](auto& s) { running(s, Day(9, 1), Day(10, 12)); }),
       ChefChallengeGate::kOpen, true},
      {"its own end reached", with([&](auto& s) { running(s, Day(9, 1), Day(9)); }), ChefChallengeGate::kCloseOwnEnd,
       false},
      {"every milestone collected", with([&](auto& s) {
         running(s, Day(5), Day(6));
         s.lastMilestoneCollected = true;
       }),
       ChefChallengeGate::kCloseCompleted, true},
      {"the window closed on the run", with([&](auto& s) { running(s, Day(11, 1), Day(12)); }),
       ChefChallengeGate::kCloseWindowOver, false},
      {"the server moved on", with([&](auto& s) {
         running(s, Day(5), Day(6));
         s.announced = 3;
       }),
       ChefChallengeGate::kCloseReplaced, true},
      {"this version already ended for the player", with([](auto& s) { s.ended = 2; }),
       ChefChallengeGate::kAlreadyEnded, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecideChefChallenge(c.state), c.gate) << c.what;
    EXPECT_EQ(ChefChallengeActive(c.state), c.active) << c.what;
  }
  EXPECT_EQ(ChefChallengeOwnEnd(Day(2, 5)), Day(4, 5));
}

// Smaller units are dropped, so 2 days, 5 hours and 3 minutes read 2d:5h; under a minute the
// seconds stand alone.
TEST(ChefEventCountdown, ShowsTheTwoLargestUnitsLeft) {
  struct Case {
    TimeSpan left;
    const char* text;
  } cases[] = {
      {TimeSpan(2, 5, 3, 0), "2d:5h"}, {TimeSpan(0, 5, 20, 0), "5h:20m"}, {TimeSpan(0, 0, 4, 9), "4m:9s"},
      {TimeSpan(0, 0, 0, 40), "40s"},  {TimeSpan(1, 0, 0, 0), "0h:0m"},   {TimeSpan(0, 0, 0, 0), "0s"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChefEventCountdown(c.left), c.text);
}

}  // namespace
}  // namespace kalvette::testing
