#pragma once
// How a goal with a target moves: one small evaluator for the street missions
// and for anything else that counts towards a target (the achievements use it
// too). A goal is done or open, shows a progress and has a target; a rule
// looks at one value and either completes the goal, writes its progress or
// leaves it as it is. What a completion sets off (reports, hints, saving) is
// the caller's.
//
// The shapes:
//   counted  the value is a count; it completes at the target and is shown
//            as the progress while the goal is open
//   flag     the value is a yes/no condition (non-zero holds); while it does
//            not hold the progress shows 0
// and the guard that decides when an open goal's progress is left alone:
//   kAboveTarget  a progress above the target is never lowered (the default)
//   kAtTarget     the progress is written only while below the target
//   kNone         the progress always follows the value
//   kAboveLimit   a progress above `limit` is never lowered

#include <optional>

namespace kalvette {

struct GoalState {
  bool done = false;
  int progress = 0;
  int target = 0;
};

enum class GoalShape { kCounted, kFlag };
enum class GoalGuard { kAboveTarget, kAtTarget, kNone, kAboveLimit };

struct GoalRule {
  GoalShape shape = GoalShape::kCounted;
  GoalGuard guard = GoalGuard::kAboveTarget;
  bool completeOnly = false;     // completes but never writes the progress
  std::optional<int> threshold;  // a counted rule completing at this fixed number instead of the target
  int limit = 0;                 // for kAboveLimit
};

enum class GoalStep { kUnchanged, kProgressed, kCompleted };

// One look at the value. A completion sets done and the progress to the
// target; a done goal never changes.
GoalStep Evaluate(const GoalRule& rule, GoalState& goal, int value);

// The usual shapes, for tables.
constexpr GoalRule CountedRule() { return {}; }
constexpr GoalRule FlagRule() { return {.shape = GoalShape::kFlag}; }
constexpr GoalRule Strict(GoalRule rule) {
  rule.guard = GoalGuard::kAtTarget;
  return rule;
}
constexpr GoalRule Open(GoalRule rule) {
  rule.guard = GoalGuard::kNone;
  return rule;
}
constexpr GoalRule ReachOnly(GoalRule rule) {
  rule.completeOnly = true;
  return rule;
}
constexpr GoalRule AtLeast(int threshold, GoalRule rule = CountedRule()) {
  rule.threshold = threshold;
  return rule;
}

}  // namespace kalvette
