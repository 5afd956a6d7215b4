#pragma once
// Turns level plans into the level files the game reads. The same plans
// always give the same bytes: every random choice comes from a generator
// seeded by the street, the file and the level.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "plan.h"

namespace levels {

// The set of level files the game ships, by file name. `gentle` makes the
// second city set, with more patience and lower targets, which the
// live-operations service may give some players instead.
using LevelFile = nlohmann::ordered_json;

LevelFile CityLevels(const std::vector<StreetPlan>& streets, bool gentle);
LevelFile ChallengeLevels(const std::vector<StreetPlan>& streets, const EventsPlan& events);
LevelFile SeasonalLevels(const std::vector<StreetPlan>& streets, const EventsPlan& events);
LevelFile ChefLevels(const std::vector<StreetPlan>& streets, const EventsPlan& events);
LevelFile RecipeBookLevels(const std::vector<StreetPlan>& streets, const EventsPlan& events);

// Refuses plans that do not fit together: a lesson that orders an item not
// yet open, or a customer the level does not have, a street given twice.
void CheckPlans(const std::vector<StreetPlan>& streets, const EventsPlan& events);

// One level member per line, so a change shows as a small difference.
std::string WriteLevelFile(const LevelFile& file);

}  // namespace levels
