/*
 * Gives the shared plate logic its data for this street: which parts a plate takes, which product
 * a set of parts makes and what an empty plate costs. The side lists plus the cod become the
 * recipe table, which goes with the place rules into one shared rules object. The tables are built
 * on first use and kept, while the plate price is worked out afresh at each call.
 */
#include "kitchens/fishandchips/fishandchips_plate_rules.h"

#include <algorithm>

#include "kitchen/kitchen.h"
#include "kitchens/fishandchips/fishandchips_rows.h"
#include "shell/sound_state.h"

namespace kalvette::fishandchips {

namespace {

constexpr int Kind(Place p) { return static_cast<int>(p); }

// The sides of the sixteen cod plates, in product order.
const std::vector<std::vector<int>>& Sides() {
  // Position decides the product: entry 0 is 531 and {kChips}, entry 2, is 533, so moving a row
  // changes which dish its parts make.
  static const std::vector<std::vector<int>> sides = {
      {},
      {kKetchup},
      {kChips},
      {kMustard},
      {kMushyBeans},
      {kKetchup, kChips},
      {kKetchup, kMustard},
      {kKetchup, kMushyBeans},
      {kChips, kMustard},
      {kChips, kMushyBeans},
      {kMustard, kMushyBeans},
      {kKetchup, kChips, kMustard},
      {kKetchup, kChips, kMushyBeans},
      {kKetchup, kMustard, kMushyBeans},
      {kChips, kMustard, kMushyBeans},
      {kKetchup, kChips, kMustard, kMushyBeans},
  };
  return sides;
}

// The plate's own price comes from the stack it was taken from.
class FishPlateRules : public GroupPlateRules {
 public:
  using GroupPlateRules::GroupPlateRules;
  int BasePrice(const ProductManager&) const override { return EmptyPlatePrice(); }
};

}  // namespace

const std::vector<std::vector<int>>& ProductIngredients() {
  static const std::vector<std::vector<int>> table = [] {
    std::vector<std::vector<int>> t;
    for (std::vector<int> dish : Sides()) {
      dish.push_back(kCod);
      // The cod's id lies between ketchup and chips, so ketchup with chips goes from 85, 87, 86 to
      // 85, 86, 87.
      std::ranges::sort(dish);
      t.push_back(std::move(dish));
    }
    // These bring the sixteen cod plates to 19 entries, as many as kProductCount.
    for (int i = 0; i < 3; ++i) t.push_back({-1});  // the crumpet, the cider and the tart
    return t;
  }();
  return table;
}

const GroupRules& PlaceRules() {
  static const std::vector<GroupRule> rules = {
      {.kind = Kind(Place::servingPlate),
       // A plate takes nothing until it is set out; then each part once.
       .takes = [](const std::vector<int>&, bool setOut,
                   int id) { return setOut && id >= kKetchup && id <= kMushyBeans; },
       .sounds = {{kCod, SoundState::SFX_MEX_COSTER}},
       .sound = SoundState::SFX_POUR_SAUCE},
  };
  static const GroupRules places{.groups = kPlaces, .rules = rules, .city = kCity};
  return places;
}

std::shared_ptr<const GroupPlateRules> PlateRules() {
  // The recipes are pointed at, not copied; their table is completed while this initialiser runs,
  // so it outlives the rules.
  static const auto rules = std::make_shared<const FishPlateRules>(GroupPlateTable{
      .places = PlaceRules(),
      .recipes = &ProductIngredients(),
      .firstProduct = kFirstProduct,
      .productCount = kProductCount,
      .firstIngredient = kKetchup,
      .lastIngredient = kMushyBeans,
  });
  return rules;
}

int EmptyPlatePrice() {
  const Row stack = ApplianceRow(FishAndChipsRows::kPlateStack);
  const Kitchen* kitchen = Kitchen::Current();
  // With no current kitchen to ask, the price falls back to the stored level of the stack.
  const int level = kitchen ? kitchen->EffectiveLevel(stack) : street_rows::StoredLevel(kCity, stack);
  return street_rows::CapacityAt(kCity, stack, level);
}

}  // namespace kalvette::fishandchips
