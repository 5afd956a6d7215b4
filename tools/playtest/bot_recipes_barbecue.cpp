// The barbecue street, as the bot makes it: a chop grilled and laid on a plate
// set out from the stack, corn, zucchini or bread beside it; sides dragged into
// a tray's hollows; mac and cheese and corn dogs from the oven and the fryer,
// topped on their plates; root beer and the merchandise straight to the customer.

#include "kitchens/barbecue/bbq_rows.h"
#include "playtest/bot_recipes.h"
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
      .dishes =
          {
              {.item = 216, .parts = {41}, .plate = plate, .setOut = stack},
              {.item = 222, .parts = {41, 44}, .plate = plate, .setOut = stack},
              {.item = 223, .parts = {41, 46}, .plate = plate, .setOut = stack},
              {.item = 224, .parts = {41, 48}, .plate = plate, .setOut = stack},
              {.item = 233, .parts = {41, 46, 48}, .plate = plate, .setOut = stack},
              {.item = 234, .parts = {41, 44, 48}, .plate = plate, .setOut = stack},
              {.item = 217, .parts = {42}, .plate = tray},
              {.item = 218, .parts = {43}, .plate = tray},
              {.item = 225, .parts = {42, 43}, .plate = tray},
              {.item = 226, .parts = {42, 49}, .plate = tray},
              {.item = 227, .parts = {42, 48}, .plate = tray},
              {.item = 228, .parts = {43, 49}, .plate = tray},
              {.item = 229, .parts = {43, 48}, .plate = tray},
              {.item = 230, .parts = {49, 48}, .plate = tray},
              {.item = 235, .parts = {42, 43, 49}, .plate = tray},
              {.item = 236, .parts = {42, 43, 48}, .plate = tray},
              {.item = 237, .parts = {42, 49, 48}, .plate = tray},
              {.item = 238, .parts = {43, 49, 48}, .plate = tray},
              {.item = 239, .parts = {42, 43, 49, 48}, .plate = tray},
              {.item = 221, .parts = {47}, .plate = oven},
              {.item = 232, .parts = {47, 45}, .plate = oven},
              {.item = 219, .parts = {50}, .plate = fryer},
              {.item = 231, .parts = {50, 46}, .plate = fryer},
          },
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
});

}  // namespace

}  // namespace playtest
