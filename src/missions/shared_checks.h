#pragma once
// Missions that depend on how a whole level went (no customer went sad,
// every customer served, the egg pan or the grill never left empty, five
// Alpine levels in a row with everyone served) are checked when the level's
// result is known, not by the driver's passes. Which mission of a street a
// check serves comes from a table per check.

namespace kalvette::SharedChecks {

enum class LevelCheck { kSadCustomer, kServeAll, kEmptyEggPan, kEmptyGrill };

// The check for the street's mission `index`: the level went well when the
// check's level flag stayed down. An index the check's table does not name
// for the street changes nothing but is stored again.
void CheckLevel(LevelCheck check, int city, int index);

// Five different Alpine levels in a row won with every customer served (two
// under the debug switch).
void CheckAlpineLevels(int city, int index);

// The level has ended, before its result screen opens.
void AtLevelEnd(int city);

// What the level result asks of the street being played: the level-wide
// checks of its missions, those that need a star only when it got one.
void AtLevelResult(int city, int levelNumber, int stars);

// The pizza street's exterior rows 7, 10, 11 and 13 at level 2 or more.
int PizzaExteriorItemsAtLevelTwo();

// A purchase left the pizza street's appliance row 3 or exterior item 9 at
// level 2: the street's mission for an upgrade worth 4000 coins.
void CheckPurchaseWorth4000(int index);

}  // namespace kalvette::SharedChecks
