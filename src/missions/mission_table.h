#pragma once
// A street's missions as a table: which counter, condition or upgrade level
// each mission looks at and the rule that moves it. The street's descriptor
// gives its table (Street::Missions); the check driver runs the rows of the
// open missions of the street being played. A mission may have several rows,
// run in order in the same pass; a mission without a row is completed
// elsewhere (a timed serve check, the store) or not at all.

#include <functional>
#include <optional>
#include <vector>

#include "missions/goal_rule.h"

namespace kalvette {

struct MissionCase {
  int mission = 0;  // the mission's number, from 1
  GoalRule rule;
  std::function<int()> value;  // the count, or a condition as 1 or 0
  // A target the row sets before its rule, in memory only (the stored state
  // holds no target); none keeps the document's.
  std::function<std::optional<int>()> target;
  // This row's completion alone lets the lesson lead the player to the missions.
  bool withHint = false;
};

struct StreetMissions {
  // Every completion also lets the lesson lead the player to the missions.
  bool withHint = false;
  std::vector<MissionCase> cases;
  // The first mission claimed here ends the first-time lesson of missions (and reports it).
  bool endsFirstLesson = false;
  // A purchase on an upgrade screen that a mission counts: the row or item
  // and the level it was bought to. Empty: no mission counts purchases.
  std::function<void(int applianceRow, int level)> applianceBought;
  std::function<void(int exteriorItem, int level)> exteriorBought;
  // The mission (by index) that coins taken from the store's free section
  // complete; -1: none of the street's missions counts them.
  int freeCoinsMission = -1;
};

}  // namespace kalvette
