// The barbecue street, as the bot makes it: a chop grilled and laid on a plate
// set out from the stack, corn, zucchini or bread beside it; sides dragged into
// a tray's hollows; mac and cheese and corn dogs from the oven and the fryer,
// topped on their plates; root beer and the merchandise straight to the customer.

#include "kitchens/barbecue/bbq_plate_rules.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "playtest/bot_recipes.h"
#include "playtest/bot_recipes_plate_groups.h"
#include "playtest/street_play.h"

namespace playtest {

const BotRecipes& BarbecueRecipes() {
  const std::string plate = "Chop plate *", tray = "Side Tray *";
  const std::string stack = "PorkChopsPlatesChunk";
  const std::string oven = "Mac n cheese oven Slot *", fryer = "Corn Dog Fryer Slot *";
  static const BotRecipes recipes{
      .ingredients =
          {
              {41, {.pick = "PorkChops_Cooked", .start = "PorkChopsRaw_#", .making = "PorkChops_Cooking"}},
              {42, {.pick = "MashedPotato_#"}},
              {43, {.pick = "HushPuppies_#"}},
              {44, {.pick = "GrilledCorn_#"}},
              {45, {.pick = "Main Beverage"}},
              {46, {.pick = "GrilledZucchini_#"}},
              {47, {.start = "Mac n cheese oven", .makeSeconds = 11}},
              {48, {.pick = "Bread_#"}},
              {49, {.pick = "BakedBeans_#"}},
              {50, {.start = "Corn Dog Fryer", .makeSeconds = 12}},
          },
      .dishes = PlateGroupDishes({
          .recipes = &kalvette::bbq::ProductIngredients(),
          .firstProduct = kalvette::bbq::kFirstProduct,
          .madeOn =
              [](const std::vector<int>& parts) {
                return static_cast<int>(kalvette::bbq::MadeOn(parts.front(), parts.back()));
              },
          .places = {{static_cast<int>(kalvette::bbq::Place::mainPlate), plate, stack},
                     {static_cast<int>(kalvette::bbq::Place::sideTray), tray, ""},
                     {static_cast<int>(kalvette::bbq::Place::macPlate), oven, ""},
                     {static_cast<int>(kalvette::bbq::Place::cornDogPlate), fryer, ""}},
          // The chop, the mac and cheese and the corn dog first; bread goes on last.
          .partOrder = {41, 47, 50, 42, 43, 44, 45, 46, 49, 48},
      }),
      .ready =
          {
              {220, {.pick = "Main Beverage"}},
              {241, {.pick = "Lollipop_#"}},
              {242, {.pick = "Mug_#"}},
              {243, {.pick = "CottonCandy_#"}},
              {244, {.pick = "Cap_#"}},
              {240, {.pick = "SpecialItem Parent"}},
          },
      .spoilt = {"PorkChops_Burnt"},
  };
  return recipes;
}

namespace {

const bool added = AddStreetPlay({
    .city = kalvette::bbq::kCity,
    .recipes = BarbecueRecipes,
    // CI: its first level, the mac and cheese one, a late one, and an idle player.
    .ci = {{.levels = {1, 11, 27}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.levels = {27}, .upgrades = {Upgrades::max}, .idle = true}},
    .campaign = true,
});

}  // namespace

}  // namespace playtest
