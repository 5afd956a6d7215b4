/*
 * Turns a level into the x offset its board opens at. DesignedX finds the level's position in the
 * table for its street's board, and BoardX rescales that to the real board and screen widths. Both
 * choose the table through PlaysShortBoard, so a position is measured against its own run.
 */
#include "map/level_map_scroll.h"

#include <algorithm>
#include <array>

#include "map/map_tables.h"

namespace kalvette::level_map_scroll {
namespace {

constexpr std::array<float, 9> kPages = {2377, 1865, 1263, 650, -5, -546, -981, -1754, -2393};
// A street of 30 levels plays on a shorter run of pages.
constexpr std::array<float, 7> kShortPages = {1807, 1225, 624, -22, -693, -1382, -1807};

struct Span {
  int lastLevel;  // 1-based, inclusive
  int page;
  float nudge;
};

// Every level up to `lastLevel` falls on `page`; the rest on the last page.
constexpr Span kSpans[] = {
    {4, 0, 0},  {5, 0, -200},  {10, 1, 0}, {11, 1, -200}, {14, 2, 0},    {15, 2, -200}, {18, 3, 0},    {19, 3, -200},
    {23, 4, 0}, {24, 4, -200}, {26, 5, 0}, {29, 6, 0},    {31, 7, +300}, {35, 7, 0},    {36, 7, -200},
};
constexpr Span kShortSpans[] = {{4, 0, 0}, {10, 1, 0}, {14, 2, 0}, {18, 3, 0}, {24, 4, 0}, {27, 5, 0}};

template <std::size_t N, std::size_t P>
float Lookup(const Span (&spans)[N], const std::array<float, P>& pages, int level) {
  // The first match wins, so spans must stay in ascending lastLevel order: level 5 on the long
  // board gives 2377 - 200 = 2177.
  for (const Span& s : spans) {
    if (level <= s.lastLevel) return pages[static_cast<std::size_t>(s.page)] + s.nudge;
  }
  return pages.back();
}

}  // namespace

float DesignedX(int city, int levelIndex) {
  const int level = levelIndex + 1;
  return MapTables::PlaysShortBoard(city) ? Lookup(kShortSpans, kShortPages, level) : Lookup(kSpans, kPages, level);
}

float BoardX(int city, int levelIndex, float boardWidth, float screenWidth) {
  const bool shortBoard = MapTables::PlaysShortBoard(city);
  const float first = shortBoard ? kShortPages.front() : kPages.front();
  const float last = shortBoard ? kShortPages.back() : kPages.back();
  // Runs from 0 at the first page to 1 at the last; 2177 gives 200 / 4770, about 0.04.
  const float share = (first - DesignedX(city, levelIndex)) / (first - last);
  // Capped at zero so that a board narrower than the screen stays at 0 and the clamp's bounds
  // never cross.
  const float travel = std::min(0.f, screenWidth - boardWidth);
  return std::clamp(share * travel, travel, 0.f);
}

}  // namespace kalvette::level_map_scroll
