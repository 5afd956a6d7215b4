/*
 * Works on one snapshot of dates and versions and changes nothing; DecideChefChallenge returns at
 * its first matching test, so their order is part of the rule.
 */
#include "events/chef_challenge_gate.h"

namespace kalvette {

namespace {

bool Known(platform::DateTime when) { return when != platform::DateTime::MinValue(); }

bool RunOpen(const ChefChallengeState& s) { return s.running != 0 && s.running != s.ended; }

bool OwnRunAhead(const ChefChallengeState& s) {
  return RunOpen(s) && s.running == s.announced && s.ownEnd && *s.ownEnd > s.now;
}

bool NewRunPossible(const ChefChallengeState& s) {
  // With a window ending on day 10, a run can start until just before day 8.
  return Known(s.now) && Known(s.start) && Known(s.end) && s.now >= s.start &&
         s.now < s.end - platform::TimeSpan::FromDays(kChefChallengeRunDays);
}

}  // namespace

platform::DateTime ChefChallengeOwnEnd(platform::DateTime now) { return now.AddDays(kChefChallengeRunDays); }

ChefChallengeGate DecideChefChallenge(const ChefChallengeState& s) {
  if (!Known(s.now)) return ChefChallengeGate::kWait;
  // Tested before the ended version, so a leftover run is closed even when the announced version
  // has already ended.
  if (RunOpen(s) && s.running != s.announced) return ChefChallengeGate::kCloseReplaced;
  if (s.announced == s.ended) return ChefChallengeGate::kAlreadyEnded;
  // An unknown window end does not close a run under way, though NewRunPossible refuses to start
  // one.
  if (RunOpen(s) && Known(s.end) && s.end <= s.now) return ChefChallengeGate::kCloseWindowOver;
  if (s.ownEnd && RunOpen(s) && s.running == s.announced) {
    // A run both expired and completed is reported as kCloseOwnEnd.
    if (*s.ownEnd <= s.now) return ChefChallengeGate::kCloseOwnEnd;
    if (s.lastMilestoneCollected) return ChefChallengeGate::kCloseCompleted;
  }
  // A run of its own still ahead stays open through the window's last two days.
  if (OwnRunAhead(s) || NewRunPossible(s)) return ChefChallengeGate::kOpen;
  return ChefChallengeGate::kWait;
}

bool ChefChallengeActive(const ChefChallengeState& s) {
  if (s.announced == s.ended || !Known(s.now) || !Known(s.start) || !(s.now > s.start)) return false;
  if (Known(s.end) && s.end <= s.now) return false;
  return NewRunPossible(s) || OwnRunAhead(s);
}

}  // namespace kalvette
