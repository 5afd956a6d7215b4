#pragma once
// Dropping the held item on a plate: the plate takes what its rules accept
// (a base, a sauce, a topping) and says what dish it now holds; then the
// sauce rule decides what happens to the held sauce: poured from its holder
// onto the right plate, or sent back. Toppings are judged by the plate alone.

#include <functional>

#include "kitchen/held_item.h"
#include "platform/node.h"

namespace kalvette {

// What the kitchen must still do after a drop on a plate.
enum class AfterPlacing {
  nothing,
  resetSelected,   // the drag's end: used up if the plate took it, else back by the glide
  resetSelected1,  // back at once
};

struct PlaceSite {
  HeldItem& hand;
  platform::Node* pourEffect = nullptr;  // the plate's pour effect
  std::function<void()> poured;          // after a pour: the kitchen puts the effect out again
};

// A sauce kept on a warmer slot is used up: the slot is free again and its
// item waits hidden, empty, for the next sauce.
void FreeWarmerSlot(platform::Node& item);
// Takes the sprite off a node's picture, leaving the renderer's switch.
void RemovePicture(platform::Node& node);

// A drop on `plate` while the item is held; `atGlideEnd` when the item
// arrived there at the end of its return glide.
AfterPlacing PlaceOnPlate(const PlaceSite& site, platform::Node& plate, bool atGlideEnd);

}  // namespace kalvette
