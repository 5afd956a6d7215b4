#pragma once
// The figures the achievement tests read that are not plain stored counters:
// how far the upgrade catalogue stands, stars over the streets, streets
// unlocked and the play time of this run.

namespace kalvette::AchievementFigures {

// Every row of each category of the city at its top level (an empty category counts as done).
struct Upgraded {
  bool ingredients = true, products = true, appliances = true, exterior = true;
  bool All() const { return ingredients && products && appliances && exterior; }
};
Upgraded CityUpgraded(int city);

// Over the streets below the highest one: how many are done in each category, and in all four at once.
struct Fleet {
  int ingredients = 0, products = 0, appliances = 0, exterior = 0, complete = 0;
  bool EachAtLeast(int n) const { return ingredients >= n && products >= n && appliances >= n && exterior >= n; }
};
Fleet FleetUpgraded();

// An owned exterior level that gave 500 experience or more.
bool OwnsRichExteriorLevel();
// Levels of every street with at least one star.
int LevelsWithAStar();
// Streets unlocked, counted from `from`.
int CitiesUnlocked(int from);
// Whole hours of play in this run, as a clock's hour hand shows them (0 to 23).
int PlayHours();
// Whether the street's list of all-star levels exists (the player state has been read for it).
bool HasAllStarList(int city);
int AllStarListSize(int city);

}  // namespace kalvette::AchievementFigures
