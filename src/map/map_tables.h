#pragma once
// What the map screens know of each street, read from the card its descriptor
// gives (map/street_map_card.h), and where its card stands on the map. A
// number outside the streets, or a city without a card, reads as no street.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "map/street_map_card.h"

namespace kalvette::MapTables {

inline constexpr int kStreets = 17;
inline constexpr int kChallengeLevels = 15;

using StreetLook = StreetMapCard;

bool IsStreet(int city);
const StreetLook& Look(int city);  // a grey, nameless card outside the streets
std::string NameKey(int city);     // empty outside the streets
// Levels the street plays and the stars they can earn.
int LevelsIn(int city);
// Whether the street plays fewer levels than its board holds.
bool PlaysShortBoard(int city);
int MaxStars(int city);
// Where a street's card stands on the map, in the map's own pixels from its bottom left.
struct CardPlace {
  float x, y;
};
CardPlace CardAt(int city);
inline constexpr float kCardWidth = 200;
inline constexpr float kCardLinesWidth = 180;  // the widest of its name and level lines, centred on it
// The street's name in analytics reports; empty outside the streets.
std::string AnalyticsName(int city);
// The daily location bonus: a street's base amount, and the amount for its
// levels' stars, each level adding coins by its stars (scaled by a live factor).
int DefaultDailyBonus(int city);
int DailyBonus(int city, const std::array<int, 4>& levelsByStars, float factor);
// The streets the weekly challenge can be held on, in their turn.
std::vector<int> ChallengeStreets();
// The street whose unlock goes on sale for a while; -1 if none.
int SaleStreet();
// Width of the illustrated map, which scrolls sideways. It runs on past the last card, so at the map's
// end the last card stands clear of the buttons at the screen's right.
inline constexpr float kMapWidth = 3540;
inline constexpr float kMapHeight = 720;

}  // namespace kalvette::MapTables
