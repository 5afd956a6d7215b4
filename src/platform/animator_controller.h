#pragma once
// What an animator plays: states, each with a clip, and the transitions
// between them. A transition leaves its state (or any state) when all its
// conditions hold, and with an exit time only once the state has played that
// far (in clip lengths, 1 = one whole play). A trigger is a one-off flag that
// the transition taking it clears. One controller is shared by every
// character that uses it; it is never changed once built.
//
//   controller.transitions.push_back({.from = "Idle", .to = "Walk", .conditions = {Condition::Trigger("Walk")}});
//   controller.transitions.push_back({.to = "Idle", .conditions = {Condition::Trigger("Normal")}});  // from any state

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animator_clip.h"

namespace platform {

enum class ParameterType { kTrigger, kBool, kInt, kFloat };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::kTrigger;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class ConditionMode { kIf, kIfNot, kGreater, kLess, kEquals, kNotEqual };

struct Condition {
  std::string parameter;
  ConditionMode mode = ConditionMode::kIf;
  float threshold = 0;

  static Condition Trigger(std::string name) { return {std::move(name), ConditionMode::kIf, 0}; }
  static Condition Bool(std::string name, bool value) {
    return {std::move(name), value ? ConditionMode::kIf : ConditionMode::kIfNot, 0};
  }
  static Condition Greater(std::string name, float value) { return {std::move(name), ConditionMode::kGreater, value}; }
  static Condition Less(std::string name, float value) { return {std::move(name), ConditionMode::kLess, value}; }
  static Condition Equals(std::string name, int value) {
    return {std::move(name), ConditionMode::kEquals, static_cast<float>(value)};
  }
  static Condition NotEqual(std::string name, int value) {
    return {std::move(name), ConditionMode::kNotEqual, static_cast<float>(value)};
  }
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<Condition> conditions;
  std::optional<float> exitTime;  // in clip lengths; with no conditions the state simply moves on here
  bool toSelf = false;            // lets a transition from any state restart the state it leads to
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // none: the state holds the pose it was given
  float speed = 1;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::string initialState;  // empty: the first state
  // Checked in order: those from any state first, then those of the current state.
  std::vector<AnimatorTransition> transitions;

  const AnimatorState* FindState(std::string_view stateName) const;
  const AnimatorState* InitialState() const;
  // The clip of that name among the states' clips, or null.
  const AnimationClip* FindClip(std::string_view clipName) const;
  // Seconds; 0 when no state plays a clip of that name.
  float ClipLength(std::string_view clipName) const;
  const AnimatorParameter* FindParameter(std::string_view parameter) const;
  // Declared, or named by some transition's condition.
  bool Knows(std::string_view parameter) const;
};

}  // namespace platform
