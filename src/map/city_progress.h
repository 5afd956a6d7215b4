#pragma once
// A street's progress as the map screens show it, counted from the stored
// stars: stars earned, levels with stars, levels by star count, which level
// is open and which one the truck drives to next. The space street counts
// only the 30 levels it plays.

#include <array>

namespace kalvette::CityProgress {

// The street's own levels, its weekly challenge's 15, or the seasonal event's 15
// (one series for the whole game, shown on whichever street's map).
enum class Board { kNormal, kChallenge, kSeasonal };

struct Counts {
  int stars = 0;
  int levelsWithStars = 0;
  std::array<int, 4> byStars{};  // levels with 0, 1, 2 and 3 stars
};

Counts Count(int city);
// Stars of one level of the board (0 outside it).
int StarsOf(int city, Board board, int index);
// Levels on the board: the street's levels, or the challenge's 15.
int LevelsOn(int city, Board board);
// A level is open when it is on the board and it is the first or the one before it has a star.
bool IsOpen(int city, Board board, int index);
// The first open level without a star, or the last level when every one has stars.
int NextToPlay(int city, Board board);
// Every level the street plays has a star (allThree: three stars).
bool AllComplete(int city, bool allThree);
// Challenge levels won in a row from the first, at most 15.
int ChallengeLevelsWon(int city);
// Levels of the board won in a row from the first.
int LevelsWon(int city, Board board);

}  // namespace kalvette::CityProgress
