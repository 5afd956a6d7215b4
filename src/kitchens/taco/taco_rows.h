#pragma once
// The taco street's upgrade rows, ingredient ids, products and serving
// places, by the numbers its balance document and its scene use.

#include <array>

#include "kitchen/plate_groups.h"
#include "kitchens/taco/taco_product_ids.h"

namespace kalvette::taco {

inline constexpr int kCity = 16;
inline constexpr int kFirstProduct = TacoProductIds::Taco_Hst;
inline constexpr int kProductCount = 25;  // 704 to 728

// Ingredient ids; the ingredient row of an id is the id less 124. Each item
// is priced from its own row.
enum Ingredient : int {
  kPlainTortilla = 124,
  kGuacamole = 125,
  kCheese = 126,
  kSalsa = 127,
  kMexicanRice = 128,
  kEmpanada = 129,
  kRefriedBeans = 130,
  kChips = 131,
  kHardShell = 132,
  kBowlShell = 133,
};
constexpr int RowOf(int ingredient) { return ingredient - kPlainTortilla; }

enum ApplianceRowNo : int {
  kHardShellMakers = 0,
  kChipsMaker = 1,
  kChipsBasket = 2,
  kServingSpots = 3,
  kTableTopPlates = 4,
  kBowlMakers = 5,
  kRiceMaker = 6,
  kEmpanadaOven = 7,
};

enum ProductRowNo : int { kFlanRow = 0 };

enum Product : int {
  kHst = TacoProductIds::Taco_Hst,
  kHstG = TacoProductIds::Taco_HstG,
  kHstC = TacoProductIds::Taco_HstC,
  kHstMr = TacoProductIds::Taco_HstMr,
  kBwlt = TacoProductIds::Taco_Bwlt,
  kChpG = TacoProductIds::Taco_ChpG,
  kChpS = TacoProductIds::Taco_ChpS,
  kChpRb = TacoProductIds::Taco_ChpRb,
  kEmpanadaDish = TacoProductIds::Taco_Empanada,
  kFlan = TacoProductIds::Taco_Flan,
};
constexpr bool IsTaco(int id) { return id >= kHst && id <= TacoProductIds::Taco_BwltMrRb; }
constexpr bool IsChips(int id) { return id >= kChpG && id <= kChpRb; }

enum class Place : int { tacoPlate, chipsPlate, empanadaPlate };

inline constexpr int kTacoPlates = 4;
inline constexpr std::array<PlateGroup, 3> kPlaces = {{
    {static_cast<int>(Place::tacoPlate), 0, 3},
    {static_cast<int>(Place::chipsPlate), 4, 6},
    {static_cast<int>(Place::empanadaPlate), 7, 9},
}};

}  // namespace kalvette::taco
