// Each street's level map wears that street's colours: the same hills and
// trees, washed with the street's awning colour, so the boards tell apart at
// a glance without a picture of their own.

#include <glm/glm.hpp>

#include "map/level_selection.h"
#include "map/map_tables.h"

namespace kalvette {
namespace {

constexpr float kAwningShare = 0.3f;  // how much of the awning's colour reaches the ground
constexpr std::uint32_t kBackdrop = 0x8cc766;

glm::vec3 Rgb(platform::Color c) { return {c.r, c.g, c.b}; }

platform::Color BoardTint(int city) {
  const MapTables::StreetLook& look = MapTables::Look(city);
  const glm::vec3 awning = Rgb(platform::Color::Hex(look.awning));
  const glm::vec3 tint = glm::mix(glm::vec3(1), awning, kAwningShare);
  return {tint.r, tint.g, tint.b, 1};
}

}  // namespace

void LevelSelection::DressBoard(int city) {
  const platform::Color tint = BoardTint(city);
  for (const auto& tile : boardGround) {
    if (platform::UiImage* image = tile.Get()) image->color = tint;
  }
  if (platform::UiImage* backdrop = boardBackdrop.Get()) {
    const platform::Color base = platform::Color::Hex(kBackdrop);
    backdrop->color = {base.r * tint.r, base.g * tint.g, base.b * tint.b, 1};
  }
}

}  // namespace kalvette
