#pragma once
// The role table of a pan-and-plate kitchen: three mains cooked in pans, three
// sides from trays, dishes built on plates laid from a stack, a dispensed
// drink, an appetizer and a dessert. Each such street fills one table with its
// own names, ids and rows; the shared controller and plate rules read it.

#include <array>
#include <string>

#include "kitchen/kitchen.h"
#include "kitchen/kitchen_levels.h"
#include "shell/sound_state.h"
#include "state/stored.h"

namespace kalvette {

struct PanPlateMain {
  std::string name;     // the cooked item's name; burnt adds "_Burnt", cooking adds "Cooking"
  std::string rawTray;  // the raw tray's name before the level digits
  int ingredientId = 0;
  int ingredientRow = 0;
  int firstPan = 0;  // the first pan slot of this main
  int panRow = 0;    // appliance row whose capacity bounds the main's pans
  StationList::Capacity panCapacity = StationList::Capacity::count;
  std::string layer;  // the plate layer that shows it
};

struct PanPlateSide {
  std::string tray;  // the tray's name before the level digits
  int ingredientId = 0;
  int ingredientRow = 0;
  std::string layer;
};

struct PanPlateRoles {
  int firstDish = 0;  // eight dishes per main: alone, then with the sides' combinations
  std::array<PanPlateMain, 3> mains;
  std::array<PanPlateSide, 3> sides;
  int drink = 0, appetizer = 0, dessert = 0;
  SoundState panStartSound = SoundState::SFX_BOILING;  // a pan as it starts
  int plateRow = 0;                                    // appliance row: how many plates are in play
  int plateLookRow = 3;  // appliance row: the plate's look, its capacity the plate's base price
  int warmerRow = 4;     // appliance row: warmer slots
  int drinkRow = 2;      // appliance row: dispensers
  int drinkProductRow = 0;
  int dessertProductRow = 2;
  int appetizerRow = -1;  // appliance row: the appetizer's serving places; -1 when the street has none
  int appetizerProductRow = 1;
  std::string plateStack = "PlateChunk_";
  // The street's list of every dish ever made ("39|41|"), and its count.
  const Stored<Text>* dishesMadeList = nullptr;
  const Stored<ScrambledA>* dishesMadeCount = nullptr;

  int DishCount() const { return 24; }
  // The dish id for a main and the sides on the plate, or -1.
  int DishOf(int main, bool side0, bool side1, bool side2) const;
  // The role of an ingredient id: 0-2 a main, 3-5 a side, -1 none.
  int RoleOf(int ingredientId) const;
  int RowOf(int ingredientId) const;
};

}  // namespace kalvette
