#pragma once
// The barbecue street's lessons: the first mashed potato and the first pork
// chop, taught as one, the first mac and cheese with root beer, the first
// corn dog with zucchini, and the grilled-corn announcement at a level's start.
// The kitchen tells each thing the player did; a call does nothing unless it
// answers the step shown.

namespace kalvette::bbq_lessons {

// Adds the street's rows to the step table while its scene is built, so that
// their panels are made with the others (a second call changes nothing).
void AddSteps();

// A side was taken from its tub.
void SideTaken();
// A root beer was taken from its tap.
void RootBeerTaken();
// A side or a root beer went onto a tray or a plate.
void Landed();
// The oven or the fryer started a batch.
void BatchStarted();
// A batch of the oven or the fryer is ready.
void BatchReady();
// A raw chop went onto the grill.
void ChopOnGrill();
// A chop finished grilling.
void ChopGrilled();
// An empty plate was set out.
void PlateSetOut();
// A grilled chop went onto a plate.
void ChopPlated();
// A dish reached its customer.
void Served(int productId);
// A held item went back unused: the step that asks to pick it up shows again.
void ReturnedUnused();

}  // namespace kalvette::bbq_lessons
