/*
 * Turns a street's recipe table into bot dishes, skipping recipes that are not plated or whose
 * kind of place is not listed.
 */
#include "playtest/bot_recipes_plate_groups.h"

#include <algorithm>

namespace playtest {

std::vector<BotDish> PlateGroupDishes(const PlateGroupBotTable& table) {
  // An unlisted id ranks at the list's length, so it sorts last, by id: with partOrder {7}, parts
  // {5, 3, 7} become {7, 3, 5}.
  const auto rank = [&](int id) {
    const auto it = std::ranges::find(table.partOrder, id);
    return std::pair(it - table.partOrder.begin(), id);
  };
  std::vector<BotDish> dishes;
  for (std::size_t i = 0; i < table.recipes->size(); ++i) {
    const std::vector<int>& recipe = (*table.recipes)[i];
    if (recipe.empty() || recipe.front() < 0) continue;
    const int kind = table.madeOn(recipe);
    const auto place = std::ranges::find(table.places, kind, &PlateGroupBotPlace::kind);
    if (place == table.places.end()) continue;
    std::vector<int> parts = recipe;
    std::ranges::sort(parts, [&](int a, int b) { return rank(a) < rank(b); });
    // Skipped recipes still count in i, which keeps each id matched to its table row.
    dishes.push_back({.item = table.firstProduct + static_cast<int>(i),
                      .parts = std::move(parts),
                      .plate = place->plate,
                      .setOut = place->setOut});
  }
  return dishes;
}

}  // namespace playtest
