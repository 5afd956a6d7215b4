#pragma once
// The item under the player's finger, and the stations that lend their own
// item to it. A hold takes one of three forms: a copy of an endless supply (a
// topping from its tray), a copy of a finite source that stays hidden while
// the copy is held (a cup, a garlic bread, a dessert slice, a plated dish), or
// the object itself (the sauce in a pan or on a warmer slot), which goes back
// to where it was taken from.

#include <glm/glm.hpp>

#include "platform/node.h"

namespace kalvette {

enum class HoldKind {
  supplyCopy,  // a copy; the supply is endless, nothing is hidden
  stockCopy,   // a copy; its source is hidden until the hold ends
  itself,      // the station's own item
};

// A station whose own item can be held: a pan, a warmer slot. It hears when
// the item leaves it, comes back unused, and is used up elsewhere.
class HoldHome {
 public:
  virtual ~HoldHome() = default;
  virtual void Lent() {}      // picked up; a pan stops its burning clock while its item is held
  virtual void Returned() {}  // put back unused
  virtual void Taken() {}     // used on a plate, kept warm elsewhere, or thrown away
};

// The state of one hold, under the names the kitchens use for it.
struct HeldItem {
  platform::Ref<platform::Node> selectedObject;  // follows the finger
  platform::Ref<platform::Node> itemSelected;    // the source hidden while its copy is held
  bool isItemSelected = false;                   // a source is hidden and must be shown again
  HoldKind holdKind = HoldKind::supplyCopy;
  glm::vec3 itemPos{0};         // where the station's own item goes back to
  glm::vec2 destinationPos{0};  // where the return glide ends
  float scaleX = 0;             // the held item's resting scale, restored when it is let go
  float scaleY = 0;
  bool doScale = true;  // the next pick-up still owes its enlargement
  bool canMatchWithCustomers = false;
  bool matched = false;        // the last serve matched an order
  bool moved = false;          // the finger moved since the touch began
  bool shouldPlaySFX = false;  // the item was dragged: its return home may be heard
  bool checkWithPlate = false;
  bool shouldMove = false;                // the held item must glide back
  platform::Ref<platform::Node> gliding;  // the item on its way home, while it glides
  bool wrongDelivery = true;
  bool isRefillButtonPressed = false;
  glm::vec3 mousePositionPressed{0};
  glm::vec3 mousePositionMoved{0};   // raised above the finger: where the held item is drawn
  glm::vec3 mousePositionMoved1{0};  // under the finger: compared with the press to tell a move

  bool Holding() const { return static_cast<bool>(selectedObject); }
};

}  // namespace kalvette
