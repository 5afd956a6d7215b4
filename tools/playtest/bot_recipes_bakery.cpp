// The bakery, as the bot makes it: a sponge tapped onto a plate, butter
// cream, glaze and fruit dragged on, the cake dragged into a free oven and
// served from it once baked; a burnt one goes in the bin. Hot chocolate and
// donuts go straight to the customer.

#include "appliances/pizza_oven.h"
#include "kitchens/bakery/bakery_plate_rules.h"
#include "kitchens/bakery/bakery_street.h"
#include "platform/node.h"
#include "playtest/bot_recipes.h"
#include "playtest/street_play.h"

namespace playtest {

const BotRecipes& BakeryRecipes() {
  static const BotRecipes recipes = [] {
    BotRecipes r;
    r.ingredients = {
        {20, {.pick = "Ingredient_CakeBaseSquare_#", .tap = true}},
        {21, {.pick = "Ingredient_CakeBaseRound_#", .tap = true}},
        {22, {.pick = "ButterCream_#"}},
        {23, {.pick = "Glaze_#"}},
        {24, {.pick = "Raspberry_#"}},
        {25, {.pick = "Orange_#"}},
        {26, {.pick = "Cherry_#"}},
        {27, {.pick = "Gems_#"}},
    };
    // The sorted ids of a cake put its sponge first and the butter cream next.
    const auto& all = kalvette::BakeryPlateRules::CakeRecipes();
    for (std::size_t k = 0; k < all.size(); ++k) {
      if (all[k].front() < 0) continue;
      r.dishes.push_back({.item = kalvette::kFirstCake + static_cast<int>(k), .parts = all[k], .cookIn = "Oven#"});
    }
    r.ready = {
        {kalvette::kHotChocolate, {.pick = "Main Beverage"}},
        {kalvette::kWaffle, {.pick = "Appetizer*", .avoid = "Raw", .start = "Appetizer_Raw", .makeSeconds = 11}},
        {kalvette::kDonut, {.pick = "Donut Parent"}},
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
    .city = kalvette::BakeryStreet::kCity,
    .recipes = BakeryRecipes,
    // CI: early, middle and late levels, and an idle player.
    .ci = {{.levels = {1, 15, 30}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.levels = {20}, .upgrades = {Upgrades::max}, .idle = true}},
    // The city map opens the bakery at a player level the streets before it never reach.
    .campaign = false,
});

}  // namespace

}  // namespace playtest
