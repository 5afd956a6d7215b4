#pragma once
// When the guide's talks open: the first customer to turn disappointed, every
// result below three stars, the first upgrade that brings experience.

namespace kalvette::lessons {

// A customer's patience bar stands at barHeight (1 full) and has just turned disappointed.
void FirstDisappointedCustomer(float barHeight, bool leaving);
// The result screen shows a level that earned these coins.
void ResultBelowThreeStars(int coins);
// An upgrade was bought and its experience paid.
void UpgradeGaveExperience();
// Whether a talk's page is on screen.
bool TalkOpen();

}  // namespace kalvette::lessons
