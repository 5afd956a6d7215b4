#pragma once
// The fish-and-chips street's first lesson, on its first level: the first
// customer's cod dipped in the batter, fried, laid on a plate from the stack
// and served. The kitchen tells it what the player did.

namespace kalvette::fishandchips_lessons {

// The lesson's rows join the guide's step table.
void AddSteps();
void CodDipped();
void CodInPan();
void CodFried();
void PlateSetOut();
// A cod was laid on a plate.
void CodPlated();
// A coin pile was collected: a step showing then ends, and the level runs on.
void CoinsCollected();

}  // namespace kalvette::fishandchips_lessons
