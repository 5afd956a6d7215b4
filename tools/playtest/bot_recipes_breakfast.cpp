// The breakfast diner, as the bot makes it: a plate laid from the stack, the
// egg, bacon or sausage fried in its pan and dragged onto it, then its sides
// from their trays; juice from the press, pancakes from the griddle and
// danish pastries from their stand go straight to the customer.

#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_product_ids.h"
#include "kitchens/breakfast/breakfast_street.h"
#include "playtest/bot_recipes.h"
#include "playtest/street_play.h"

namespace playtest {

namespace {

using kalvette::BreakfastKitchenManager;
using kalvette::BreakfastProductIds;

std::vector<BotDish> Dishes() {
  const kalvette::PanPlateRoles& roles = BreakfastKitchenManager::Roles();
  const int tomatoes = roles.sides[0].ingredientId, toast = roles.sides[1].ingredientId,
            beans = roles.sides[2].ingredientId;
  // In the order of each main's eight dishes.
  const std::vector<std::vector<int>> sides = {
      {}, {tomatoes}, {toast}, {beans}, {tomatoes, toast}, {tomatoes, beans}, {toast, beans}, {tomatoes, toast, beans}};
  std::vector<BotDish> dishes;
  for (int main = 0; main < 3; ++main) {
    for (std::size_t k = 0; k < sides.size(); ++k) {
      BotDish dish{.item = BreakfastProductIds::dishes[static_cast<std::size_t>(main)][k],
                   .parts = {roles.mains[static_cast<std::size_t>(main)].ingredientId},
                   .setOut = "PlateChunk_#"};
      dish.parts.insert(dish.parts.end(), sides[k].begin(), sides[k].end());
      dishes.push_back(dish);
    }
  }
  return dishes;
}

}  // namespace

const BotRecipes& BreakfastRecipes() {
  static const BotRecipes recipes{
      .ingredients =
          {
              {51, {.pick = "Eggs", .start = "Ingredient_Egg_Raw_#", .making = "EggsCooking", .makeSeconds = 8}},
              {54, {.pick = "Bacon", .start = "Ingredient_Bacon_Raw_#", .making = "BaconCooking", .makeSeconds = 8}},
              {55,
               {.pick = "Sausage", .start = "Ingredient_Sausage_Raw_#", .making = "SausageCooking", .makeSeconds = 8}},
              {52, {.pick = "Tomatoes_#"}},
              {53, {.pick = "Toast_#"}},
              {56, {.pick = "Beans_#"}},
          },
      .dishes = Dishes(),
      .ready =
          {
              {BreakfastProductIds::orangeJuice, {.pick = "Main Beverage"}},
              {BreakfastProductIds::pancake,
               {.pick = "Appetizer*", .avoid = "Raw", .start = "Appetizer_Raw", .makeSeconds = 11}},
              {BreakfastProductIds::danishPastry, {.pick = "SpecialItem Parent"}},
          },
      .spoilt = {"Egg_Burnt", "Bacon_Burnt", "Sausage_Burnt"},
  };
  return recipes;
}

namespace {

const bool added = AddStreetPlay({
    .city = kalvette::BreakfastStreet::kCity,
    .recipes = BreakfastRecipes,
    // CI: a first level, the pancakes' and the bacon's first levels and a
    // late one; and an idle player.
    .ci = {{.levels = {1, 6, 16, 38}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.levels = {20}, .upgrades = {Upgrades::max}, .idle = true}},
});

}  // namespace

}  // namespace playtest
