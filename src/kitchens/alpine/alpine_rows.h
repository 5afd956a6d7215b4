#pragma once
// The Alpine street's upgrade rows, ingredient ids, products and serving
// places, by the numbers its balance document and its scene use.

#include <array>

#include "kitchen/plate_groups.h"

namespace kalvette::alpine {

inline constexpr int kCity = 12;
inline constexpr int kFirstProduct = 550;
inline constexpr int kProductCount = 43;  // 550 to 592

// Ingredient ids; the ingredient row of an id is the id less 90.
enum Ingredient : int {
  kSausage = 90,
  kPretzelBun = 91,
  kPotatoSkins = 92,
  kKetchup = 93,
  kMustard = 94,
  kSauerkraut = 95,
  kRosti = 96,
  kCheese = 97,
  kCurry = 98,
};
constexpr int RowOf(int ingredient) { return ingredient - kSausage; }

enum ApplianceRowNo : int {
  kBratwurstPans = 0,
  kSausageMaker = 1,
  kSlabs = 2,
  kPlateLook = 3,  // its capacity at a level is an empty plate's price
  kPotatoOven = 4,
  kRostiPans = 5,
};

enum ProductRowNo : int { kSchorleRow = 0, kFondueRow = 1, kCakeRow = 2 };

// Products the kitchen names on its own.
enum Product : int {
  kRos = 550,
  kLastRos = 565,
  kPre = 566,
  kPreKet = 567,
  kLastPre = 581,
  kPotS = 582,
  kLastPotS = 589,
  kFon = 590,
  kSho = 591,
  kBlackForest = 592,
};

constexpr bool IsPotatoSkins(int id) { return id >= kPotS && id <= kLastPotS; }
constexpr bool IsPlated(int id) { return id >= kRos && id <= kLastPotS; }

enum class Place : int { plate, potatoPlate };

// The place a plated product is made on, by its first ingredient id.
constexpr Place MadeOn(int first) { return first == kPotatoSkins ? Place::potatoPlate : Place::plate; }

// Four serving slabs, then the potato oven's four plates.
inline constexpr std::array<PlateGroup, 2> kPlaces = {{
    {static_cast<int>(Place::plate), 0, 3},
    {static_cast<int>(Place::potatoPlate), 4, 7},
}};

}  // namespace kalvette::alpine
