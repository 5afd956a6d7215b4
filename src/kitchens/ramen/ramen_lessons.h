#pragma once
// The ramen street's lessons: the first onigiri tray and the first bowl of
// ramen, taught as one; gyoza with kombucha tea; takoyaki with nori; and
// boiled eggs announced the first time a level starts with them. The kitchen
// tells each thing the player did; a call does nothing unless it answers the
// step shown.

namespace kalvette::ramen_lessons {

// Adds the street's rows to the step table while its scene is built, so that
// their panels are made with the others.
void AddSteps();

void OnigiriTaken();
void NoodlesStarted();
void NoodlesBoiled();
void BrothPoured();
void NoodlesTaken();
void GyozaOvenStarted();
void TakoyakiStarted();
void BatchReady();
void TeaTaken();
void NoriTaken();
// The lesson's ingredient landed on its place.
void Landed();
// A held item went back unused: the step that asks to pick it up shows again.
void ReturnedUnused();
void Served(int productId);
// A level of the street starts: boiled eggs are announced the first time.
void LevelStarted();

}  // namespace kalvette::ramen_lessons
