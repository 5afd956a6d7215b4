#pragma once
// The progress reset of the settings screen, which the profile deletion and
// the end of the first-run demo use too: the account's progress (wallet,
// stars, streets, upgrades, missions, tutorial steps, counters) is cleared
// from the store and from memory; the account's markers, the analytics
// totals, advertising timers and any pending paid order are kept; the reset
// state then replaces the local copy of the save and the server's, so that
// no later login brings the old progress back.

namespace kalvette {

class ProgressReset {
 public:
  enum class Kind { kReset, kDeletion };
  static void Run(Kind kind);
  // The first-run demo has ended: the same reset, and the demo stays done.
  static void RunAfterDemo();
  // The demo's end as the player sees it: the reset, then the first street's
  // level map with the demo's two lessons counted as learnt.
  static void LeaveDemoForLevelMap();
  // A reset now would end the first-run demo.
  static bool DemoPending();
};

}  // namespace kalvette
