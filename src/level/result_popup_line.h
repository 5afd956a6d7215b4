#pragma once
// The popups a won level opens over its result (an event's tickets, a new
// player level) come one at a time, in the order they were asked for: each
// waits out of sight until the one before it has closed, so none is read
// through another and each OK answers the popup it belongs to.

#include "platform/node.h"

namespace kalvette::result_popups {

// Shows `popup` with its parent now when no popup of the line is up, else
// once those asked for before it have closed.
void Show(const platform::Ref<platform::Node>& popup);
// A popup of the line is up, or one still waits its turn.
bool Busy();
// Brings up the next waiting popup once the one up has closed; the result
// screen calls it every frame.
void Pump();
// Forgets whatever still waits (the result was left).
void Clear();

}  // namespace kalvette::result_popups
