// The noodle house, as the bot makes it: a plate laid from the stack, the
// tofu, fish or steak stir-fried in its wok and dragged onto it, then its
// sides from their tubs; green tea from the pots, dumplings from the steamer
// and pudding from its stand go straight to the customer.

#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_product_ids.h"
#include "kitchens/asian/asian_street.h"
#include "playtest/bot_recipes_pan_plate.h"
#include "playtest/street_play.h"

namespace playtest {

using kalvette::AsianProductIds;

const BotRecipes& AsianRecipes() {
  static const BotRecipes recipes =
      PanPlateBotRecipes(kalvette::AsianKitchenManager::Roles(), 8,
                         {
                             {AsianProductIds::greenTea, {.pick = "Main Beverage"}},
                             {AsianProductIds::dumpling,
                              {.pick = "Appetizer*", .avoid = "Raw", .start = "Appetizer_Raw", .makeSeconds = 11}},
                             {AsianProductIds::pudding, {.pick = "SpecialItem Parent"}},
                         });
  return recipes;
}

namespace {

const bool added = AddStreetPlay({
    .city = kalvette::AsianStreet::kCity,
    .recipes = AsianRecipes,
    // CI: a first level, the dumplings' and the fish's first levels and a
    // late one with the steak and the soy gravy; and an idle player.
    .ci = {{.levels = {1, 5, 8, 30}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.levels = {20}, .upgrades = {Upgrades::max}, .idle = true}},
    .campaign = true,
});

}  // namespace

}  // namespace playtest
