#pragma once
// Rows that the kitchens' lessons are built of, alike in every street that
// uses them.

#include "tutorial/step_table.h"

namespace kalvette {

// A step told in the kitchen with the game held until a tap; the back key
// skips it too.
StepRow HeldTapRow(int id, const char* text, int next);

// A step that thinks aloud while something cooks, and moves on by itself.
StepRow WaitRow(int id, const char* text);

}  // namespace kalvette
