#pragma once
// The bubble tea street's lessons: the first tea, lime matcha with boba and
// whipped cream (level 1), and the pretzel oven (level 18). The kitchen tells
// each thing the player did; a call does nothing unless it answers the step
// shown.

namespace kalvette::bubbletea_lessons {

// The street's rows of the step table.
void AddSteps();
// Whether the first tea's lesson is behind the player.
bool FirstTeaDone();
// Whether `step` shows while a lesson holds the game.
bool Showing(int step);
// The lime matcha juice was poured into a cup; boba and cream went in.
void JuicePoured();
void ToppingAdded();
// A held item went back unused: the step that asks to pick it up shows again.
void ReturnedUnused();
// A tea reached its customer.
void TeaServed(int productId);
// The level started: the pretzel oven's lesson on its level.
void LevelStarted();

}  // namespace kalvette::bubbletea_lessons
