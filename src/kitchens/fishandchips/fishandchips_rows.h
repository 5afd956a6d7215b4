#pragma once
// The fish-and-chips street's upgrade rows, ingredient ids, products and
// serving places, by the numbers its balance document and its scene use.

#include <array>

#include "kitchen/plate_groups.h"
#include "kitchen/product_ids.h"

namespace kalvette::FishAndChipsRows {

// Appliance rows.
inline constexpr int kCiderTaps = 0;        // capacity: the cider taps in use
inline constexpr int kPlateStack = 1;       // level: the stack's look; capacity: an empty plate's price
inline constexpr int kServingPlates = 2;    // capacity: the serving plates in use
inline constexpr int kCodPans = 3;          // capacity: the pans in use; batch time of a cod
inline constexpr int kBeerBatterTrays = 4;  // level: the batter trays in use (level + 1) and their look
inline constexpr int kChipsFryer = 5;       // capacity and batch time of the fryer
inline constexpr int kFoodWarmer = 6;       // unlock; capacity: the warmer's places
inline constexpr int kCrumpetPan = 7;       // capacity and batch time of the pan

// Ingredient rows.
inline constexpr int kKetchup = 0;
inline constexpr int kCod = 1;
inline constexpr int kHandCutChips = 2;  // the chips' price and look
inline constexpr int kMustard = 3;
inline constexpr int kMushyBeans = 4;

// Product rows.
inline constexpr int kCider = 0;
inline constexpr int kCrumpet = 1;  // the crumpet's price and look
inline constexpr int kCherryTart = 2;

}  // namespace kalvette::FishAndChipsRows

namespace kalvette::fishandchips {

inline constexpr int kCity = 11;
inline constexpr int kFirstProduct = ProductIds::Cod;
inline constexpr int kProductCount = ProductIds::CherryTrat - ProductIds::Cod + 1;  // 531 to 549

// Ingredient ids; an id's ingredient row is the id less 85.
enum Ingredient : int {
  kKetchup = IngredientIds::Ingredient_Ketchup,
  kCod = IngredientIds::Ingredient_Cod,
  kChips = IngredientIds::Ingredient_Hand_Cut_Chips,
  kMustard = IngredientIds::Ingredient_Mustard,
  kMushyBeans = IngredientIds::Ingredient_Mushy_Beans,
};
constexpr int RowOf(int ingredient) { return ingredient - kKetchup; }

enum Product : int {
  kCodAlone = ProductIds::Cod,
  kCodLast = ProductIds::CodKpHcpMdMbns,
  kCrumpet = ProductIds::Crumpet,
  kCider = ProductIds::Cider,
  kTart = ProductIds::CherryTrat,
};
constexpr bool IsCodDish(int id) { return id >= kCodAlone && id <= kCodLast; }

enum class Place : int { servingPlate };
inline constexpr int kServingPlaceCount = 5;
inline constexpr std::array<PlateGroup, 1> kPlaces = {{
    {static_cast<int>(Place::servingPlate), 0, kServingPlaceCount - 1},
}};

// The pans, batter trays, chips slots, crumpet places and warmer places the
// scene builds: as many as the top upgrade level uses.
inline constexpr int kPans = 5;
inline constexpr int kBatterTrays = 4;
inline constexpr int kChipsSlots = 3;
inline constexpr int kCrumpetPlaces = 3;
inline constexpr int kWarmerPlaces = 4;
inline constexpr int kCiderTaps = 4;

// The object names the kitchen's touches tell apart.
inline constexpr const char* kCooking = "BeerBatter_CodCooking";
inline constexpr const char* kCooked = "CodCooked";
inline constexpr const char* kBurnt = "Cod_Burnt";
inline constexpr const char* kBattered = "BeerBatter_Cod_Raw";
inline constexpr const char* kWarmerEmpty = "Cooked Ingredients";

}  // namespace kalvette::fishandchips
