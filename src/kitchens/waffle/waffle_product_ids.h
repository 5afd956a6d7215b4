#pragma once
// The waffle street's ingredient and product ids. Orders, plates, missions and
// stored records carry these numbers, so every value stays as it is.
//
// Products 272 to 367 are a grid: a base, then a syrup, then a set of fruit,
// each dish id being base + syrup + fruit set. The last four are the drinks
// and the dessert.

#include <array>

namespace kalvette {

// An ingredient's upgrade row is its id less 57.
enum WaffleIngredient : int {
  kWaffleBake = 57,
  kChocolateSyrup = 58,
  kBanana = 59,
  kStrawberry = 60,
  kBlackberry = 61,
  kStrawberrySyrup = 62,
  kMapleSyrup = 63,
  kIceCream = 64,
  kBlueberrySyrup = 65,
};
inline constexpr int kFirstWaffleIngredient = kWaffleBake;

namespace waffle_ids {

inline constexpr int kFirstProduct = 272;
inline constexpr int kProductCount = 100;  // 272 to 371

// Bases of the grid.
inline constexpr int kWaffleBase = 272, kIceCreamBase = 304, kWaffleIceCreamBase = 336;
// Syrups, as steps of the grid.
inline constexpr int kChocolateStep = 0, kBlueberryStep = 8, kMapleStep = 16, kStrawberryStep = 24;
inline constexpr int kFruitSets = 8;

inline constexpr int kHotChocolate = 368, kVanillaShake = 369, kChocolateShake = 370, kCupCake = 371;

// The seven runs the kitchen serves: each a base and a syrup, with every fruit
// set but the one of all three fruits.
inline constexpr std::array<int, 7> kServedRuns = {272, 288, 296, 312, 336, 352, 360};
inline constexpr int kServedPerRun = 7;

inline bool IsServedDish(int id) {
  for (int first : kServedRuns)
    if (id >= first && id < first + kServedPerRun) return true;
  return false;
}
// Every served run but the ice cream with blueberry syrup is a waffle.
inline bool IsServedWaffle(int id) { return IsServedDish(id) && !(id >= 312 && id < 312 + kServedPerRun); }
inline bool IsSyrup(int id) {
  return id == kChocolateSyrup || id == kStrawberrySyrup || id == kMapleSyrup || id == kBlueberrySyrup;
}
inline bool IsFruit(int id) { return id >= kBanana && id <= kBlackberry; }

}  // namespace waffle_ids
}  // namespace kalvette
