#pragma once
// The progression bonus of a level's first clear: every street pays extra for
// its levels 1, 5, 10 … 40 (the space street for its first seven of them).

#include <string>

namespace kalvette {

// How many of the street's bonus levels, from the first, are cleared in an unbroken run.
int BonusLevelIndex(int city);
// How many bonus levels the street has.
int BonusLevelCount(int city);
// The result screen's bonus line: the bonus level still to clear, or that all are cleared.
struct BonusStatus {
  std::string status;
  std::string info;
};
BonusStatus BonusStatusText(int city, int index);
// The coins a level pays on top: only when it is won for the first time and is a bonus level.
int ProgressionBonus(int city, int levelInCity, int storedStarsBefore, bool won);

}  // namespace kalvette
