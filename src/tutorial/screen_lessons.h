#pragma once
// What the screens tell the tutorial: a screen opened, a level was chosen, a
// button was pressed. Each call starts or ends the steps it concerns, and
// does nothing when they are done or another step is showing.

namespace kalvette::lessons {

// The level map opened: the first level, then the second, on the first street.
void LevelMapOpened();
// A level of the map was chosen (index from 0).
void LevelChosen(int index);
// The demo's result screen was left.
void DemoResultLeft();

// Quests. The level map opened in a street other than the first, for a
// player who may have quests.
void QuestMapOpened(bool eligible);
// The goals button was pressed; true when a quest step took the press.
// fromLevelMap and online choose the step that follows on the goals screen.
bool GoalsButtonPressed(bool fromLevelMap, bool online);
// The goals screen's quests tab opened.
void QuestsTabOpened(bool fromLevelMap, bool online, bool eligible);
// The result screen opened with a quest unlocked.
void QuestUnlockedOnResult(bool anyQuestUnlocked);
// Whether any of the current timed quests is open to claim.
bool AnyQuestUnlocked();

// The result screen's back key while the guide speaks: an open talk turns its
// page, a step waiting for a tap takes it as one, and a step waiting for the
// player to press something ends, to come again, and leaves the key to the
// screen. True when the key was used up.
bool ResultBackTaken();

}  // namespace kalvette::lessons
