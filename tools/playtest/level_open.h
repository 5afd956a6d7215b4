#pragma once
// Opening a level straight from a tool: the balance read as the start-up road
// reads it, the street's lessons marked done, the kitchen's upgrade levels set
// to a profile, and the street's scene loaded on the level.

#include <optional>
#include <string>

#include "playtest/driver.h"

namespace playtest {

// The kitchen upgrades a run plays with: none bought, what a player can have
// paid for by then, or every row at its top level.
enum class Upgrades { none, expected, max };

std::optional<Upgrades> UpgradesNamed(const std::string& name);
const char* NameOf(Upgrades upgrades);

struct LevelChoice;
// "city", "challenge", "seasonal", "celebrity" or "chef-challenge".
const char* ModeName(const LevelChoice& choice);

struct LevelChoice {
  int street = 0;
  bool challenge = false;
  bool seasonal = false;  // the seasonal feast's series (on its street)
  int level = 1;          // city levels 1 to 40 (0: the demo), challenge and seasonal levels 1 to 15
  Upgrades upgrades = Upgrades::none;
  bool celebrity = false;      // the celebrity-chef week's levels 1 to 3 (1x, 2x, 3x) in the bakery
  bool chefChallenge = false;  // the chef challenge's levels 1 to 3 (1x, 2x, 3x) on its street
};

// Coins a player has earned before the level: the one-star targets of the
// street's earlier levels (the demo's too, on the first street).
int CoinsBefore(int street, int level);

// Sets the stored upgrade levels of the street's kitchen rows; the balance
// must be read.
void SetUpgrades(int street, int level, Upgrades upgrades);

// Loads the level and waits until it runs; false with an error text when it cannot.
bool OpenLevel(Driver& driver, const LevelChoice& choice, std::string* error);
// Marks done every lesson a level may start on its first items, as a level
// opened from a tool has them.
void MarkLessonsDone();

// The celebrity-chef week's street and number of levels.
inline constexpr int kCelebrityStreet = 3;
inline constexpr int kCelebrityLevels = 3;
// The street the shipped balancing rows hold the chef challenge on, and its number of levels.
inline constexpr int kChefChallengeStreet = 1;
inline constexpr int kChefChallengeLevels = 3;
// The seasonal feast's street and number of levels.
inline constexpr int kSeasonalStreet = 1;
inline constexpr int kSeasonalLevels = 15;

// The reference level of an event level (the city level whose menu it uses).
int ReferenceLevel(const LevelChoice& choice);

}  // namespace playtest
