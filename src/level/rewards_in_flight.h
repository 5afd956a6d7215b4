#pragma once
// Rewards that ride on a flying icon: an achievement's or a mission's coins
// and experience are paid when their icon lands, not when the player claims.
//
// The claim holds the reward here in the same frame as it marks the goal
// claimed, so both reach the store in one commit. The icon pays what it holds
// when it lands, or when it is removed before landing (its scene ends, the
// game quits); paying takes the reward out again in the same frame as the
// wallet changes. A reward still held when a scene's icon layer starts, and
// held by no icon in the air, was left by a run killed mid-flight: it is paid
// then. So each claim pays exactly once, whatever becomes of its icon.

#include <string>

namespace kalvette::RewardsInFlight {

struct Held {
  int coins = 0;
  int xp = 0;
  // For the wallet's report of the coins: "Achievement Reward" or "Mission Reward" and the goal's title.
  std::string sourceType;
  std::string sourceName;
  int xpSourced = -1;  // the experience named in that report; -1 leaves the report's figure as it was
};

// Holds a reward for an icon about to fly; the ticket (above 0) pays it.
int Hold(const Held& reward);
// Pays the reward held under the ticket and forgets it; false when none is held (already paid).
bool Pay(int ticket);
// Pays every held reward that no icon in the air holds.
void PayLeftOver();
// Rewards held now, paid or not by an icon in the air.
int Count();
// The coins of every reward held now: the player owns them already, so a copy
// of the save counts them in the wallet.
int HeldCoins();
// Drops every held reward unpaid: a copy taken in place of this device's
// state carries them in its wallet already.
void Forget();

}  // namespace kalvette::RewardsInFlight
