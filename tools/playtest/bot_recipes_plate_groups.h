#pragma once
// How the bot builds the dishes of a plate-group street, read from the
// street's recipe table: each plated product on the kind of place it is made
// on, its parts added in the street's order, a place set out first where the
// kind needs it. The ingredients' sources and the ready items stay the
// street's own rows.

#include <functional>
#include <string>
#include <vector>

#include "playtest/bot_recipes.h"

namespace playtest {

struct PlateGroupBotPlace {
  int kind = 0;
  std::string plate;   // the places' names, as the bot finds them
  std::string setOut;  // tapped to set a place out; empty: the places stand ready
};

struct PlateGroupBotTable {
  const std::vector<std::vector<int>>* recipes = nullptr;  // from the first product on; -1 for none plated
  int firstProduct = 0;
  // The kind of place a recipe is made on.
  std::function<int(const std::vector<int>& parts)> madeOn;
  std::vector<PlateGroupBotPlace> places;
  // The order parts go on; ids not listed go after the listed ones, by id.
  std::vector<int> partOrder;
};

std::vector<BotDish> PlateGroupDishes(const PlateGroupBotTable& table);

}  // namespace playtest
