#pragma once
// The moments a kill hurts the save most, each aimed at in every forty rounds
// of the crash run once its warm-up is over: the start itself, just after the
// download of the server's copy, half-way through applying a copy and a
// restore before its mark is cleared. A round that misses its moment (the
// start did not pass it) owes it to a later round, once. Kills during a
// purchase come from the lives that shop and are counted with the others.

#include <deque>
#include <optional>
#include <string>

namespace playtest {

enum class Aim { kStart, kDownload, kApply, kRestore, kPurchase };

class AimBook {
 public:
  static constexpr int kEvery = 40;

  // The aim of this round, if one is owed; scheduled ones join the owed on their round.
  std::optional<Aim> Take(int round);
  // Whether the round's start must find the store damaged, so that it restores
  // (and applies) the local copy: an apply or a restore is owed next.
  bool NeedsADamagedStore(int round);
  void Hit(Aim aim) { ++hits_[static_cast<int>(aim)]; }
  // A missed moment is owed again after the others, and not in the very next
  // round: the rounds between stay the run's ordinary ones.
  void Missed(Aim aim) {
    if (retried_[static_cast<int>(aim)]++ % 2 == 0) owed_.push_back(aim);
  }

  // "N at the start, N at the download, ..." for the run's last lines.
  std::string Line() const;
  // What came up less often than once in every forty rounds of `rounds` after the warm-up; empty when nothing.
  std::string Shortfall(int rounds) const;

 private:
  void Schedule(int round);
  std::deque<Aim> owed_;
  int hits_[5] = {};
  int retried_[5] = {};
  int scheduledUpTo_ = -1;
  int firstRound_ = -1;  // the first round past the warm-up
  int lastTaken_ = -2;   // the last round that took an aim
};

}  // namespace playtest
