/*
 * Builds two kinds of step-table row for kitchen lessons; only the held one carries callbacks and
 * a next step.
 */
#include "tutorial/lesson_rows.h"

#include "state/run_context.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

StepRow HeldTapRow(int id, const char* text, int next) {
  StepRow row{.id = id, .text = text, .advance = StepAdvance::tapGame, .screen = StepScreen::level, .next = next};
  row.show = [](OnBoarding& g) {
    Global::isTapped = false;
    g.onBoardingIsSkippable = true;
  };
  // Cleared on hiding, so a later step is skippable only if its own code says so.
  row.hide = [](OnBoarding& g) { g.onBoardingIsSkippable = false; };
  return row;
}

StepRow WaitRow(int id, const char* text) { return {.id = id, .text = text, .advance = StepAdvance::hourglass}; }

}  // namespace kalvette
