#include "kitchens/pasta/pasta_plate_rules.h"

#include "kitchen/product_manager.h"

namespace kalvette {

namespace {

constexpr int kRedPasta = 0, kRedSauce = 1, kWhitePasta = 4, kWhiteSauce = 5;

bool IsBase(int id) { return id == kRedPasta || id == kWhitePasta; }

// A plate keeps to one pasta: what the first (smallest) id allows on top.
bool Fits(int base, int id) {
  return (base == kRedPasta && id < kWhitePasta) || (base == kWhitePasta && id > kWhitePasta);
}

}  // namespace

const std::array<std::vector<int>, PastaPlateRules::kProductCount>& PastaPlateRules::ProductIngredients() {
  // -1 never lies on a plate, so the drinks and desserts match no plate; an
  // empty list would match every empty plate.
  static const std::array<std::vector<int>, kProductCount> table = {{
      {0, 1},        // red pasta
      {0, 1, 2},     // with cheese
      {0, 1, 3},     // with olive
      {0, 1, 2, 3},  // with olive and cheese
      {-1},          // coffee
      {4, 5},        // white pasta
      {4, 5, 6},     // with basil
      {-1},          // garlic bread
      {-1},          // lemon iced tea
      {-1},          // peach iced tea
      {-1},          // bruschetta
      {-1},          // cheesecake
  }};
  return table;
}

bool PastaPlateRules::Place(ProductManager& dish, int id) const {
  if (!IsBase(id) && (id == -1 || dish.IsBare())) return false;
  if (dish.Holds(id)) return false;
  if (id != kRedSauce && id != kWhiteSauce) ProductManager::Sound(SoundState::SFX_ON_PLATE);
  if (dish.IsBare()) {
    dish.Add(id);
    dish.ShowLayer(id);
  } else if (Fits(dish.ingredientIDs.front(), id)) {
    // A sauce is poured from its pan, which the kitchen empties; a topping
    // copy is used up.
    ProductManager::added = id != kRedSauce && id != kWhiteSauce;
    dish.Add(id);
    dish.ShowLayer(id);
  }
  return true;
}

std::optional<int> PastaPlateRules::PriceRow(int id) const { return id >= 1 && id <= 6 ? id : 0; }

}  // namespace kalvette
