#pragma once
// The ramen street's upgrade rows, ingredient ids, products and serving
// places, by the numbers its balance document and its scene use.

#include <array>

#include "kitchen/plate_groups.h"
#include "kitchens/ramen/ramen_product_ids.h"

namespace kalvette::ramen {

inline constexpr int kCity = 15;
inline constexpr int kFirstProduct = RamenProductIds::Ramen_No;
inline constexpr int kProductCount = 29;  // 675 to 703

// Ingredient ids; the ingredient row of an id is the id less 114.
enum Ingredient : int {
  kNoodles = 114,
  kOnigiri = 115,
  kEggRolls = 116,
  kBoiledEgg = 117,
  kKombuchaTea = 118,
  kNori = 119,
  kGyoza = 120,
  kKatsu = 121,
  kSoySauce = 122,
  kTakoyaki = 123,
};
constexpr int RowOf(int ingredient) { return ingredient - kNoodles; }

enum ApplianceRowNo : int {
  kNoodlePans = 0,
  kBowls = 1,
  kBrothPot = 2,   // its per-level "preparation time" is the broth's price, a bowl's base
  kSideTrays = 3,  // likewise a tray's base price
  kKombuchaTaps = 4,
  kGyozaOven = 5,
  kTakoyakiMaker = 6,
};

// Product rows; the row of a product is its id less 699.
enum ProductRowNo : int { kMochiRow = 0, kChocolateSticksRow = 1, kKitsuneMaskRow = 2, kKawaiiRow = 3, kFanRow = 4 };

enum Product : int {
  kNo = RamenProductIds::Ramen_No,
  kOg = RamenProductIds::Ramen_Og,
  kTy = RamenProductIds::Ramen_Ty,
  kKt = RamenProductIds::Ramen_Kt,
  kGy = RamenProductIds::Ramen_Gy,
  kTyNr = RamenProductIds::Ramen_TyNr,
  kKtGy = RamenProductIds::Ramen_KtGy,
  kMochi = RamenProductIds::Ramen_Mochi,
  kChocolateSticks = RamenProductIds::Ramen_ChocolateSticks,
  kKitsuneMask = RamenProductIds::Ramen_KitusneMask,
  kKawaiiPlushies = RamenProductIds::Ramen_KawaiiPlushies,
  kJapaneseFan = RamenProductIds::Ramen_JapaneseFan,
};
constexpr bool IsMerchandise(int id) { return id >= kChocolateSticks && id <= kJapaneseFan; }

enum class Place : int { bowl, sideTray, gyozaPlate, takoyakiPlate };

inline constexpr std::array<PlateGroup, 4> kPlaces = {{
    {static_cast<int>(Place::bowl), 0, 3},
    {static_cast<int>(Place::sideTray), 4, 5},
    {static_cast<int>(Place::gyozaPlate), 6, 8},
    {static_cast<int>(Place::takoyakiPlate), 9, 11},
}};

}  // namespace kalvette::ramen
