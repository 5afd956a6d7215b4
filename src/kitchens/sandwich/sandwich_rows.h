#pragma once
// The sandwich street's upgrade rows, ingredient ids, products and serving
// places, by the numbers its balance document and its scene use.

#include <array>

#include "kitchen/plate_groups.h"
#include "kitchen/product_ids.h"

namespace kalvette::sandwich {

inline constexpr int kCity = 4;
inline constexpr int kFirstProduct = ProductIds::BC;                 // 133
inline constexpr int kProductCount = ProductIds::Cookies - 133 + 1;  // 133 to 188
inline constexpr int kLastSandwich = ProductIds::BCHTAOL;            // 185

// Ingredient ids; the ingredient row of an id is the id less 28.
enum Ingredient : int {
  kBread = 28,
  kCheese = 29,
  kAvocado = 30,
  kTomato = 31,
  kLettuce = 32,
  kHam = 33,
  kOnion = 34,
};
// The bottom slice of a sandwich carries no ingredient of its own.
inline constexpr int kBottomBread = -1;
constexpr int RowOf(int ingredient) { return ingredient - kBread; }

enum ApplianceRowNo : int { kColaMachine = 0, kGrills = 1, kPlates = 2, kSoupPot = 3 };
enum ProductRowNo : int { kColaRow = 0, kSoupRow = 1, kCookiesRow = 2 };

enum Product : int {
  kCola = ProductIds::Cola,
  kSoup = ProductIds::Soup,
  kCookies = ProductIds::Cookies,
};
constexpr bool IsSandwich(int id) { return id >= kFirstProduct && id <= kLastSandwich; }

enum class Place : int { plate };

inline constexpr std::array<PlateGroup, 1> kPlaces = {{{static_cast<int>(Place::plate), 0, 3}}};

// The eight layers of a sandwich, by child index from its top slice down to
// its bottom one: the stacking reads them from the bottom (index 7) up.
struct LayerRow {
  const char* name;
  int id;
};
inline constexpr std::array<LayerRow, 8> kLayers = {{
    {"Bread", kBread},
    {"Onion", kOnion},
    {"Lettuce", kLettuce},
    {"Tomato", kTomato},
    {"Avocado", kAvocado},
    {"Ham", kHam},
    {"Cheese", kCheese},
    {"DownBread", kBottomBread},
}};

// How high each layer stands on the one below it, and how far it sits to
// the right, in reference pixels, by child index.
inline constexpr std::array<float, 8> kLayerRise = {15, 9, 9, 10, 9, 10, 10, 0};
inline constexpr std::array<float, 8> kLayerShift = {0, 0, 0, 0, 0, 0, 0, 0};

}  // namespace kalvette::sandwich
