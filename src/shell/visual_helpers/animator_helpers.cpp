/*
 * Swaps a character's animation controller according to a shared flag, and stops an animator on
 * request. OnEnable only reads Global::playSuperChefGirlAnimator; OnDisable restores the normal
 * controller and clears the flag, so the flag must be set again before each enabling that wants
 * the event's set.
 */
#include "shell/visual_helpers/animator_helpers.h"

#include "platform/node.h"
#include "state/session_state.h"

namespace kalvette {

platform::Animator* GirlAnimatorForceAssignment::ChildAnimator() const {
  if (node().ChildCount() == 0) return nullptr;
  return node().Child(0)->GetComponent<platform::Animator>();
}

void GirlAnimatorForceAssignment::OnEnable() {
  if (!Global::playSuperChefGirlAnimator) return;
  if (platform::Animator* animator = ChildAnimator()) animator->SetController(superChefGirlAnimator);
}

void GirlAnimatorForceAssignment::OnDisable() {
  if (platform::Animator* animator = ChildAnimator()) animator->SetController(normalGirlAnimator);
  Global::playSuperChefGirlAnimator = false;
}

void DisableAnimObject::DisableThisAnimatorObject() {
  auto* animator = node().GetComponent<platform::Animator>();
  if (!animator) return;
  animator->SetEnabled(false);
  animator->Rebind();
}

}  // namespace kalvette
