#pragma once
// The trail that flies from the counter to a customer in the event modes:
// 1.5 units a frame toward its target, then a burst at the customer and gone
// half a second later.

#include "platform/collider.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"

namespace kalvette {

class TrailMovement : public platform::Component {
 public:
  platform::Ref<platform::Node> targetTransform;
  float speed = 0;
  float lerpTime = 0;
  platform::Ref<platform::Rigidbody> rb;

  void Start() override;
  platform::Routine Movement();

 private:
  void DestroyTrail();
};

}  // namespace kalvette
