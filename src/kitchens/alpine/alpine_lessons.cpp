#include "kitchens/alpine/alpine_lessons.h"

namespace kalvette::alpine_lessons {

void AddSteps() {}
void Cooked(int) {}
void Served(int) {}

}  // namespace kalvette::alpine_lessons
