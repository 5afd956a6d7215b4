#pragma once
// Where things stand on the career screen: the card strip's position for each
// street (the street's card then sits at the strip's left), the page dot lit
// for it, and the truck marker's place on the level bar by the levels completed.

#include <optional>

#include <glm/glm.hpp>

namespace kalvette::career_places {

// The strip's x for a street; none for a number without a card.
std::optional<float> StripX(int city);
// The dot lit for a street; -1 for a number without a card.
int Dot(int city);
// The order of the cards along the strip, first to last.
inline constexpr int kStripOrder[] = {0, 1, 6, 2, 3, 4, 5, 8, 7, 9, 10, 11, 12, 13, 14, 15, 16};

struct MarkerPlace {
  int anchor;  // the level anchor the marker stands under (level anchor + 1)
  glm::vec2 position;
};
MarkerPlace MarkerAt(int completedLevels);
// The marker is a balloon on the ice cream street, taller than the trucks.
glm::vec2 MarkerSize(int city);

}  // namespace kalvette::career_places
