#pragma once
// The streets the tools play. Each street's own `bot_recipes_<street>.cpp`
// adds itself here as the program starts: how the bot cooks it, the few
// level runs CI makes of it, and whether the campaign plays it. Nothing shared
// in the tools names a street; a new street's file is all it takes.

#include <string>
#include <vector>

#include "playtest/bot_recipes.h"
#include "playtest/level_open.h"

namespace playtest {

// One `playtest levels` run that CI makes of a street; each is checked against the street's goals.
struct CiLevels {
  std::string mode = "city";
  std::vector<int> levels;
  std::vector<Upgrades> upgrades;
  bool idle = false;
};

struct StreetPlay {
  int city = 0;  // asked of the street's descriptor, never written here
  const BotRecipes& (*recipes)() = nullptr;
  // Whether its level 0 is the demo a new player plays before the first level.
  bool demo = false;
  std::vector<CiLevels> ci;
  // Whether the campaign plays it, in the order the city map opens the streets.
  // A street joins only once a fresh player is known to afford it from what the
  // streets before it pay.
  bool campaign = false;
};

// Adds a street's play. It returns true so that a street's file can add itself
// while the program starts: `const bool added = AddStreetPlay({...});`.
bool AddStreetPlay(StreetPlay play);

// What a street's file added for that city; none when no file did.
const StreetPlay* PlayOf(int city);

// Whether the street's level 0 is the demo.
bool HasDemo(int city);

// The streets whose kitchen is built, by city, as the game's street list holds
// them (the list is made for the question when nothing has made it yet).
std::vector<int> KitchenStreets();

// The streets the tools play, by city: each one with a kitchen that a file
// here has added.
std::vector<int> PlayableStreets();
// How many of its board's levels a street plays, as its map card says (all of them without a card).
int PlayedLevels(int city, int boardLevels);

// The streets the campaign plays, in the order the city map opens them: by the
// player level each opens at, then by city.
std::vector<int> CampaignStreets();

// The arguments of CI's `playtest levels` runs, one line a run, street by street.
std::vector<std::string> CiLevelsLines();

}  // namespace playtest
