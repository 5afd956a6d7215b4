#pragma once
// The taco street's lessons: the first taco with guacamole and then the
// first chips with guacamole (level 1, taught as one), the bowl taco, the
// Mexican rice and the empanada where each opens. The kitchen tells each
// thing the player did; a call does nothing unless it answers the step shown.

#include <vector>

namespace kalvette {
struct OrderLesson;
}

namespace kalvette::taco_lessons {

// The street's rows of the step table, added while its scene is built.
void AddSteps();
// The customers' orders that start a lesson.
std::vector<OrderLesson> OrderLessons();
// Whether every lesson of the street is behind the player.
bool AllDone();
// A level starts: a lesson due on it holds the kitchen until its customer comes.
void LevelStarted();

void TortillaTaken();
// A tortilla lay down on an empty maker (`bowl`: a bowl maker).
void TortillaLoaded(bool bowl);
// A loaded maker was started.
void MakerStarted(bool bowl);
// A maker's shell came out golden.
void ShellReady();
void PlateSetOut();
void ShellTaken();
void GuacamoleTaken();
// A portion of rice was lifted; the cooker's batch is done.
void RiceTouched();
void RiceCooked();
void ChipsStarted();
void ChipsReady();
void EmpanadaOvenStarted();
void CoinsCollected();
// An ingredient landed on a plate or on the chips.
void Landed(int ingredient);
// A release is over: a drop step still showing asks for its item again.
void ReleaseEnded();
void Served(int productId);
// Whether a tortilla may be laid on a maker of this kind while a step shows.
bool LoadOpen(bool bowl);
// Whether a touch on a maker of this kind may do anything while a step shows.
bool MakerOpen(bool bowl);
// Whether the chips maker may be started: on the first level not before the
// chips customer came.
bool ChipsMakerOpen();

}  // namespace kalvette::taco_lessons
