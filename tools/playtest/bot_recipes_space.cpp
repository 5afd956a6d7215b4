// The space street, as the bot makes it: a plate laid from the stack, the
// main cooked on the induction range and dragged onto it, then its sides
// from the pods; the neutron zing from its machine, kababs from the grill
// and churros from their stand go straight to the customer.

#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_product_ids.h"
#include "kitchens/space/space_street.h"
#include "playtest/bot_recipes.h"
#include "playtest/street_play.h"

namespace playtest {

namespace {

using Ids = kalvette::SpaceProductIds;
using K = kalvette::SpaceStreetKitchenManager;

// The dishes from the street's own table: each main alone, then with the
// sides its dish id stands for.
std::vector<BotDish> Dishes() {
  const kalvette::PanPlateRoles& roles = K::Roles();
  std::vector<BotDish> dishes;
  for (int main = 0; main < 3; ++main) {
    for (int mask = 0; mask < 8; ++mask) {
      BotDish dish{.item = roles.DishOf(main, mask & 1, mask & 2, mask & 4),
                   .parts = {roles.mains[static_cast<std::size_t>(main)].ingredientId},
                   .setOut = roles.plateStack + "#"};
      for (int k = 0; k < 3; ++k) {
        if (mask & (1 << k)) dish.parts.push_back(roles.sides[static_cast<std::size_t>(k)].ingredientId);
      }
      dishes.push_back(dish);
    }
  }
  return dishes;
}

std::vector<BotIngredient> Ingredients() {
  const kalvette::PanPlateRoles& roles = K::Roles();
  std::vector<BotIngredient> list;
  for (const auto& main : roles.mains) {
    list.push_back(
        {main.ingredientId,
         {.pick = main.name, .start = main.rawTray + "#", .making = main.name + "Cooking", .makeSeconds = 8}});
  }
  for (const auto& side : roles.sides) list.push_back({side.ingredientId, {.pick = side.tray + "#"}});
  return list;
}

}  // namespace

const BotRecipes& SpaceRecipes() {
  static const BotRecipes recipes{
      .ingredients = Ingredients(),
      .dishes = Dishes(),
      .ready =
          {
              {Ids::neutronZing, {.pick = "Main Beverage"}},
              {Ids::spaceKabab, {.pick = "Appetizer*", .avoid = "Raw", .start = "Appetizer_Raw", .makeSeconds = 11}},
              {Ids::tessaractChurros, {.pick = "SpecialItem Parent"}},
          },
      .spoilt = {"StarSteak_Burnt", "GrilledSpaceCrab_Burnt", "AstroBurrito_Burnt"},
  };
  return recipes;
}

namespace {

const bool added = AddStreetPlay({
    .city = kalvette::SpaceStreet::kCity,
    .recipes = SpaceRecipes,
    // CI: the first level, the crab's and a late one; the kabab's first
    // level; and an idle player.
    .ci = {{.levels = {1, 12, 28}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.levels = {6}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.levels = {20}, .upgrades = {Upgrades::max}, .idle = true}},
});

}  // namespace

}  // namespace playtest
