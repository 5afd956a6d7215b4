#pragma once
// The one touch entry of every kitchen: a component on each touchable kitchen
// object that hands the touch's down, drag and up, without looking at the
// object, to the kitchen of the scene, which finds out itself what lies
// under the finger.

#include "kitchen/kitchen.h"
#include "platform/component.h"

namespace kalvette {

class ProductMover : public platform::Component {
 public:
  // The scene's kitchen, when the scene names it; otherwise the one found.
  platform::Ref<Kitchen> kitchen;

  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;

 private:
  // The kitchen that takes the touch now, or none while a screen covers it.
  Kitchen* Target() const;
};

}  // namespace kalvette
