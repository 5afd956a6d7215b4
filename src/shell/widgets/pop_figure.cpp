/*
 * Builds an animator controller in code: an empty idle state, and a state whose clip shows, pops
 * and hides the child "Figure".
 */
#include "shell/widgets/pop_figure.h"

#include "platform/animator.h"

namespace kalvette::kit {

std::shared_ptr<platform::AnimatorController> PopFigureController(const std::string& name, const std::string& trigger,
                                                                  float seconds) {
  auto pop = std::make_shared<platform::AnimationClip>(platform::AnimationClip{.name = name, .length = seconds});
  // Grows from 0.6 past full size to 1.2, then rests at 1; seconds should exceed 0.3 to keep the
  // keys in order.
  pop->localScale.push_back(
      {"Figure", {{0, glm::vec3(0.6f)}, {0.15f, glm::vec3(1.2f)}, {0.3f, glm::vec3(1)}, {seconds, glm::vec3(1)}}});
  pop->active.push_back({"Figure", {{0, true}, {seconds, false}}});
  auto controller = std::make_shared<platform::AnimatorController>();
  controller->name = name;
  controller->parameters.push_back({trigger, platform::ParameterType::kTrigger, 0});
  controller->states.push_back({.name = "Idle"});
  controller->states.push_back({.name = name, .clip = pop});
  // With no from state given, the trigger also restarts a running pop.
  controller->transitions.push_back(
      {.to = name, .conditions = {platform::Condition::Trigger(trigger)}, .toSelf = true});
  controller->transitions.push_back({.from = name, .to = "Idle", .exitTime = 1.f});
  return controller;
}

}  // namespace kalvette::kit
