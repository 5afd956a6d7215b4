#pragma once
// The ice cream street's lessons: the first cone, lavender with sour patches
// (level 1), and the freezer (level 3). The kitchen tells each thing the
// player did; a call does nothing unless it answers the step shown.

namespace kalvette::icecream_lessons {

// The street's rows of the step table.
void AddSteps();
// Whether the first cone's lesson is still to come on this level.
bool FirstConeLevel();
// The candy-floss maker was touched, and its batch stands in the rack.
void FlossMakerTouched();
void FlossReady();
// A candy-floss cone was taken, and set under a maker.
void ConeTaken();
void ConeSet();
// The first maker was switched on, its scoop is ready, it was switched off.
void MakerOn();
void ScoopReady();
void MakerOff();
// The sour patch was taken, and dropped on the cone.
void SourPatchTaken();
void SourPatchOn();
// A held item went back unused: the step that asks to pick it up shows again.
void ReturnedUnused();
// A cone reached its customer.
void ConeServed(int productId);
// A level started: the freezer's lesson on its level.
void LevelStarted();

}  // namespace kalvette::icecream_lessons
