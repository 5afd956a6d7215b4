#pragma once
// The role table of a pan-and-plate kitchen: three mains cooked in pans, three
// sides from trays, dishes built on plates laid from a stack, a dispensed
// drink, an appetizer and a dessert. Each such street fills one table with its
// own names, ids and rows; the shared controller and plate rules read it.
// Where the streets differ in a number or a sound, the field's default is the
// first such street's value.

#include <array>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "kitchen/kitchen.h"
#include "kitchen/kitchen_levels.h"
#include "shell/sound_state.h"
#include "state/stored.h"

namespace kalvette {

struct PanPlateMain {
  std::string name;     // the cooked item's name
  std::string rawTray;  // the raw tray's name before the level digits
  int ingredientId = 0;
  int ingredientRow = 0;
  int firstPan = 0;  // the first pan slot of this main
  int panRow = 0;    // appliance row whose capacity bounds the main's pans
  StationList::Capacity panCapacity = StationList::Capacity::count;
  std::string layer;  // the plate layer that shows it
  // The item's name while it burns and while it cooks; empty: the name with
  // "_Burnt" and with "Cooking" added.
  std::string burnt = {};
  std::string cooking = {};

  std::string BurntName() const { return burnt.empty() ? name + "_Burnt" : burnt; }
  std::string CookingName() const { return cooking.empty() ? name + "Cooking" : cooking; }
};

struct PanPlateSide {
  std::string tray;  // the tray's name before the level digits
  int ingredientId = 0;
  int ingredientRow = 0;
  std::string layer;
};

// Which plates go back to their resting size while a held item is over a plate.
enum class PlateRest {
  all,        // every plate
  firstHalf,  // the first half of the plates in the list
  fromThree,  // the fourth plate on
};

// What still counts as food left in the kitchen when a level ends, besides
// the plates, the appetizer's places and the pans.
struct PanPlateLeftovers {
  bool cups = true;    // a full glass under a dispenser
  bool warmer = true;  // a main kept in the warmer
};

// What the hand sounds like as it picks things up and lays a plate.
struct PanPlateSounds {
  SoundState plateLay = SoundState::SFX_PLATE_PUT_DOWN;
  SoundState mainPick = SoundState::SFX_PICK2;  // a cooked or burnt main taken from its pan
  std::array<SoundState, 3> sidePick{SoundState::SFX_PICK2, SoundState::SFX_PICK2, SoundState::SFX_PICK2};
  SoundState appetizerPick = SoundState::SFX_PLATE_PICK_UP;
};

struct PanPlateRoles {
  // The dishes of each main, in this order within the main: alone, with side
  // 0, side 1, side 2, sides 0+1, 0+2, 1+2, all three. A street's ids need not
  // be one run.
  using MainDishes = std::array<int, 8>;
  std::array<MainDishes, 3> dishes{};
  std::array<PanPlateMain, 3> mains;
  std::array<PanPlateSide, 3> sides;
  int drink = 0, appetizer = 0, dessert = 0;
  SoundState panStartSound = SoundState::SFX_BOILING;  // a pan as it starts
  // A tap on a raw tray, a main put in the warmer and a main put straight back.
  SoundState keepSound = SoundState::SFX_MEX_COSTER;
  PanPlateSounds sounds;
  // Food reaching a laid plate.
  SoundState onPlateSound = SoundState::SFX_PLATE_ON_PLATE;
  // A stored count that rises with every side shown on a plate, whether the
  // dish is served or binned later; none on most streets.
  const Stored<ScrambledA>* sidesPlated = nullptr;
  // What a dish's price starts from once food is on it; none: what a laid
  // plate is priced, the plate look row's capacity.
  std::optional<int> dishBasePrice;
  int plateRow = 0;      // appliance row: how many plates are in play
  int plateLookRow = 3;  // appliance row: the plate's look, its capacity the plate's base price
  int warmerRow = 4;     // appliance row: warmer slots
  int drinkRow = 2;      // appliance row: dispensers
  int drinkProductRow = 0;
  int dessertProductRow = 2;
  int appetizerRow = -1;  // appliance row: the appetizer's serving places; -1 when the street has none
  int appetizerProductRow = 1;
  std::string plateStack = "PlateChunk_";

  // --- the hand ---
  // The drink's copy as it is picked up (none: as the cup is) and while it is held.
  std::optional<glm::vec3> drinkPickScale = glm::vec3{1, 1, 1};
  glm::vec3 drinkHeldScale{1, 1, 1};
  float appetizerPickScale = 0.8f;
  std::optional<float> dessertPickScale;  // none: as the stand's piece is
  // A dessert piece only tapped is put back onto its stand with the light
  // pick too, not only one carried away.
  bool tappedDessertPicks = true;
  // The raw tray of this main at its level keeps its size when picked up;
  // the level read is the stored one, or the effective one.
  int pickExemptMain = 0;
  bool pickExemptStored = false;
  // Plates that rest while a held main (0-2) or side (3-5) is over a plate.
  std::array<PlateRest, 6> plateRest{};
  // A piece of the dessert is taken only while the dessert is shown.
  bool dessertNeedsUnlock = false;
  // A tray that answers a tap with nothing (its copy is never held); empty for none.
  std::string idleTray;

  // --- pictures and levels ---
  bool appetizerTrayStored = false;  // the appetizer's raw tray at the stored level, else the effective one
  bool dessertPictureStored = true;  // the held dessert's picture at the stored level, else the effective one
  // The chef challenge shows every side's tray, unlocked or not; a laid plate
  // there is priced 3.
  bool chefShowsLockedSets = false;
  bool chefPlatePriceThree = false;

  // --- records of what was made ---
  PanPlateLeftovers leftovers;
  // Set when the plates in play hold as many different dishes; and when any
  // dish was made. Null: the street keeps no such flag.
  bool* tableTopFlag = nullptr;
  bool* mainDishMadeFlag = nullptr;
  // The missions are looked at after a plate changed only until the table-top flag is set.
  bool checkMissionsOnlyTillTableTop = false;
  // The street's list of every dish ever made ("39|41|"), and its count,
  // stored scrambled or, for a street whose count was always plain, as is.
  const Stored<Text>* dishesMadeList = nullptr;
  const Stored<ScrambledA>* dishesMadeCount = nullptr;
  const Stored<Int>* dishesMadePlainCount = nullptr;
  // What follows each id in the stored list.
  char dishListSeparator = '|';

  int DishCount() const { return 24; }
  // The dish id for a main and the sides on the plate, or -1.
  int DishOf(int main, bool side0, bool side1, bool side2) const;
  // The main (0-2) a dish is built on, or -1 for a product that is no dish.
  int MainOfDish(int productId) const;
  // The lowest and the highest dish id.
  int FirstDish() const;
  int LastDish() const;
  // The role of an ingredient id: 0-2 a main, 3-5 a side, -1 none.
  int RoleOf(int ingredientId) const;
  int RowOf(int ingredientId) const;

  // Fills `dishes` for a street whose dishes are one run of 24 from `first`,
  // main by main in the order above.
  void DishesFrom(int first);
};

}  // namespace kalvette
