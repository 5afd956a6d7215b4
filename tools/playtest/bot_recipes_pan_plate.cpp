/*
 * Turns a street's role table into the bot's recipes: mains and sides become ingredient sources,
 * and each of three mains is combined with eight sets of sides into 24 dishes.
 */
#include "playtest/bot_recipes_pan_plate.h"

namespace playtest {

namespace {

// The sides on each dish of a main, in the order of its block of eight.
constexpr int kSides[8][3] = {{}, {0}, {1}, {2}, {0, 1}, {0, 2}, {1, 2}, {0, 1, 2}};
// Short rows of kSides are filled up with zeros, and 0 is also a real side, so this count tells
// how many to read: row 3 holds {2, 0, 0} but means side 2 alone.
constexpr int kSideCount[8] = {0, 1, 1, 1, 2, 2, 2, 3};

}  // namespace

BotRecipes PanPlateBotRecipes(const kalvette::PanPlateRoles& roles, float panSeconds, std::vector<BotReady> ready) {
  BotRecipes recipes;
  for (const kalvette::PanPlateMain& main : roles.mains) {
    recipes.ingredients.push_back(
        {main.ingredientId,
         {.pick = main.name, .start = main.rawTray + "#", .making = main.CookingName(), .makeSeconds = panSeconds}});
    recipes.spoilt.push_back(main.BurntName());
  }
  for (const kalvette::PanPlateSide& side : roles.sides) {
    recipes.ingredients.push_back({side.ingredientId, {.pick = side.tray + "#"}});
  }
  for (int m = 0; m < 3; ++m) {
    const auto& own = roles.dishes[static_cast<std::size_t>(m)];
    for (int k = 0; k < 8; ++k) {
      // With m = 1 and k = 5 the parts are main 1, then sides 0 and 2.
      BotDish dish{.item = own[static_cast<std::size_t>(k)],
                   .parts = {roles.mains[static_cast<std::size_t>(m)].ingredientId},
                   .setOut = roles.plateStack + "#"};
      for (int s = 0; s < kSideCount[k]; ++s)
        dish.parts.push_back(roles.sides[static_cast<std::size_t>(kSides[k][s])].ingredientId);
      recipes.dishes.push_back(dish);
    }
  }
  recipes.ready = std::move(ready);
  return recipes;
}

}  // namespace playtest
