#pragma once
// The space street's first lesson: a customer of the first level orders a
// star steak, and the guide leads the player through it, from the raw tray
// to the pan, the plate stack, the plate and the customer. The kitchen tells
// the lesson what the player did; each call does nothing unless the step it
// answers is the one showing.

#include <vector>

#include "kitchen/touch_rules.h"

namespace kalvette {

struct OrderLesson;
enum class PanPlateTap;

namespace space_lessons {

// Adds the street's rows to the step table (a second call changes nothing).
void AddSteps();
// The lesson the first level's star steak order starts.
std::vector<OrderLesson> OrderLessons();
// A level starts: the first level holds the kitchen for its lesson until its
// customer orders; a later level means the lessons were taken.
void LevelStart();
// The result screen is up: the first result explains itself once.
void ResultShown();

// When each of the kitchen's touches acts while a step shows.
LessonGate TapGate(PanPlateTap tap);
// Whether the warmer takes a main now.
bool WarmerOpen();

// What the player did.
void StarSteakTapped();
void StarSteakCooked();
void PlateLaid();
void StarSteakPlated(bool fromPan);
void DishOffered(bool offered);

}  // namespace space_lessons
}  // namespace kalvette
