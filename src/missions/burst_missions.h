#pragma once
// A street's burst missions: served so many of a kind within a few seconds.
// Each street lists its own rows (Street::Bursts), named as its kitchen calls
// them; the timed checks look a row up by that name.

#include <functional>
#include <string_view>
#include <vector>

#include "state/stored.h"

namespace kalvette {

enum class BurstKind {
  kWindow,     // the counter against the mission's target; does nothing in the demo level
  kStored,     // the same on a stored counter, in the demo level too
  kFixedFour,  // four in the window complete, whatever the target
  kReached,    // the kitchen calls it only once its own threshold is met
  kHeld,       // held through three portions without letting go: progress 1
};

struct BurstCounter {
  std::function<int()> get;
  std::function<void(int)> set;
};

// A counter of the level being played.
inline BurstCounter LiveCount(int& value) {
  return {[&value] { return value; }, [&value](int n) { value = n; }};
}

// A stored counter.
template <typename K>
BurstCounter StoredCount(const Stored<K>& value) {
  return {[&value] { return value.Get(); }, [&value](int n) { value.Set(n); }};
}

struct BurstMission {
  std::string_view name;
  int mission = 0;  // from 1
  BurstKind kind = BurstKind::kWindow;
  BurstCounter counter;
  bool duringPlay = false;  // also looked at by every pass of the check driver while the street is played
};

}  // namespace kalvette
