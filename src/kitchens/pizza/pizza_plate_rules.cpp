#include "kitchens/pizza/pizza_plate_rules.h"

#include <algorithm>

#include "kitchen/ingredient_details.h"
#include "kitchen/product_manager.h"
#include "platform/node.h"
#include "shell/sound_state.h"

namespace kalvette {

namespace {

using namespace pizza_ids;

bool IsBase(int id) { return id >= kRound && id <= kTriangle; }
bool IsTopping(int id) { return id >= kCheese && id <= kJalapeno; }

platform::Node* Group(ProductManager& dish, int baseId) {
  platform::Node* item = dish.item.Get();
  const int shape = PizzaShapeIndex(baseId);
  return item && shape >= 0 && shape < item->ChildCount() ? item->Child(shape) : nullptr;
}

void ShowPart(platform::Node* group, int id) {
  if (!group) return;
  for (const auto& part : group->Children()) {
    auto* tag = part->GetComponent<IngredientDetails>();
    if (tag && tag->ID == id) part->SetActive(true);
  }
}

}  // namespace

int PizzaShapeIndex(int baseId) { return IsBase(baseId) ? baseId - kRound : -1; }

bool PizzaPlateRules::IsPizza(int productId) {
  const int k = productId - kFirstProduct;
  if (k < 0 || k >= kProductCount) return false;
  return ProductIngredients()[static_cast<std::size_t>(k)].front() != -1;
}

const std::vector<std::vector<int>>& PizzaPlateRules::ProductIngredients() {
  // By product id from 12; the shape first, then the toppings in ascending order.
  static const std::vector<std::vector<int>> table = {{
      {7, 10},              // 12 round, cheese
      {7, 10, 11},          // 13 with olives
      {7, 10, 12},          // 14 with pepperoni
      {7, 10, 13},          // 15 with jalapenos
      {7, 10, 11, 13},      // 16 olives and jalapenos
      {8, 10},              // 17 square, cheese
      {8, 10, 12},          // 18 with pepperoni
      {9, 10},              // 19 triangle, cheese
      {9, 10, 11},          // 20 with olives
      {9, 10, 12},          // 21 with pepperoni
      {9, 10, 13},          // 22 with jalapenos
      {-1},                 // 23 peach iced tea
      {-1},                 // 24 chicken wings
      {-1},                 // 25 chocolate truffle
      {7, 10, 12, 13},      // 26 round, pepperoni and jalapenos
      {7, 10, 11, 12},      // 27 olives and pepperoni
      {7, 10, 11, 12, 13},  // 28 everything
      {8, 10, 11},          // 29 square, olives
      {8, 10, 13},          // 30 jalapenos
      {8, 10, 11, 13},      // 31 olives and jalapenos
      {8, 10, 12, 13},      // 32 pepperoni and jalapenos
      {8, 10, 11, 12},      // 33 olives and pepperoni
      {8, 10, 11, 12, 13},  // 34 everything
      {9, 10, 11, 13},      // 35 triangle, olives and jalapenos
      {9, 10, 12, 13},      // 36 pepperoni and jalapenos
      {9, 10, 11, 12},      // 37 olives and pepperoni
      {9, 10, 11, 12, 13},  // 38 everything
  }};
  return table;
}

bool PizzaPlateRules::Place(ProductManager& dish, int id) const {
  if (!IsBase(id) && (id == -1 || dish.IsBare())) return false;
  if (dish.Holds(id)) return false;
  if (dish.IsBare()) {
    if (!IsBase(id)) return false;
    dish.Add(id);
    dish.pizzaBaseIndex = PizzaShapeIndex(id);
    if (platform::Node* group = Group(dish, id)) group->SetActive(true);
    return true;
  }
  // A second base adds nothing; a topping lands once on the base there is.
  if (!IsTopping(id) || !IsBase(dish.ingredientIDs.front())) return true;
  ProductManager::Sound(SoundState::SFX_ON_PLATE);
  ProductManager::added = true;
  dish.Add(id);
  ShowPart(Group(dish, dish.ingredientIDs.front()), id);
  return true;
}

bool PizzaPlateRules::Servable(const ProductManager& dish) const { return dish.isItemPrepared; }

// Ingredient rows follow the ids: row 0 is the round base (7).
std::optional<int> PizzaPlateRules::PriceRow(int id) const {
  if (id < kRound || id > kJalapeno) return std::nullopt;
  return id - kFirstId;
}

}  // namespace kalvette
