/*
 * Answers questions about levels and stars from the global star arrays and changes nothing.
 * LevelsOn sets the bounds and StarsOf reads within them, giving 0 outside; the other queries
 * build on these two, so an unknown street has no levels, no stars and nothing open.
 */
#include "map/city_progress.h"

#include "map/map_tables.h"
#include "state/city_arrays.h"

namespace kalvette::CityProgress {
namespace {

// Each street owns one block in a flat array, so the caller must have checked the index; a larger
// one would land in the next street's block.
int Slot(int city, Board board, int index) {
  const int block = board == Board::kNormal ? Global::kLevelsPerCity : MapTables::kChallengeLevels;
  return city * block + index;
}

}  // namespace

int LevelsOn(int city, Board board) {
  if (!MapTables::IsStreet(city)) return 0;
  if (board == Board::kNormal) return MapTables::LevelsIn(city);
  if (board == Board::kSeasonal) return Global::kSeasonalEventLevelStars;
  // Only the streets that can hold a challenge have a block of challenge stars.
  return city <= Global::totalCitiesImplementedForChallengeMode ? MapTables::kChallengeLevels : 0;
}

int StarsOf(int city, Board board, int index) {
  if (index < 0 || index >= LevelsOn(city, board)) return 0;
  if (board == Board::kSeasonal) return Global::starsAchievedPerSeasonalEvent.at(static_cast<std::size_t>(index));
  const int slot = Slot(city, board, index);
  return board == Board::kNormal ? Global::starsAchievedPerLevel.at(slot)
                                 : Global::starsAchievedPerChallangeLevel.at(slot);
}

Counts Count(int city) {
  Counts counts;
  for (int i = 0; i < LevelsOn(city, Board::kNormal); ++i) {
    const int stars = StarsOf(city, Board::kNormal, i);
    // Other values would index outside byStars.
    if (stars < 0 || stars > 3) continue;
    ++counts.byStars[stars];
    counts.stars += stars;
    if (stars > 0) ++counts.levelsWithStars;
  }
  return counts;
}

bool IsOpen(int city, Board board, int index) {
  if (index < 0 || index >= LevelsOn(city, board)) return false;
  return index == 0 || StarsOf(city, board, index - 1) > 0;
}

int NextToPlay(int city, Board board) {
  const int levels = LevelsOn(city, board);
  for (int i = 0; i < levels; ++i) {
    if (StarsOf(city, board, i) == 0) return i;
  }
  return levels > 0 ? levels - 1 : 0;
}

// The check for levels above 0 stops an unknown street from counting as complete.
bool AllComplete(int city, bool allThree) {
  const Counts counts = Count(city);
  const int levels = LevelsOn(city, Board::kNormal);
  return levels > 0 && (allThree ? counts.byStars[3] : counts.levelsWithStars) == levels;
}

int ChallengeLevelsWon(int city) { return LevelsWon(city, Board::kChallenge); }

// Stops at the first level without stars: 3, 2, 0, 1 gives 2, not 3.
int LevelsWon(int city, Board board) {
  int won = 0;
  while (won < LevelsOn(city, board) && StarsOf(city, board, won) > 0) ++won;
  return won;
}

}  // namespace kalvette::CityProgress
