#pragma once
// What the daily-quest panel tells the tutorial, and how the tutorial moves
// the panel's tour on. The first tour ends with the quests introduced: only
// then do they count.
// TODO(tutorial): the lessons of the first claim, the progress reward and the grand reward.

namespace kalvette::lessons {

// The panel may show its first lesson: its button is pointed at.
void OfferDailyQuestLesson(bool panelOpen);
// The panel opened: the tour of its parts begins.
void DailyQuestPanelOpened();
// The panel closed: a tour still running ends, to be offered again.
void DailyQuestPanelClosed();
// A tap on the guide during the tour, or its time-out: the next word.
void DailyQuestTourClick();

}  // namespace kalvette::lessons
