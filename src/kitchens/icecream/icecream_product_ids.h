#pragma once
// The ice cream street's ingredients and rows by number, at the ids they
// always had. The product ids live in the shared catalogue (kitchen/product_ids.h).

#include <array>

namespace kalvette::icecream {

inline constexpr int kCandyFlossCone = 66;
inline constexpr int kLavender = 67;
inline constexpr int kRaspberry = 68;
inline constexpr int kMatcha = 69;
inline constexpr int kCaramel = 70;
inline constexpr int kSourPatch = 71;
inline constexpr int kToffeePopcorn = 72;
inline constexpr int kWaferCigar = 73;
inline constexpr int kCrystalizedFlower = 74;
inline constexpr int kChocolateCandy = 75;

// The makers stand lavender, raspberry, caramel, matcha from left to right;
// each pours its flavour.
inline constexpr int kMakers = 4;
inline constexpr std::array<int, kMakers> kMakerFlavour = {kLavender, kRaspberry, kCaramel, kMatcha};

// Rows of the street's upgrade tables.
enum IngredientRowNo {
  coneRow = 0,
  lavenderRow = 1,
  sourPatchRow = 2,
  raspberryRow = 3,
  toffeePopcornRow = 4,
  caramelRow = 5,
  waferCigarRow = 6,
  matchaRow = 7,
  chocolateCandyRow = 8,
  crystalizedFlowerRow = 9,
};
enum ApplianceRowNo { makersRow = 0, flossMakerRow = 1, fridgeRow = 2, smoothieMachineRow = 3 };
enum ProductRowNo { spearmintRow = 0, roseRow = 1, forestBerryRow = 2, cakePopRow = 3 };

// The ingredient row that gives each maker's scoop its level.
inline constexpr std::array<int, kMakers> kMakerRow = {lavenderRow, raspberryRow, caramelRow, matchaRow};

}  // namespace kalvette::icecream
