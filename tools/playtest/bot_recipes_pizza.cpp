// The pizza street, as the bot makes it: a base tapped onto a slab, cheese
// and the toppings dragged on, the pizza dragged into a free oven and served
// from it once baked; a burnt one goes in the bin. A full glass of tea goes
// straight to the customer, and so do wings from the fryer (a tap on the raw
// basket fries a batch) and a truffle from its case.

#include "appliances/pizza_oven.h"
#include "kitchens/pizza/pizza_plate_rules.h"
#include "kitchens/pizza/pizza_street.h"
#include "platform/node.h"
#include "playtest/bot_recipes.h"
#include "playtest/street_play.h"

namespace playtest {

const BotRecipes& PizzaRecipes() {
  static const BotRecipes recipes = [] {
    BotRecipes r;
    r.ingredients = {
        {7, {.pick = "Ingredient_PizzaBaseRound_#", .tap = true}},
        {8, {.pick = "Ingredient_PizzaBaseSqaure_#", .tap = true}},
        {9, {.pick = "Ingredient_PizzaBaseTriangle_#", .tap = true}},
        {10, {.pick = "PizzaCheese_#"}},
        {11, {.pick = "Olive_#"}},
        {12, {.pick = "Pepperoni_#"}},
        {13, {.pick = "Jalapeno_#"}},
    };
    const auto& all = kalvette::PizzaPlateRules::ProductIngredients();
    for (std::size_t k = 0; k < all.size(); ++k) {
      if (all[k].front() < 0) continue;
      r.dishes.push_back(
          {.item = kalvette::pizza_ids::kFirstProduct + static_cast<int>(k), .parts = all[k], .cookIn = "Oven_Slot#"});
    }
    r.ready = {
        {23, {.pick = "Main Beverage"}},
        {24, {.pick = "Appetizer*", .avoid = "Raw", .start = "Appetizer_Raw", .makeSeconds = 11}},
        {25, {.pick = "SpecialItem2"}},
    };
    r.spoiltItem = [](const platform::Node& node) {
      platform::Node* home = node.Parent();
      auto* oven = home ? home->GetComponent<kalvette::PizzaOven>() : nullptr;
      return oven && oven->IsBurnt();
    };
    return r;
  }();
  return recipes;
}

namespace {

const bool added = AddStreetPlay({
    .city = kalvette::PizzaStreet::kCity,
    .recipes = PizzaRecipes,
    // CI: an early, a middle and a late level, the first wings order (3) and the
    // truffle's first level (23), and an idle player; and the chef challenge held here.
    .ci = {{.levels = {1, 3, 13, 23, 30}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.levels = {20}, .upgrades = {Upgrades::max}, .idle = true},
           {.mode = "chef-challenge", .upgrades = {Upgrades::expected}}},
    .campaign = true,
});

}  // namespace

}  // namespace playtest
