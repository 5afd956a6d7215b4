#pragma once
// The judgement of a finished level and what it leaves in the player's
// records, apart from the screen that shows it: how many stars a score earns
// against the level's three targets, the best result kept per level (only ever
// raised) and the next level opened by a won one.

#include <array>

namespace kalvette::ResultRules {

// Stars for a score: one per target reached (targets in rising order).
int StarsFor(int score, const std::array<int, 3>& targets);

// The level's index among the stored star counts.
int LevelIndex(int city, int levelNumber);

// Keeps the better of the stored and the new result; returns the stored one from before.
int RaiseRecord(int levelIndex, int stars);

// A won level opens the next one of its city, never past the city's last.
void OpenNextLevel(int city, int levelNumber);

// The weekly challenge keeps one ticket for a won level, whatever it scored;
// returns the stored record from before.
int RaiseChallengeRecord(int challengeIndex, int tickets);

// A won challenge level opens the next one of the street's series, never past its last.
void OpenNextChallengeLevel(int city, int challengeLevelNumber);

// What is left to buy in a street, for the exits' choice of screen.
struct Purchases {
  bool upgrades = false;  // ingredients, products or appliances
  bool exterior = false;  // items of the truck's exterior
};
// The exits run the automatic cooker's offer check first (it may open the offer); a look
// ahead (`opensOffer` false) counts an offer the check would open without opening it.
Purchases RemainingPurchases(int city, bool opensOffer = true);

// Levels of a street's block with a star, and with three.
struct Cleared {
  int any = 0;
  int three = 0;
};
Cleared ClearedLevels(int city);

}  // namespace kalvette::ResultRules
