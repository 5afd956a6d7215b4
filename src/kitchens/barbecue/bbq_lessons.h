#pragma once
// The barbecue street's lessons that come with a level.

namespace kalvette::bbq_lessons {

// Adds the street's rows to the step table while its scene is built, so that
// their panels are made with the others (a second call changes nothing).
void AddSteps();

}  // namespace kalvette::bbq_lessons
