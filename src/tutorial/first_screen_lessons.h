#pragma once
// What the first screens tell the tutorial: the level-up popup, the level
// map's buttons, the kitchen and exterior upgrade screens and the goals
// screen. Each call starts, moves on or ends the lessons of the first street
// (`Street::FirstRoad`) that teach those screens, and does nothing once
// they are done.

namespace kalvette::lessons {

// --- the level-up popup ---
// The popup's lesson is showing or about to: the popup closes through it.
bool LevelUpLessonRunning();
void LevelUpShown();
void LevelUpClosed();
// The popup waits while the exterior lesson's purchase is being shown.
bool LevelUpMustWait();

// --- the level map ---
// The next first-screen lesson the map offers, if any: the achievement
// claim, the missions, the first upgrade, the first exterior item.
void OfferMapLesson();
// Whether the map has one of those lessons to offer now.
bool MapLessonDue();
// The map's buttons; each ends the lesson that pointed at it.
void KitchenButtonPressed();
void ExteriorButtonPressed();
void AchievementsOpenedFromMap();
// The map's first words hold the back key (the curtain that opened the map lets go of it).
bool MapHoldsBack();
// The map gave way to another screen: a lesson still pointing at it ends
// unfinished, to be offered again.
void LevelMapLeft();

// --- the kitchen upgrade screen ---
void UpgradeScreenOpened();
// Whether the card of this kind and row may be bought while a lesson runs.
bool LessonCardAllowed(int kind, int row);
// The lesson's card was bought, or refused for want of coins.
void LessonCardBought(bool bought);

// The street's dessert was bought on the screen.
void DessertBought();
// The pasta street's bruschetta was bought on the screen.
void BruschettaBought();

// --- the exterior upgrade screen ---
void ExteriorScreenOpened();
// Once the lesson's welcome is closed the exterior screen looks along its street (asked once),
// and the lesson goes on to the first item when that look ends.
void ExteriorTourDue();
bool TakeExteriorTour();
void ExteriorTourEnded();
// Whether the item may be chosen, bought or finished now.
bool ExteriorItemAllowed(int item);
bool ExteriorBuyAllowed();
bool ExteriorFinishAllowed();
void ExteriorItemChosen(int item);
// The purchase of the lesson's item was answered: bought, or refused for want of coins.
void ExteriorItemBought(bool bought);
void ExteriorFinishedNow();

// --- the goals screen ---
// A tab of the goals screen was shown; the missions tab was chosen by the player.
void GoalsCategoryShown();
void MissionsTabChosen();
// Whether achievement id may be claimed now: while the claim step shows, only its own.
bool AchievementClaimAllowed(int id);
void AchievementClaimed();

// The back key of a screen that waits on a lesson: it counts as a tap.
void BackDuringLesson();

}  // namespace kalvette::lessons
