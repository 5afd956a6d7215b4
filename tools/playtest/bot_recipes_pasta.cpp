// The pasta street, as the bot makes it: pasta onto a plate from its tray,
// then the sauce cooked in a pan, then a topping; coffee from the machine,
// garlic bread from the oven, bruschetta from its board and cheesecake from
// its stand go straight to the customer.

#include "kitchens/pasta/pasta_street.h"
#include "playtest/bot_recipes.h"
#include "playtest/street_play.h"

namespace playtest {

const BotRecipes& PastaRecipes() {
  static const BotRecipes recipes{
      .ingredients =
          {
              {0, {.pick = "Ingredient0_#", .tap = true}},
              {4, {.pick = "Ingredient4_#", .tap = true}},
              {1,
               {.pick = "Ingredient1_Cooked#",
                .start = "Ingredient1_Raw#",
                .making = "Ingredient1_Raw#Cooking",
                .makeSeconds = 8}},
              {5,
               {.pick = "Ingredient5_Cooked#_#",
                .start = "Ingredient5_Raw#",
                .making = "Ingredient5_Raw#_#Cooking",
                .makeSeconds = 8}},
              {2, {.pick = "Ingredient2_#"}},
              {3, {.pick = "Ingredient3_#"}},
              {6, {.pick = "Ingredient6_#"}},
          },
      .dishes =
          {
              {0, {0, 1}},
              {1, {0, 1, 2}},
              {2, {0, 1, 3}},
              {3, {0, 1, 2, 3}},
              {5, {4, 5}},
              {6, {4, 5, 6}},
          },
      .ready =
          {
              {4, {.pick = "Main Beverage"}},
              {7, {.pick = "Appetizer*", .avoid = "Raw", .start = "Appetizer_Raw", .makeSeconds = 11}},
              {10, {.pick = "SpecialItem1"}},
              {11, {.pick = "SpecialItem2"}},
          },
      .spoilt = {"Ingredient1_Burn#", "Ingredient5_Burn#*"},
  };
  return recipes;
}

namespace {

const bool added = AddStreetPlay({
    .city = kalvette::PastaStreet::kCity,
    .recipes = PastaRecipes,
    .demo = true,
    // CI: the demo, an early, a middle and a late level, a challenge, and an idle player.
    .ci = {{.levels = {0, 1, 12, 20}, .upgrades = {Upgrades::expected, Upgrades::max}},
           {.mode = "challenge", .levels = {3}, .upgrades = {Upgrades::max}},
           {.levels = {20}, .upgrades = {Upgrades::max}, .idle = true}},
    .campaign = true,
});

}  // namespace

}  // namespace playtest
