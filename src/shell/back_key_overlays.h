#pragma once
// Panels that open over whatever screen is current (the settings, the order
// panels) and are closed by the back key before that screen sees it. Every
// screen polls the key itself; the first poll of a frame offers the press to
// the open panels, top one first, and a press one of them took is gone for
// every screen that polls after it in that frame.

#include <functional>

#include "platform/component.h"

namespace kalvette::back_key {

// Closes the panel's top layer when it is open and answers whether it took
// the press (a panel may also hold the press while it waits, without closing).
using Overlay = std::function<bool()>;

// `layer` orders the panels as they are drawn: the highest is offered the press first.
// The panel is forgotten with its owner.
void AddOverlay(platform::Component& owner, int layer, Overlay overlay);

// This frame's press, once the open panels have been offered it: false when there was
// none or a panel took it.
bool PressLeftForTheScreen(bool pressed);

}  // namespace kalvette::back_key
