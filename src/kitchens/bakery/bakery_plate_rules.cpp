#include "kitchens/bakery/bakery_plate_rules.h"

#include <algorithm>
#include <array>

#include "kitchen/product_manager.h"
#include "kitchens/bakery/bakery_sounds.h"
#include "kitchens/bakery/bakery_step_ids.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

// The toppings over the butter cream, cake by cake: singles, then pairs,
// threes and fours, and last all five. The menu and the stored statistics
// count cakes by this order, so it stays as it is.
const std::array<std::vector<int>, kCakesPerBase>& ToppingSets() {
  static const std::array<std::vector<int>, kCakesPerBase> sets = {{
      {},
      {kGlaze},
      {kRaspberry},
      {kOrange},
      {kCherry},
      {kGems},
      {kGlaze, kRaspberry},
      {kGlaze, kGems},
      {kGlaze, kOrange},
      {kGlaze, kCherry},
      {kRaspberry, kGems},
      {kRaspberry, kOrange},
      {kRaspberry, kCherry},
      {kOrange, kGems},
      {kCherry, kGems},
      {kOrange, kCherry},
      {kGlaze, kRaspberry, kGems},
      {kGlaze, kRaspberry, kOrange},
      {kGlaze, kRaspberry, kCherry},
      {kGlaze, kOrange, kGems},
      {kGlaze, kCherry, kGems},
      {kGlaze, kOrange, kCherry},
      {kRaspberry, kOrange, kGems},
      {kRaspberry, kCherry, kGems},
      {kRaspberry, kOrange, kCherry},
      {kOrange, kCherry, kGems},
      {kGlaze, kRaspberry, kCherry, kGems},
      {kGlaze, kRaspberry, kOrange, kGems},
      {kGlaze, kRaspberry, kOrange, kCherry},
      {kGlaze, kOrange, kCherry, kGems},
      {kRaspberry, kOrange, kCherry, kGems},
      {kGlaze, kRaspberry, kOrange, kCherry, kGems},
  }};
  return sets;
}

bool IsBase(int id) { return id == kSquareBase || id == kRoundBase; }

}  // namespace

const std::vector<std::vector<int>>& BakeryPlateRules::CakeRecipes() {
  static const std::vector<std::vector<int>> table = [] {
    std::vector<std::vector<int>> t;
    for (int base : {kSquareBase, kRoundBase}) {
      for (const auto& toppings : ToppingSets()) {
        std::vector<int> recipe{base, kButterCream};
        recipe.insert(recipe.end(), toppings.begin(), toppings.end());
        std::sort(recipe.begin(), recipe.end());
        t.push_back(std::move(recipe));
      }
    }
    // Hot chocolate, waffle and donut never lie on a cake plate.
    t.insert(t.end(), 3, std::vector<int>{-1});
    return t;
  }();
  return table;
}

bool BakeryPlateRules::HasCherry(int productId) {
  if (!IsCake(productId)) return false;
  const auto& set = ToppingSets()[static_cast<std::size_t>((productId - kFirstCake) % kCakesPerBase)];
  return std::find(set.begin(), set.end(), kCherry) != set.end();
}

bool BakeryPlateRules::Place(ProductManager& dish, int id) const {
  if (id < kSquareBase || id > kGems) return false;
  // A sponge goes only on an empty plate; a layer only on a sponge, once.
  if (IsBase(id) != dish.IsBare() || dish.Holds(id)) return false;
  ProductManager::added = !IsBase(id);
  dish.Add(id);
  dish.ShowLayer(id);
  if (id == kButterCream || id == kGlaze) {
    // While a lesson waits on another step, the cream goes on quietly.
    const OnBoarding* guide = OnBoarding::Instance();
    const bool lessonElsewhere = id == kButterCream && guide && guide->onBoardingPlaying &&
                                 guide->currentBoardingID != DragOnButterCream &&
                                 guide->currentBoardingID != DragOnButterCreamAgain;
    if (!lessonElsewhere) ProductManager::Sound(BakerySound::SFX_CREAM_ON_CAKE);
  }
  return true;
}

bool BakeryPlateRules::Servable(const ProductManager& dish) const { return dish.isItemPrepared; }

std::optional<int> BakeryPlateRules::PriceRow(int id) const {
  if (id < kSquareBase || id > kGems) return std::nullopt;
  return id - kSquareBase;
}

}  // namespace kalvette
