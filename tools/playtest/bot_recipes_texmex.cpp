// The Tex-Mex street, as the bot makes it: a plate laid from the stack, the
// main cooked on the griddle and dragged onto it, then its sides from the
// tubs; smoothies from the blender, corn from its pot and churros from their
// tray go straight to the customer.

#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_street.h"
#include "playtest/bot_recipes_pan_plate.h"
#include "playtest/street_play.h"

namespace playtest {

const BotRecipes& TexMexRecipes() {
  static const BotRecipes recipes =
      PanPlateBotRecipes(kalvette::MaxiconKitchenManager::Roles(), 8,
                         {
                             {63, {.pick = "Main Beverage"}},
                             {64, {.pick = "Appetizer*", .avoid = "Raw", .start = "Appetizer_Raw", .makeSeconds = 11}},
                             {65, {.pick = "SpecialItem Parent"}},
                         });
  return recipes;
}

namespace {

const bool added = AddStreetPlay({
    .city = kalvette::TexMexStreet::kCity,
    .recipes = TexMexRecipes,
    // CI: a first level, the chicken steak's and a late one; the corn's first
    // level; and an idle player.
    .ci = {{.levels = {1, 9, 33}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.levels = {6}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.levels = {20}, .upgrades = {Upgrades::max}, .idle = true}},
    .campaign = true,
});

}  // namespace

}  // namespace playtest
