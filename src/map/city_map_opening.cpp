#include "map/city_map_opening.h"

#include <algorithm>

#include "map/map_tables.h"

namespace kalvette::MapTables {
namespace {

// A little room between a card and the view's edges.
constexpr float kEdge = 6;

// The part of the screen a card must stand in: the whole card on the screen (no button stands where a
// card's words pass).
struct Window {
  float left, right;
};

Window WindowFor(float viewWidth) { return {kEdge, viewWidth - kEdge}; }

bool Fits(int city, float scroll, float viewWidth) {
  const Window w = WindowFor(viewWidth);
  const float x = CardAt(city).x + scroll;
  return x - kCardWidth / 2 >= w.left - 0.5f && x + kCardWidth / 2 <= w.right + 0.5f;
}

// The least move of `scroll` that brings the card into its window.
float Reach(int city, float scroll, float viewWidth) {
  const Window w = WindowFor(viewWidth);
  const float x = CardAt(city).x;
  if (x + kCardWidth / 2 + scroll > w.right) scroll = w.right - (x + kCardWidth / 2);
  if (x - kCardWidth / 2 + scroll < w.left) scroll = w.left - (x - kCardWidth / 2);
  return scroll;
}

}  // namespace

float OpeningScroll(int lastPlayed, int nextToBuy, float viewWidth) {
  const float farthest = std::min(0.f, viewWidth - kMapWidth);
  // The road in three stretches, each opening with its first card at the view's left edge (the view
  // starts right of the buttons' bar).
  const int last = IsStreet(lastPlayed) ? lastPlayed : 0;
  const int first = last <= 7 ? 0 : last <= 12 ? 8 : 13;
  float scroll = kEdge - (CardAt(first).x - kCardWidth / 2);
  scroll = std::clamp(Reach(last, scroll, viewWidth), farthest, 0.f);
  if (IsStreet(nextToBuy) && nextToBuy != last) {
    const float both = std::clamp(Reach(nextToBuy, scroll, viewWidth), farthest, 0.f);
    if (Fits(last, both, viewWidth)) scroll = both;
  }
  return scroll;
}

}  // namespace kalvette::MapTables
