#pragma once
// Kitchens whose serving places come in several kinds (main plates, side
// trays, the plates of an oven or a fryer) number them in one run of plate
// ids and tell the kinds apart by id range. A street lists its groups once;
// its touch rules, drop rules and bot read the same table.

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "shell/sound_id.h"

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

// A sound a place of one kind makes when it takes one ingredient.
struct IdSound {
  int ingredient;
  SoundState sound;
};

// One term of a place's base price: an entry of an appliance row, read at the
// stored level of that row or of another row the street names (a taco plate's
// prices follow the plates' level).
struct BaseTerm {
  enum class Entry { capacity, preparation };
  Entry entry;
  int row;
  std::optional<int> levelRow;

  static BaseTerm Capacity(int row) { return {Entry::capacity, row, std::nullopt}; }
  static BaseTerm Preparation(int row) { return {Entry::preparation, row, std::nullopt}; }
  BaseTerm At(int rowForLevel) const { return {entry, row, rowForLevel}; }
};

// What a place of one kind takes, what it costs before anything is on it and
// how it sounds when it takes something.
struct GroupRule {
  int kind;
  // Whether a place holding `holds` (set out or not) takes the ingredient;
  // an ingredient already held is refused before this is asked.
  std::function<bool(const std::vector<int>& holds, bool setOut, int ingredient)> takes;
  // The terms whose sum is the place's base price; none for a place that
  // starts at nothing.
  std::vector<BaseTerm> base;
  // The sound of a take: the ingredient's own, else the kind's, else none.
  std::vector<IdSound> sounds;
  std::optional<SoundState> sound;
  // A place that stands ready again at its base price once emptied (a side
  // tray); any other goes back on its stack.
  bool restocks = false;
  // The sound of anything offered to a shown place that does not hold it
  // yet, taken or refused, before the take's own; the quiet ones make none.
  std::optional<SoundState> offerSound;
  std::vector<int> quietOffers;
};

// A street's places and the rules of their kinds, with the city whose rows
// price them.
struct GroupRules {
  std::span<const PlateGroup> groups;
  std::span<const GroupRule> rules;
  int city = 0;

  const GroupRule* RuleFor(int plateId) const;
  // Whether the place with this plate id would take the ingredient now.
  bool Takes(int plateId, const std::vector<int>& holds, bool setOut, int ingredient) const;
  // The base price of the place at its rows' stored levels; 0 without terms.
  int BasePrice(int plateId) const;
  // The sound of the place taking the ingredient.
  std::optional<SoundState> TakeSound(int plateId, int ingredient) const;
  // Plays the place's offer sound for an ingredient it does not hold yet.
  void Offer(int plateId, const std::vector<int>& holds, int ingredient) const;
};

}  // namespace kalvette
