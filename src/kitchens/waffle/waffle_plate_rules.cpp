/*
 * Decides what may lie together on the board, on a plate and under a dome, and lists the dishes'
 * recipes. A stack grows one id at a time through OntoBoard, then StackOntoPlate or StackUnderDome
 * copies it, and both refuse it until it holds a syrup. They only read the stack, so emptying the
 * board is up to the caller. A refusal returns false before anything changes.
 */
#include "kitchens/waffle/waffle_plate_rules.h"

#include <algorithm>
#include <string>

#include "kitchen/ingredients.h"
#include "kitchen/product_manager.h"
#include "kitchens/waffle/waffle_product_ids.h"

namespace kalvette {

namespace {

using namespace waffle_ids;

// The fruit of each set, in the grid's order.
const std::vector<std::vector<int>>& FruitSets() {
  // The index is the last part of a dish id: banana with strawberry at 4 makes the chocolate
  // waffle 272 + 4 = 276. Moving a row would rename dishes.
  static const std::vector<std::vector<int>> sets = {
      {},
      {kBanana},
      {kStrawberry},
      {kBlackberry},
      {kBanana, kStrawberry},
      {kBanana, kBlackberry},
      {kStrawberry, kBlackberry},
      {kBanana, kStrawberry, kBlackberry},
  };
  return sets;
}

bool HoldsSyrup(const ProductManager& dish) {
  return std::any_of(dish.ingredientIDs.begin(), dish.ingredientIDs.end(), IsSyrup);
}

}  // namespace

const std::vector<std::vector<int>>& WafflePlateRules::DishRecipes() {
  static const std::vector<std::vector<int>> table = [] {
    std::vector<std::vector<int>> t;
    // Bases step the index by 32 and syrups by 8, so both lists must keep this order. Ice cream
    // (1) with blueberry (1) and no fruit lands at 32 + 8 = 40, dish 312.
    const std::vector<std::vector<int>> bases = {{kWaffleBake}, {kIceCream}, {kWaffleBake, kIceCream}};
    const int syrups[] = {kChocolateSyrup, kBlueberrySyrup, kMapleSyrup, kStrawberrySyrup};
    for (const auto& base : bases) {
      for (int syrup : syrups) {
        for (const auto& fruit : FruitSets()) {
          std::vector<int> recipe = base;
          recipe.push_back(syrup);
          recipe.insert(recipe.end(), fruit.begin(), fruit.end());
          std::sort(recipe.begin(), recipe.end());
          t.push_back(std::move(recipe));
        }
      }
    }
    // The drinks and the cupcake never lie on a plate.
    t.insert(t.end(), 4, std::vector<int>{-1});
    return t;
  }();
  return table;
}

int WafflePlateRules::TemplateCount() const { return kProductCount; }
int WafflePlateRules::FirstProduct() const { return waffle_ids::kFirstProduct; }

bool WafflePlateRules::Place(ProductManager& dish, int id) const {
  // Fruit may go on a clean plate before its stack, as toppings do elsewhere;
  // the stack then joins it.
  if (!IsFruit(id) || !dish.canPutIngredients || dish.Holds(id)) return false;
  ProductManager::added = true;
  dish.Add(id);
  dish.ShowLayer(id);
  return true;
}

std::optional<int> WafflePlateRules::PriceRow(int id) const {
  if (id < kWaffleBake || id > kBlueberrySyrup) return std::nullopt;
  return id - kWaffleBake;
}

// Sorts the ids in place, so the key does not depend on the order of laying: waffle and maple
// syrup give "57,63," either way. Ids index the XP table unchecked here and must be real
// ingredient ids, which OntoBoard sees to.
void WafflePlateRules::PriceStack(ProductManager& stack) {
  std::sort(stack.ingredientIDs.begin(), stack.ingredientIDs.end());
  int price = 0, xp = 0;
  std::string key;
  for (int id : stack.ingredientIDs) {
    price += IngredientRowPrice(id - kWaffleBake);
    xp += Ingredients::IngredientXP[static_cast<std::size_t>(id)];
    key += std::to_string(id) + ",";
  }
  stack.productPrice = price;
  stack.XP = xp;
  stack.spriteName = key;
}

bool WafflePlateRules::OntoBoard(ProductManager& board, int id) {
  // Fruit ids 59 to 61 lie inside the range, so they need a test of their own.
  if (id < kWaffleBake || id > kBlueberrySyrup || IsFruit(id) || board.Holds(id)) return false;
  if (board.IsBare() && id != kWaffleBake && id != kIceCream) return false;
  // One syrup to a stack.
  if (IsSyrup(id) && HoldsSyrup(board)) return false;
  board.Add(id);
  board.ShowLayer(id);
  PriceStack(board);
  return true;
}

bool WafflePlateRules::StackOntoPlate(ProductManager& plate, const ProductManager& stack) {
  if (!plate.canPutIngredients || !HoldsSyrup(stack)) return false;
  // A plate holding only fruit passes; a base or a syrup already there means it has had its stack.
  if (HoldsSyrup(plate) || plate.Holds(kWaffleBake) || plate.Holds(kIceCream)) return false;
  for (int id : stack.ingredientIDs) {
    if (plate.Holds(id)) continue;
    plate.Add(id);
    plate.ShowLayer(id);
  }
  plate.Recompute();
  return true;
}

bool WafflePlateRules::StackUnderDome(ProductManager& kept, const ProductManager& stack) {
  if (!kept.IsBare() || !HoldsSyrup(stack)) return false;
  for (int id : stack.ingredientIDs) {
    kept.Add(id);
    kept.ShowLayer(id);
  }
  PriceStack(kept);
  return true;
}

}  // namespace kalvette
