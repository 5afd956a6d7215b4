#include "kitchen/pan_plate_rules.h"

#include <algorithm>

#include "kitchen/product_manager.h"
#include "platform/node.h"
#include "shell/sound_state.h"

namespace kalvette {

namespace {

// Within a main's block of eight, the dish for each set of sides (bit k: side k).
constexpr int kComboIndex[8] = {0, 1, 2, 4, 3, 5, 6, 7};

}  // namespace

int PanPlateRoles::DishOf(int main, bool side0, bool side1, bool side2) const {
  if (main < 0 || main > 2) return -1;
  const int mask = (side0 ? 1 : 0) | (side1 ? 2 : 0) | (side2 ? 4 : 0);
  return dishes[static_cast<std::size_t>(main)][static_cast<std::size_t>(kComboIndex[mask])];
}

int PanPlateRoles::MainOfDish(int productId) const {
  for (int k = 0; k < 3; ++k) {
    const MainDishes& own = dishes[static_cast<std::size_t>(k)];
    if (std::find(own.begin(), own.end(), productId) != own.end()) return k;
  }
  return -1;
}

int PanPlateRoles::FirstDish() const {
  int first = dishes[0][0];
  for (const MainDishes& own : dishes) first = std::min(first, *std::min_element(own.begin(), own.end()));
  return first;
}

int PanPlateRoles::LastDish() const {
  int last = dishes[0][0];
  for (const MainDishes& own : dishes) last = std::max(last, *std::max_element(own.begin(), own.end()));
  return last;
}

void PanPlateRoles::DishesFrom(int first) {
  for (int k = 0; k < 3; ++k) {
    for (int i = 0; i < 8; ++i) dishes[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] = first + 8 * k + i;
  }
}

int PanPlateRoles::RoleOf(int ingredientId) const {
  for (int k = 0; k < 3; ++k) {
    if (mains[static_cast<std::size_t>(k)].ingredientId == ingredientId) return k;
    if (sides[static_cast<std::size_t>(k)].ingredientId == ingredientId) return 3 + k;
  }
  return -1;
}

int PanPlateRoles::RowOf(int ingredientId) const {
  const int role = RoleOf(ingredientId);
  if (role < 0) return -1;
  return role < 3 ? mains[static_cast<std::size_t>(role)].ingredientRow
                  : sides[static_cast<std::size_t>(role - 3)].ingredientRow;
}

PanPlateRules::PanPlateRules(int city, const PanPlateRoles& roles) : city_(city), roles_(roles) {
  // One recipe per id from the first dish to the last; an id between them
  // that is no dish (a street's drink, say) lies on no plate.
  const int first = roles.FirstDish();
  const int span = roles.LastDish() - first + 1;
  recipes_.assign(static_cast<std::size_t>(span), {-1});
  for (int main = 0; main < 3; ++main) {
    for (int mask = 0; mask < 8; ++mask) {
      std::vector<int> ids{roles.mains[static_cast<std::size_t>(main)].ingredientId};
      for (int k = 0; k < 3; ++k) {
        if (mask & (1 << k)) ids.push_back(roles.sides[static_cast<std::size_t>(k)].ingredientId);
      }
      std::sort(ids.begin(), ids.end());
      const int dish = roles.DishOf(main, mask & 1, mask & 2, mask & 4) - first;
      recipes_[static_cast<std::size_t>(dish)] = std::move(ids);
    }
  }
  // The drink, the appetizer and the dessert are never plated; -1 lies on no plate.
  for (int i = 0; i < 3; ++i) recipes_.push_back({-1});
}

bool PanPlateRules::Place(ProductManager& dish, int id) const {
  const int role = roles_.RoleOf(id);
  if (role < 0 || !dish.canPutIngredients || dish.Holds(id)) return false;
  // Whatever reaches a laid plate lands with its sound, a second main too,
  // though the plate keeps only one.
  ProductManager::Sound(roles_.onPlateSound);
  if (role < 3) {
    const bool hasMain = std::any_of(dish.ingredientIDs.begin(), dish.ingredientIDs.end(),
                                     [&](int held) { return roles_.RoleOf(held) >= 0 && roles_.RoleOf(held) < 3; });
    if (hasMain) return false;
  } else {
    // A side's copy is used up by the plate.
    ProductManager::added = true;
    if (roles_.sidesPlated) roles_.sidesPlated->Set(roles_.sidesPlated->Get() + 1);
  }
  dish.Add(id);
  dish.ShowLayer(id);
  return true;
}

int PanPlateRules::BasePrice(const ProductManager&) const {
  if (roles_.dishBasePrice) return *roles_.dishBasePrice;
  const Row row = ApplianceRow(roles_.plateLookRow);
  return street_rows::CapacityAt(city_, row, street_rows::StoredLevel(city_, row));
}

std::optional<int> PanPlateRules::PriceRow(int id) const {
  const int row = roles_.RowOf(id);
  return row < 0 ? std::nullopt : std::optional<int>(row);
}

std::optional<HeldSauce> PanPlateRules::Sauce(const platform::Node& held, const PlateDetails&) const {
  for (const PanPlateMain& main : roles_.mains) {
    if (held.name == main.name) return HeldSauce{false, true};
    if (held.name == main.BurntName()) return HeldSauce{true, true};
  }
  return std::nullopt;
}

}  // namespace kalvette
