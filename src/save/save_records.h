#pragma once
// The records of the save document, each a table of members (save_fields.h):
// the player record, one record per street and the feature blocks.

#include <functional>
#include <string_view>
#include <vector>

#include "save/save_fields.h"

namespace kalvette::save {

// Streets 0 to 16 each have a block; from street 12 on the record is longer.
inline constexpr int kCityBlocks = 17;
inline constexpr int kAchievementSlots = 59;

// The block "gameData".
const Record& PlayerRecord();
// The block "City_" + street.
const Record& CityRecord(int city);
// What follows a street block's members: the levels copied into the
// catalogue, and the street marked as restored from a copy.
void AfterCityApplied(int city);

// A feature block in document order; `applyOrder` places it among the
// blocks a received copy writes (lowest first), -1 for a block never applied.
struct FeatureBlock {
  std::string_view key;
  Record record;
  int applyOrder = -1;
  // Runs once the block's members are applied, for what follows from several of them.
  std::function<void()> afterApply;
};
const std::vector<FeatureBlock>& FeatureBlocks();

// The street last played on the map, -1 before the first.
int LastPlayedCity();

bool IsAnyBool(const Json& v);
// An entry of a goal list (missions, achievements): an object whose flags,
// when present, are truth values.
bool IsClaimEntry(const Json& v);
// The player record's achievements, bound to the live achievements.
SaveField AchievementList();

}  // namespace kalvette::save
