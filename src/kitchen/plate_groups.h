#pragma once
// Kitchens whose serving places come in several kinds (main plates, side
// trays, the plates of an oven or a fryer) number them in one run of plate
// ids and tell the kinds apart by id range. A street lists its groups once;
// its touch rules, drop rules and bot read the same table.

#include <span>

namespace kalvette {

struct PlateGroup {
  int kind;  // the street's own enum value
  int first;
  int last;  // inclusive

  bool Holds(int id) const { return id >= first && id <= last; }
};

// The group a plate id belongs to; none for an id outside every group.
inline const PlateGroup* GroupOf(std::span<const PlateGroup> groups, int id) {
  for (const PlateGroup& g : groups) {
    if (g.Holds(id)) return &g;
  }
  return nullptr;
}

}  // namespace kalvette
