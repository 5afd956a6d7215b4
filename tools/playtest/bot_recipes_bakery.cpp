// The bakery, as the bot makes it: a sponge onto a plate from its tray, then
// butter cream, glaze and fruit from their tubs and bowls; hot chocolate
// from its machine and donuts from their stand go straight to the customer.

#include "playtest/bot_recipes.h"

namespace playtest {

const BotRecipes& BakeryRecipes() {
  // Square cakes are products 66 to 97, round ones 98 to 129, each a sponge
  // with butter cream and the toppings of its place in this list.
  static const std::vector<std::vector<int>> kToppings = {
      {},
      {23},
      {24},
      {25},
      {26},
      {27},
      {23, 24},
      {23, 27},
      {23, 25},
      {23, 26},
      {24, 27},
      {24, 25},
      {24, 26},
      {25, 27},
      {26, 27},
      {25, 26},
      {23, 24, 27},
      {23, 24, 25},
      {23, 24, 26},
      {23, 25, 27},
      {23, 26, 27},
      {23, 25, 26},
      {24, 25, 27},
      {24, 26, 27},
      {24, 25, 26},
      {25, 26, 27},
      {23, 24, 26, 27},
      {23, 24, 25, 27},
      {23, 24, 25, 26},
      {23, 25, 26, 27},
      {24, 25, 26, 27},
      {23, 24, 25, 26, 27},
  };
  static const BotRecipes recipes = [] {
    BotRecipes r{
        .ingredients =
            {
                {20, {.pick = "Ingredient_CakeBaseSquare_#", .tap = true}},
                {21, {.pick = "Ingredient_CakeBaseRound_#", .tap = true}},
                {22, {.pick = "ButterCream_#"}},
                {23, {.pick = "Glaze_#"}},
                {24, {.pick = "Raspberry_#"}},
                {25, {.pick = "Orange_#"}},
                {26, {.pick = "Cherry_#"}},
                {27, {.pick = "Gems_#"}},
            },
        .ready =
            {
                {130, {.pick = "Main Beverage"}},
                {132, {.pick = "Donut Parent"}},
            },
    };
    for (int base = 0; base < 2; ++base) {
      for (std::size_t k = 0; k < kToppings.size(); ++k) {
        std::vector<int> parts{20 + base, 22};
        parts.insert(parts.end(), kToppings[k].begin(), kToppings[k].end());
        r.dishes.push_back({66 + base * 32 + static_cast<int>(k), parts});
      }
    }
    return r;
  }();
  return recipes;
}

}  // namespace playtest
