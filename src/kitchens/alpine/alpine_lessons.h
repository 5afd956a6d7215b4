#pragma once
// The Alpine street's lessons. The kitchen tells each thing the player did;
// a call does nothing unless it answers the step shown.
// TODO(kitchens/alpine): the first bratwurst and first rosti lessons and the
// announcements of each new item; until they come the street teaches nothing.

namespace kalvette::alpine_lessons {

// Adds the street's rows to the step table while its scene is built.
void AddSteps();
// A pan's food finished cooking.
void Cooked(int ingredient);
// A dish reached its customer.
void Served(int productId);

}  // namespace kalvette::alpine_lessons
