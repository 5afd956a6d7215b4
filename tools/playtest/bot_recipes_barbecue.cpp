// The barbecue street, as the bot makes it: a chop grilled and laid on a plate
// set out from the stack, corn, zucchini or bread beside it; sides dragged into
// a tray's hollows; mac and cheese and corn dogs from the oven and the fryer,
// topped on their plates; root beer and the merchandise straight to the customer.

#include "playtest/bot_recipes.h"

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
              {216, {41}, plate, stack},
              {222, {41, 44}, plate, stack},
              {223, {41, 46}, plate, stack},
              {224, {41, 48}, plate, stack},
              {233, {41, 46, 48}, plate, stack},
              {234, {41, 44, 48}, plate, stack},
              {217, {42}, tray},
              {218, {43}, tray},
              {225, {42, 43}, tray},
              {226, {42, 49}, tray},
              {227, {42, 48}, tray},
              {228, {43, 49}, tray},
              {229, {43, 48}, tray},
              {230, {49, 48}, tray},
              {235, {42, 43, 49}, tray},
              {236, {42, 43, 48}, tray},
              {237, {42, 49, 48}, tray},
              {238, {43, 49, 48}, tray},
              {239, {42, 43, 49, 48}, tray},
              {221, {47}, oven},
              {232, {47, 45}, oven},
              {219, {50}, fryer},
              {231, {50, 46}, fryer},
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

}  // namespace playtest
