#pragma once
// The barbecue street's upgrade rows, ingredient ids, products and serving
// places, by the numbers its balance document and its scene use.

#include <array>

#include "kitchen/plate_groups.h"

namespace kalvette::bbq {

inline constexpr int kCity = 6;
inline constexpr int kFirstProduct = 216;
inline constexpr int kProductCount = 29;  // 216 to 244

// Ingredient ids; the ingredient row of an id is the id less 41.
enum Ingredient : int {
  kPorkChop = 41,
  kMashedPotato = 42,
  kHushPuppies = 43,
  kGrilledCorn = 44,
  kRootBeer = 45,
  kZucchini = 46,
  kMacCheese = 47,
  kBread = 48,
  kBakedBeans = 49,
  kCornDog = 50,
};
constexpr int RowOf(int ingredient) { return ingredient - kPorkChop; }

enum ApplianceRowNo : int {
  kGrillPans = 0,
  kPlates = 1,
  kPlateLook = 2,  // its per-level "preparation time" is the plate's base price
  kSideTrays = 3,  // likewise the tray's base price
  kRootBeerTaps = 4,
  kMacOven = 5,
  kCornDogFryer = 6,
};

enum ProductRowNo : int { kKeyLimePie = 0, kLollipop = 1, kMug = 2, kCottonCandy = 3, kCap = 4 };

// Products the kitchen names on its own.
enum Product : int {
  kPc = 216,
  kMp = 217,
  kCd = 219,
  kRb = 220,
  kMc = 221,
  kCdGz = 231,
  kRbMc = 232,
  kPie = 240,
  kLollipopItem = 241,
  kMugItem = 242,
  kCottonCandyItem = 243,
  kCapItem = 244,
};

enum class Place : int { mainPlate, sideTray, macPlate, cornDogPlate };

// The place a plated product is made on, by the first and last of its
// ingredient ids: chops and grilled corn on a main plate, mac and cheese on the
// oven's plates, corn dogs on the fryer's, the other sides on a tray.
constexpr Place MadeOn(int first, int last) {
  if (first == kPorkChop || first == kGrilledCorn) return Place::mainPlate;
  if (first == kMacCheese || first == kRootBeer) return Place::macPlate;
  if (last == kCornDog) return Place::cornDogPlate;
  return Place::sideTray;
}

inline constexpr std::array<PlateGroup, 4> kPlaces = {{
    {static_cast<int>(Place::mainPlate), 0, 3},
    {static_cast<int>(Place::sideTray), 4, 5},
    {static_cast<int>(Place::macPlate), 6, 8},
    {static_cast<int>(Place::cornDogPlate), 9, 11},
}};

}  // namespace kalvette::bbq
