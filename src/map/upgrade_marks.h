#pragma once
// The marks of a street's kitchen and truck buttons, on the statistics screen
// and the level map: whether the upgrade screen behind a button has a level
// left to buy, and whether the wallet covers one now.

namespace kalvette::upgrade_marks {

bool KitchenLeft(int city);
bool KitchenAffordable(int city);
bool ExteriorLeft(int city);
bool ExteriorAffordable(int city);

// The statistics screen's buttons and marks as the first street's upgrade
// lesson wants them: before that lesson the first street shows its upgrade
// buttons only once its third level is open and the coins cover the lesson's
// item; the truck's mark waits for the lesson and the street's third level,
// the kitchen's for either.
bool StatButtonsShown(int city);
bool StatKitchenMark(int city);
bool StatExteriorMark(int city);

}  // namespace kalvette::upgrade_marks
