/*
 * Makes the animators that swell a HUD counter. AddCounterPulse puts an animator on the counter
 * and returns it, so that the caller can switch the flag. The controller comes from a cache keyed
 * by flag name and is built on first use with two states, Idle and Swell.
 */
#include "level/counter_pulse.h"

#include <map>
#include <memory>

namespace kalvette {
namespace {

std::shared_ptr<const platform::AnimatorController> MakeController(const std::string& flag) {
  auto swell = std::make_shared<platform::AnimationClip>(
      platform::AnimationClip{.name = flag + "Swell", .length = kCounterPulseSeconds});
  const glm::vec3 rest{1, 1, 1};
  const glm::vec3 big{kCounterPulseScale, kCounterPulseScale, 1};
  // Scale goes from 1 at 0 s to 1.25 at 0.15 s and back to 1 at 0.3 s; depth stays 1.
  swell->localScale.push_back({"", {{0, rest}, {kCounterPulseSeconds / 2, big}, {kCounterPulseSeconds, rest}}});
  auto controller = std::make_shared<platform::AnimatorController>();
  controller->name = flag;
  controller->parameters.push_back({flag, platform::ParameterType::kBool, 0});
  controller->states.push_back({.name = "Idle"});
  controller->states.push_back({.name = "Swell", .clip = swell});
  controller->transitions.push_back(
      {.from = "Idle", .to = "Swell", .conditions = {platform::Condition::Bool(flag, true)}});
  // Returns when the clip has played through, whatever the flag says. Nothing here clears the
  // flag, and while it is on, Idle leads into Swell again.
  controller->transitions.push_back({.from = "Swell", .to = "Idle", .exitTime = 1.f});
  return controller;
}

// One controller per flag, shared by every counter that swells on it.
const std::shared_ptr<const platform::AnimatorController>& ControllerFor(const std::string& flag) {
  static std::map<std::string, std::shared_ptr<const platform::AnimatorController>> made;
  auto it = made.find(flag);
  if (it == made.end()) it = made.emplace(flag, MakeController(flag)).first;
  return it->second;
}

}  // namespace

platform::Animator& AddCounterPulse(platform::Node& counter, const std::string& flag) {
  auto& animator = counter.AddComponent<platform::Animator>(ControllerFor(flag));
  animator.updateMode = platform::AnimatorUpdateMode::kUnscaledTime;
  return animator;
}

}  // namespace kalvette
