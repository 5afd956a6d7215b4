/*
 * Decides what may go into a cup and which product the result is. Place checks an ingredient
 * against what the cup already holds, then records it and shows its layer. TeaRecipes gives each
 * product its sorted ingredient ids, with the row's position standing for the product id, so the
 * order of its rows must not change.
 */
#include "kitchens/bubbletea/bubbletea_plate_rules.h"

#include <algorithm>

#include "kitchen/kitchen_levels.h"
#include "kitchen/product_manager.h"
#include "kitchens/bubbletea/bubbletea_product_ids.h"

namespace kalvette {

namespace {

using namespace bubbletea_ids;

constexpr int kCity = 10;
constexpr int kGlassesRow = 1;

bool HoldsFlavour(const ProductManager& cup) {
  return std::any_of(cup.ingredientIDs.begin(), cup.ingredientIDs.end(), IsFlavour);
}

}  // namespace

// Row i belongs to product 476 + i. Six flavours by eight topping sets fill rows 0 to 47, and
// seven rows of -1 bring the table to 55.
const std::vector<std::vector<int>>& BubbleTeaPlateRules::TeaRecipes() {
  static const std::vector<std::vector<int>> table = [] {
    std::vector<std::vector<int>> t;
    for (int flavour : kFlavourRuns) {
      // Only the single-topping rows swap: 477 is lime with cream and 478 lime with boba, while
      // 485 is taro with boba and 486 taro with cream.
      const int first = flavour == kLimeMatcha ? kWhippedCream : kBoba;
      const int second = flavour == kLimeMatcha ? kBoba : kWhippedCream;
      const std::vector<std::vector<int>> toppings = {{},
                                                      {first},
                                                      {second},
                                                      {kFruitGarnish},
                                                      {kBoba, kWhippedCream},
                                                      {kWhippedCream, kFruitGarnish},
                                                      {kBoba, kFruitGarnish},
                                                      {kBoba, kWhippedCream, kFruitGarnish}};
      for (const auto& set : toppings) {
        std::vector<int> recipe = set;
        recipe.push_back(flavour);
        // A cup is matched by its sorted ids, so 480 is stored as 76, 77, 84.
        std::sort(recipe.begin(), recipe.end());
        t.push_back(std::move(recipe));
      }
    }
    // Merchandise, the pretzel, boba alone and the cookies are never in a cup.
    t.insert(t.end(), kProductCount - static_cast<int>(t.size()), std::vector<int>{-1});
    return t;
  }();
  return table;
}

int BubbleTeaPlateRules::TemplateCount() const { return kProductCount; }
int BubbleTeaPlateRules::FirstProduct() const { return kFirstProduct; }

int BubbleTeaPlateRules::EmptyCupPrice() {
  const Row row = ApplianceRow(kGlassesRow);
  return street_rows::CapacityAt(kCity, row, street_rows::StoredLevel(kCity, row));
}

int BubbleTeaPlateRules::BasePrice(const ProductManager&) const { return EmptyCupPrice(); }

bool BubbleTeaPlateRules::Place(ProductManager& cup, int id) const {
  // A refused ingredient leaves the cup and the added flag untouched.
  if (!cup.canPutIngredients || cup.Holds(id)) return false;
  // One flavour to a cup; toppings go in before or after it, each once.
  if (IsFlavour(id)) {
    if (HoldsFlavour(cup)) return false;
  } else if (!IsTopping(id)) {
    return false;
  }
  ProductManager::added = true;
  cup.Add(id);
  cup.ShowLayer(id);
  return true;
}

// Boba is part of the cup: it has no row of its own and adds neither coins
// nor experience.
std::optional<int> BubbleTeaPlateRules::PriceRow(int id) const {
  // Ids 76 to 83 give rows 0 to 7, so the garnish, 81, is priced from row 5.
  if (id < kWhippedCream || id > kStrawberryRaspberry) return std::nullopt;
  return id - kWhippedCream;
}

int BubbleTeaPlateRules::Experience(int id) const { return id == kBoba ? 0 : PlateRules::Experience(id); }

}  // namespace kalvette
