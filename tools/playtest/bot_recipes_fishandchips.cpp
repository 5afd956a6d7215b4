// The fish-and-chips street, as the bot makes it: cod dipped in the batter
// and fried in a pan, laid on a plate set out from the stack, with chips from
// the fryer and ketchup, mustard or mushy peas from their pots; crumpets,
// cider and cherry tart straight to the customer.

#include "kitchens/fishandchips/fishandchips_plate_rules.h"
#include "kitchens/fishandchips/fishandchips_rows.h"
#include "playtest/bot_recipes.h"
#include "playtest/bot_recipes_plate_groups.h"
#include "playtest/street_play.h"

namespace playtest {

namespace {

using namespace kalvette::fishandchips;

}  // namespace

const BotRecipes& FishAndChipsRecipes() {
  static const BotRecipes recipes{
      .ingredients =
          {
              // A cod is started twice: a tap on the raw cod dips it in the
              // batter, a tap on the battered cod puts it in a pan. The batter
              // trays stand before the raw tray, so one pattern finds a
              // battered cod first and the raw tray when there is none.
              {kCod, {.pick = "CodCooked", .start = "*Cod*_*", .making = "BeerBatter_CodCooking"}},
              {kChips, {.pick = "HandCutChips_#", .start = "DeepFryer", .makeSeconds = 12}},
              {kKetchup, {.pick = "Ketchup_#"}},
              {kMustard, {.pick = "Mustard_#"}},
              {kMushyBeans, {.pick = "MushyBeans_#"}},
          },
      .dishes = PlateGroupDishes({
          .recipes = &ProductIngredients(),
          .firstProduct = kFirstProduct,
          .madeOn = [](const std::vector<int>&) { return static_cast<int>(Place::servingPlate); },
          .places = {{static_cast<int>(Place::servingPlate), "FishPlate *", "PlateChunk_#"}},
          // The cod first, then the chips, the peas and the sauces.
          .partOrder = {kCod, kChips, kMushyBeans, kKetchup, kMustard},
      }),
      .ready =
          {
              {kCider, {.pick = "Main Beverage"}},
              {kCrumpet, {.pick = "Crumpet_#", .start = "Crumpetpan", .makeSeconds = 12}},
              {kTart, {.pick = "SpecialItem Parent"}},
          },
      .spoilt = {"Cod_Burnt"},
  };
  return recipes;
}

namespace {

const bool added = AddStreetPlay({
    .city = kCity,
    .recipes = FishAndChipsRecipes,
    // CI: its first level, the chips one, the crumpet one, and an idle player.
    .ci = {{.levels = {1, 6, 9}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.levels = {9}, .upgrades = {Upgrades::max}, .idle = true}},
    .campaign = true,
});

}  // namespace

}  // namespace playtest
