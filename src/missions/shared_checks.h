#pragma once
// Missions that depend on how a whole level went (no customer went sad,
// every customer served, the egg pan or the grill never left empty, a run of
// different levels won with everyone served) are checked when the level's
// result is known, not by the driver's passes. Which mission of a street a
// check serves comes from the street's own rows (Street::LevelChecks).

#include "state/stored.h"

namespace kalvette::SharedChecks {

enum class LevelCheck { kSadCustomer, kServeAll, kEmptyEggPan, kEmptyGrill, kServedAllRun };

// One of a street's level-wide checks: the mission it serves and when it is looked at.
struct Row {
  LevelCheck check;
  int index;               // the mission's index
  bool needsStar = false;  // only after a level won with a star
  // kServedAllRun: where the street keeps its run of levels won with everyone served.
  const Stored<Text>* run = nullptr;
};

// The check for the street's mission `index`: the level went well when the
// check's level flag stayed down. An index the street's rows do not name for
// the check changes nothing but is stored again.
void CheckLevel(LevelCheck check, int city, int index);

// Five different levels in a row won with every customer served (two under
// the debug switch), counted in the street's stored run.
void CheckServedAllRun(int city, int index, const Stored<Text>& run);

// The level has ended, before its result screen opens.
void AtLevelEnd(int city);

// What the level result asks of the street being played: the level-wide
// checks of its missions, those that need a star only when it got one.
void AtLevelResult(int city, int levelNumber, int stars);

}  // namespace kalvette::SharedChecks
