// The Tex-Mex street, as the bot makes it: a plate laid from the stack, the
// main cooked on the griddle and dragged onto it, then its sides from the
// tubs; smoothies from the blender, corn from its pot and churros from their
// tray go straight to the customer.

#include "kitchens/texmex/texmex_street.h"
#include "playtest/bot_recipes.h"
#include "playtest/street_play.h"

namespace playtest {

namespace {

std::vector<BotDish> Dishes() {
  // Eight dishes per main: alone, then with sour cream (17), salad (18) and rice (19).
  const std::vector<std::vector<int>> sides = {{}, {17}, {18}, {19}, {17, 18}, {17, 19}, {18, 19}, {17, 18, 19}};
  std::vector<BotDish> dishes;
  for (int main = 0; main < 3; ++main) {
    for (std::size_t k = 0; k < sides.size(); ++k) {
      BotDish dish{.item = 39 + 8 * main + static_cast<int>(k), .parts = {14 + main}, .setOut = "PlateChunk_#"};
      dish.parts.insert(dish.parts.end(), sides[k].begin(), sides[k].end());
      dishes.push_back(dish);
    }
  }
  return dishes;
}

}  // namespace

const BotRecipes& TexMexRecipes() {
  static const BotRecipes recipes{
      .ingredients =
          {
              {14,
               {.pick = "Quesadilla",
                .start = "Ingredient_Quesadilla_Raw_#",
                .making = "QuesadillaCooking",
                .makeSeconds = 8}},
              {15,
               {.pick = "ChickenSteak",
                .start = "Ingredient_ChickenSteak_Raw_#",
                .making = "ChickenSteakCooking",
                .makeSeconds = 8}},
              {16,
               {.pick = "Chimichanga",
                .start = "Ingredient_Chimichanga_Raw_#",
                .making = "ChimichangaCooking",
                .makeSeconds = 8}},
              {17, {.pick = "SourCream_#"}},
              {18, {.pick = "Salad_#"}},
              {19, {.pick = "Rice_#"}},
          },
      .dishes = Dishes(),
      .ready =
          {
              {63, {.pick = "Main Beverage"}},
              {64, {.pick = "Appetizer*", .avoid = "Raw", .start = "Appetizer_Raw", .makeSeconds = 11}},
              {65, {.pick = "SpecialItem Parent"}},
          },
      .spoilt = {"Quesadilla_Burnt", "ChickenSteak_Burnt", "Chimichanga_Burnt"},
  };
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
});

}  // namespace

}  // namespace playtest
