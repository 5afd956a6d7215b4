#pragma once
// What the daily-quest panel tells the tutorial, and how the tutorial moves
// the panel's lessons on. The first tour ends with the quests introduced: only
// then do they count. Later lessons teach the first claim and what follows
// it, the grand reward's claim, and what follows the first grand reward.

namespace kalvette::lessons {

// The panel may show its due lesson: the tour, the first claim or the grand
// reward's claim, each pointed at from the panel's button when it is closed.
void OfferDailyQuestLesson(bool panelOpen);
// The panel opened: the lesson its button pointed at goes on inside it.
void DailyQuestPanelOpened();
// The panel closed: a lesson still running ends, to be offered again.
void DailyQuestPanelClosed();
// The level map, or the pause screen that shows the panel, was left: a lesson pointing at its button, or
// running on its panel, ends.
void DailyQuestMapLeft();
// A tap on the guide during a lesson that talks, or its time-out: the next word.
void DailyQuestTourClick();
// A quest's claim was tapped: the claim lesson ends, and the first claim
// explains what it brought.
void DailyQuestClaimTapped();
void DailyQuestClaimPaid();
// The grand reward was claimed; its popup was closed.
void DailyQuestGrandRewardClaimed();
void DailyQuestGrandRewardClosed();
// A row's way to its street was taken.
void DailyQuestGoToTapped();

}  // namespace kalvette::lessons
