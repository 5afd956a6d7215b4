// The space street, as the bot makes it: a plate laid from the stack, the
// main cooked on the induction range and dragged onto it, then its sides
// from the pods; the neutron zing from its machine, kababs from the grill
// and churros from their stand go straight to the customer.

#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_product_ids.h"
#include "kitchens/space/space_street.h"
#include "playtest/bot_recipes_pan_plate.h"
#include "playtest/street_play.h"

namespace playtest {

const BotRecipes& SpaceRecipes() {
  using Ids = kalvette::SpaceProductIds;
  static const BotRecipes recipes = PanPlateBotRecipes(
      kalvette::SpaceStreetKitchenManager::Roles(), 8,
      {
          {Ids::neutronZing, {.pick = "Main Beverage"}},
          {Ids::spaceKabab, {.pick = "Appetizer*", .avoid = "Raw", .start = "Appetizer_Raw", .makeSeconds = 11}},
          {Ids::tessaractChurros, {.pick = "SpecialItem Parent"}},
      });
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
    .campaign = true,
});

}  // namespace

}  // namespace playtest
