#pragma once
// The tapas street's upgrade rows, ingredient ids, products and serving
// places, by the numbers its balance document and its scene use.

#include <array>

#include "kitchen/plate_groups.h"

namespace kalvette::tapas {

inline constexpr int kCity = 13;
inline constexpr int kFirstProduct = 593;
inline constexpr int kProductCount = 55;  // 593 to 647

// Ingredient ids; the ingredient row of an id is the id less 99.
enum Ingredient : int {
  kCalamari = 99,
  kPatatasBravas = 100,
  kMarinatedOlive = 101,
  kLemonSlice = 102,
  kChorizo = 103,
  kPadronPeppers = 104,
  kChilliAioli = 105,
  kBechamelSauce = 106,
  kCroquette = 107,
};
constexpr int RowOf(int ingredient) { return ingredient - kCalamari; }

enum ApplianceRowNo : int {
  kCalamariPans = 0,
  kBravasPans = 1,
  kCucumberDispenser = 2,
  kPlateArea = 3,
  kServingPlates = 4,
  kPineappleDispenser = 5,
  kFoodWarmer = 6,
  kChorizoPans = 7,
  kTamarindDispenser = 8,
  kWatermelonDispenser = 9,
  kPadronPans = 10,
  kCroquetteFryer = 11,
};

enum ProductRowNo : int { kCucumberRow = 0, kPineappleRow = 1, kTamarindRow = 2, kWatermelonRow = 3, kCakeRow = 4 };

// Products the kitchen names on its own.
enum Product : int {
  kCalamariAlone = 593,
  kChorizoAlone = 617,
  kCr = 641,
  kCrBs = 642,
  kCucumberFresca = 643,
  kPineappleFresca = 644,
  kTamarindFresca = 645,
  kWatermelonFresca = 646,
  kCake = 647,
};

constexpr bool IsPlateDish(int id) { return id >= kCalamariAlone && id < kCr; }
constexpr bool IsCroquette(int id) { return id == kCr || id == kCrBs; }
constexpr bool IsFresca(int id) { return id >= kCucumberFresca && id <= kWatermelonFresca; }

enum class Place : int { servingPlate, croquettePlate };

// Serving plates hold ids 0 to 3; the croquette fryer's plates 6 to 9.
inline constexpr int kFirstCroquettePlate = 6;
inline constexpr int kCroquettePlates = 4;

inline constexpr std::array<PlateGroup, 2> kPlaces = {{
    {static_cast<int>(Place::servingPlate), 0, 3},
    {static_cast<int>(Place::croquettePlate), kFirstCroquettePlate, kFirstCroquettePlate + kCroquettePlates - 1},
}};

// The four pan groups, three pans each, in the order the scene lays them out.
struct PanGroup {
  int ingredient;
  int applianceRow;
  const char* name;  // the cooked tapa's object name; "_Cooking" and "_Burnt" follow it
  const char* art;   // its pictures' stem
};
inline constexpr std::array<PanGroup, 4> kPanGroups = {{
    {kCalamari, kCalamariPans, "Calamari", "calamari"},
    {kPatatasBravas, kBravasPans, "PatatasBravas", "bravas"},
    {kChorizo, kChorizoPans, "Chorizo", "chorizo"},
    {kPadronPeppers, kPadronPans, "PadronPepper", "padron"},
}};
inline constexpr int kPansPerGroup = 3;

// The four frescas, each from its own dispenser.
struct Fresca {
  int product;
  int productRow;
  int applianceRow;
  const char* art;
};
inline constexpr std::array<Fresca, 4> kFrescas = {{
    {kCucumberFresca, kCucumberRow, kCucumberDispenser, "cucumber"},
    {kPineappleFresca, kPineappleRow, kPineappleDispenser, "pineapple"},
    {kTamarindFresca, kTamarindRow, kTamarindDispenser, "tamarind"},
    {kWatermelonFresca, kWatermelonRow, kWatermelonDispenser, "watermelon"},
}};

}  // namespace kalvette::tapas
