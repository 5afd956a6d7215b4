#pragma once
// What the city map tells the tutorial: the map opened, a street's card was
// chosen, its statistics screen opened, closed or was played from, and the
// daily bonus was claimed. Each call does nothing once its lesson is done.

namespace kalvette::lessons {

// The map opened: a player new to the game is welcomed, unless the demo
// level did that already.
void CityMapOpened(bool dailyRewardShowing);
// Whether the card of this street may be chosen now: while a lesson holds
// the map, only the card its hand points at.
bool CityCardAllowed(int city);
// The street's statistics screen opened; bonusClaimable: its daily bonus waits.
void StatScreenShown(int city, bool bonusClaimable);
// The screen's play button was pressed.
void StatPlayPressed(int city);
// The daily bonus was claimed.
void DailyBonusClaimed();
// The screen closed: a lesson still on it ends.
void StatScreenClosed();

}  // namespace kalvette::lessons
