#pragma once
// Small animator switches. GirlAnimatorForceAssignment gives a character (its
// first child) the chef event's animation set while that event asks for it,
// and the normal set again when it goes away. DisableAnimObject is for an
// animation's last event: it switches its own animator off, back at the start.

#include <memory>

#include "platform/animator.h"
#include "platform/animator_controller.h"
#include "platform/component.h"

namespace kalvette {

class GirlAnimatorForceAssignment : public platform::Component {
 public:
  std::shared_ptr<const platform::AnimatorController> normalGirlAnimator;
  std::shared_ptr<const platform::AnimatorController> superChefGirlAnimator;

  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Animator* ChildAnimator() const;
};

class DisableAnimObject : public platform::Component {
 public:
  void DisableThisAnimatorObject();
};

// Components kept for the scenes that carry them; they do nothing.
class ObjectPlateformBehaviour : public platform::Component {
 public:
  bool IOS_Platform = false;
  void EnableFunction() {}
};
class CameraRenderCapture : public platform::Component {};

}  // namespace kalvette
