/*
 * Turns a plate id into its group, and the group's kind into a rule, to answer what a place takes,
 * what it costs at the start and which sounds it makes. GroupRules only looks things up and plays
 * the offer sound; GroupPlateRules::Place is the step that changes a dish. An id in no group, or a
 * kind without a rule, takes nothing, costs 0 and stays silent.
 */
#include "kitchen/group_plate_rules.h"

#include <algorithm>

#include "kitchen/kitchen_levels.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_manager.h"

namespace kalvette {

namespace {

// A dish that sits on no plate is looked up under id -1.
int PlateIdOf(const ProductManager& dish) {
  const PlateDetails* plate = dish.Plate();
  return plate ? plate->ID : -1;
}

}  // namespace

const GroupRule* GroupRules::RuleFor(int plateId) const {
  const PlateGroup* group = GroupOf(groups, plateId);
  if (!group) return nullptr;
  // The first rule of the group's kind wins, so a second one of the same kind would never be
  // reached.
  for (const GroupRule& rule : rules) {
    if (rule.kind == group->kind) return &rule;
  }
  return nullptr;
}

bool GroupRules::Takes(int plateId, const std::vector<int>& holds, bool setOut, int ingredient) const {
  const GroupRule* rule = RuleFor(plateId);
  // An ingredient already on the place is refused before the rule is asked, so a rule's own test
  // need not look for duplicates.
  if (!rule || !rule->takes || std::ranges::find(holds, ingredient) != holds.end()) return false;
  return rule->takes(holds, setOut, ingredient);
}

int GroupRules::BasePrice(int plateId) const {
  const GroupRule* rule = RuleFor(plateId);
  if (!rule) return 0;
  int price = 0;
  for (const BaseTerm& term : rule->base) {
    // A term may read one row's table at another row's level: row 2 with levelRow 4 takes row 2's
    // entry at the stored level of row 4. Without levelRow the row's own level is used.
    const int level = street_rows::StoredLevel(city, ApplianceRow(term.levelRow.value_or(term.row)));
    price += term.entry == BaseTerm::Entry::capacity ? street_rows::CapacityAt(city, ApplianceRow(term.row), level)
                                                     : street_rows::PreparationAt(city, ApplianceRow(term.row), level);
  }
  return price;
}

std::optional<SoundState> GroupRules::TakeSound(int plateId, int ingredient) const {
  const GroupRule* rule = RuleFor(plateId);
  if (!rule) return std::nullopt;
  // A sound listed for the ingredient goes before the rule's general one, which may itself be
  // unset.
  for (const IdSound& s : rule->sounds) {
    if (s.ingredient == ingredient) return s.sound;
  }
  return rule->sound;
}

void GroupRules::Offer(int plateId, const std::vector<int>& holds, int ingredient) const {
  const GroupRule* rule = RuleFor(plateId);
  if (!rule || !rule->offerSound || ingredient < 0 || std::ranges::find(holds, ingredient) != holds.end() ||
      std::ranges::find(rule->quietOffers, ingredient) != rule->quietOffers.end())
    return;
  ProductManager::Sound(*rule->offerSound);
}

bool GroupPlateRules::Place(ProductManager& dish, int id) const {
  // The add is decided here and nowhere else, so a refused offer never reads
  // as taken from an earlier drop.
  ProductManager::added = false;
  // The offer comes before the test, so its sound can play for an ingredient the place then
  // refuses.
  table_.places.Offer(PlateIdOf(dish), dish.ingredientIDs, id);
  if (!table_.places.Takes(PlateIdOf(dish), dish.ingredientIDs, dish.canPutIngredients, id)) return false;
  dish.Add(id);
  dish.ShowLayer(id);
  ProductManager::added = true;
  return true;
}

int GroupPlateRules::BasePrice(const ProductManager& dish) const { return table_.places.BasePrice(PlateIdOf(dish)); }

std::optional<int> GroupPlateRules::PriceRow(int id) const {
  // With ids 100 to 105, id 103 gives row 3, while 99 and 106 give no row and so add no price.
  if (id < table_.firstIngredient || id > table_.lastIngredient) return std::nullopt;
  return id - table_.firstIngredient;
}

}  // namespace kalvette
