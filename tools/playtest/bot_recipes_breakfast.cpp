// The breakfast diner, as the bot makes it: a plate laid from the stack, the
// egg, bacon or sausage fried in its pan and dragged onto it, then its sides
// from their trays; juice from the press, pancakes from the griddle and
// danish pastries from their stand go straight to the customer.

#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_product_ids.h"
#include "kitchens/breakfast/breakfast_street.h"
#include "playtest/bot_recipes_pan_plate.h"
#include "playtest/street_play.h"

namespace playtest {

using kalvette::BreakfastProductIds;

const BotRecipes& BreakfastRecipes() {
  static const BotRecipes recipes =
      PanPlateBotRecipes(kalvette::BreakfastKitchenManager::Roles(), 8,
                         {
                             {BreakfastProductIds::orangeJuice, {.pick = "Main Beverage"}},
                             {BreakfastProductIds::pancake,
                              {.pick = "Appetizer*", .avoid = "Raw", .start = "Appetizer_Raw", .makeSeconds = 11}},
                             {BreakfastProductIds::danishPastry, {.pick = "SpecialItem Parent"}},
                         });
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
    .campaign = true,
});

}  // namespace

}  // namespace playtest
