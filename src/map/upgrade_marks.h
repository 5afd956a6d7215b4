#pragma once
// The marks of a street's kitchen and truck buttons, on the statistics screen
// and the level map: whether the upgrade screen behind a button has a level
// left to buy, and whether the wallet covers one now.

namespace kalvette::upgrade_marks {

bool KitchenLeft(int city);
bool KitchenAffordable(int city);
bool ExteriorLeft(int city);
bool ExteriorAffordable(int city);

}  // namespace kalvette::upgrade_marks
