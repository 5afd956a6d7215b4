#pragma once
// What the map screens know of each street: the text keys of its name and
// description, its colours on the map, where its card stands, and how many
// levels it has (the space street plays only 30 of its 40 slots). Every table
// has a row for each of the 17 streets; a number outside them reads as no street.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kalvette::MapTables {

inline constexpr int kStreets = 17;
inline constexpr int kSpaceStreet = 14;
inline constexpr int kChallengeLevels = 15;

struct StreetLook {
  std::string_view nameKey;
  std::string_view aboutKey;
  std::uint32_t awning;  // 0xRRGGBB
  std::uint32_t wall;
};

bool IsStreet(int city);
const StreetLook& Look(int city);  // a grey, nameless look outside the streets
std::string NameKey(int city);     // empty outside the streets
// Levels the street plays and the stars they can earn.
int LevelsIn(int city);
int MaxStars(int city);
// Where a street's card stands on the map, in the map's own pixels from its bottom left.
struct CardPlace {
  float x, y;
};
CardPlace CardAt(int city);
// The street's name in analytics reports; empty outside the streets.
std::string AnalyticsName(int city);
// The daily location bonus: a street's base amount, and the amount for its
// levels' stars, each level adding coins by its stars (scaled by a live factor).
int DefaultDailyBonus(int city);
int DailyBonus(int city, const std::array<int, 4>& levelsByStars, float factor);
// Width of the illustrated map, which scrolls sideways.
inline constexpr float kMapWidth = 3200;
inline constexpr float kMapHeight = 720;

}  // namespace kalvette::MapTables
