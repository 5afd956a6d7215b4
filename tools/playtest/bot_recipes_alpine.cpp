// The Alpine street, as the bot makes it: a plate set out from the stack, a
// pretzel bun and then a bratwurst from its pan, or a cheese-topped rosti from its own pan,
// the sauces and sauerkraut on top; potato skins from the oven, sauced on
// their plates; the schorle, the fondue and the cake straight to the customer.

#include "kitchens/alpine/alpine_plate_rules.h"
#include "kitchens/alpine/alpine_rows.h"
#include "playtest/bot_recipes.h"
#include "playtest/bot_recipes_plate_groups.h"
#include "playtest/street_play.h"

namespace playtest {

const BotRecipes& AlpineRecipes() {
  namespace alp = kalvette::alpine;
  const std::string plate = "Plate *", stack = "PlateChunk";
  const std::string oven = "Potato Oven Slot *";
  static const BotRecipes recipes{
      .ingredients =
          {
              // A unit's switch makes a raw bratwurst, which a tap sends into a pan.
              {90,
               {.pick = "Sausage_Cooked", .start = "Switch_*", .making = "Sausage_Cooking", .feed = "SausageRaw_#"}},
              {91, {.pick = "PretzelBun_#"}},
              {92, {.start = "Potato Oven", .makeSeconds = 10}},
              {93, {.pick = "Ketchup_#"}},
              {94, {.pick = "Mustard_#"}},
              {95, {.pick = "Sauerkraut_#"}},
              // The rosti takes its cheese in the pan before it is plated.
              {96,
               {.pick = "Rosti_Ready",
                .start = "RostiTray_#",
                .making = "Rosti_Cook*",
                .topping = "Emmental cheese_#",
                .toppingOn = "Rosti_Cooked",
                .toppingShows = "Melting Cheese"}},
              {98, {.pick = "Curry sauce_#"}},
          },
      .dishes = PlateGroupDishes({
          .recipes = &alp::ProductIngredients(),
          .firstProduct = alp::kFirstProduct,
          .madeOn = [](const std::vector<int>& parts) { return static_cast<int>(alp::MadeOn(parts.front())); },
          .places = {{static_cast<int>(alp::Place::plate), plate, stack},
                     {static_cast<int>(alp::Place::potatoPlate), oven, ""}},
          // The bun before its bratwurst; the rosti and the skins first; sauces on top.
          .partOrder = {92, 96, 91, 90, 95, 93, 94, 98},
      }),
      .ready =
          {
              {alp::kSho, {.pick = "Schorle_#"}},
              {alp::kFon, {.pick = "Chocolate fondue_#"}},
              {alp::kBlackForest, {.pick = "SpecialItem Parent"}},
          },
      .spoilt = {"Sausage_Burnt", "Rosti_Burnt"},
  };
  return recipes;
}

namespace {

const bool added = AddStreetPlay({
    .city = kalvette::alpine::kCity,
    .recipes = AlpineRecipes,
    // CI: its first level, the first rosti, a late one, and an idle player.
    .ci = {{.levels = {1, 12, 30}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.levels = {30}, .upgrades = {Upgrades::max}, .idle = true}},
    .campaign = true,
});

}  // namespace

}  // namespace playtest
