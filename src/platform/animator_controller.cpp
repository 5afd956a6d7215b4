/*
 * Finds states, clips and parameters by name with linear scans in which the first match wins. The
 * pointers returned lead into the controller's own data, so they hold only while it lives
 * unchanged.
 */
#include "platform/animator_controller.h"

namespace platform {

const AnimatorState* AnimatorController::FindState(std::string_view stateName) const {
  for (const AnimatorState& s : states) {
    if (s.name == stateName) return &s;
  }
  return nullptr;
}

const AnimatorState* AnimatorController::InitialState() const {
  // A name that matches no state gives null, not the first state, and leaves the animator idle.
  if (!initialState.empty()) return FindState(initialState);
  return states.empty() ? nullptr : &states.front();
}

const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
  for (const AnimatorState& s : states) {
    if (s.clip && s.clip->name == clipName) return s.clip.get();
  }
  return nullptr;
}

float AnimatorController::ClipLength(std::string_view clipName) const {
  const AnimationClip* clip = FindClip(clipName);
  return clip ? clip->length : 0.f;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameter) const {
  for (const AnimatorParameter& p : parameters) {
    if (p.name == parameter) return &p;
  }
  return nullptr;
}

bool AnimatorController::Knows(std::string_view parameter) const {
  if (FindParameter(parameter)) return true;
  // A parameter used in a condition needs no declaration to be set without a warning.
  for (const AnimatorTransition& t : transitions) {
    for (const Condition& c : t.conditions) {
      if (c.parameter == parameter) return true;
    }
  }
  return false;
}

}  // namespace platform
