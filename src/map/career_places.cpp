#include "map/career_places.h"

#include <algorithm>
#include <array>

#include "map/map_tables.h"

namespace kalvette::career_places {
namespace {

struct StreetPlace {
  float stripX;
  int dot;
};

// By city number. The ramen and taco streets end the strip, so they share its right end.
constexpr std::array<StreetPlace, 17> kStreets = {{
    {1100, 0},
    {1100, 1},
    {520, 3},
    {335, 4},
    {145, 5},
    {-45, 6},
    {703, 2},
    {-430, 7},
    {-235, 8},
    {-620, 9},
    {-810, 10},
    {-810, 11},
    {-900, 12},
    {-993, 13},
    {-1076, 14},
    {-1100, 15},
    {-1100, 16},
}};

struct Nudge {
  int completed;
  glm::vec2 position;
};

// The truck's art sits differently over a few anchors of the bar.
constexpr Nudge kNudges[] = {
    {1, {-30, 0}},  {30, {-30, 0}},   {40, {-30, 0}},         {5, {-25, 0}},  {10, {-25, 0}},
    {7, {-12, -8}}, {15, {-22, -22}}, {20, {-23.5f, -22.1f}}, {25, {-29, 0}}, {35, {-25, -19}},
};

bool Known(int city) { return city >= 0 && city < static_cast<int>(kStreets.size()); }

}  // namespace

std::optional<float> StripX(int city) {
  if (!Known(city)) return std::nullopt;
  return kStreets[static_cast<std::size_t>(city)].stripX;
}

int Dot(int city) { return Known(city) ? kStreets[static_cast<std::size_t>(city)].dot : -1; }

MarkerPlace MarkerAt(int completedLevels) {
  if (completedLevels <= 0) return {0, {-30, 0}};
  const auto* nudge = std::find_if(std::begin(kNudges), std::end(kNudges),
                                   [completedLevels](const Nudge& n) { return n.completed == completedLevels; });
  return {completedLevels - 1, nudge != std::end(kNudges) ? nudge->position : glm::vec2(0, 0)};
}

// The balloon is taller than a truck.
glm::vec2 MarkerSize(int city) { return MapTables::Look(city).balloon ? glm::vec2(70, 50) : glm::vec2(70, 30); }

}  // namespace kalvette::career_places
