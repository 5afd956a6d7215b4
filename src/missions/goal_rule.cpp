/*
 * Moves a goal by one step. Completion is tried before the guard, so a goal whose progress the
 * guard holds can still complete.
 */
#include "missions/goal_rule.h"

namespace kalvette {
namespace {

bool Reached(const GoalRule& rule, const GoalState& goal, int value) {
  if (rule.shape == GoalShape::kFlag) return value != 0;
  return value >= rule.threshold.value_or(goal.target);
}

// Whether the guard keeps an open goal's progress as it is.
bool Guarded(const GoalRule& rule, const GoalState& goal) {
  switch (rule.guard) {
    case GoalGuard::kAboveTarget:
      return goal.progress > goal.target;
    case GoalGuard::kAtTarget:
      return goal.progress >= goal.target;
    case GoalGuard::kNone:
      return false;
    case GoalGuard::kAboveLimit:
      return goal.progress > rule.limit;
  }
  return false;
}

}  // namespace

GoalStep Evaluate(const GoalRule& rule, GoalState& goal, int value) {
  if (goal.done) return GoalStep::kUnchanged;
  if (Reached(rule, goal, value)) {
    goal.done = true;
    // The target is shown even when a fixed threshold completed the goal: threshold 3, target 5
    // and value 3 leave the progress at 5, not 3.
    goal.progress = goal.target;
    return GoalStep::kCompleted;
  }
  // With target 5, progress 5 and value 3, kAtTarget keeps the 5 while the default kAboveTarget
  // writes 3.
  if (rule.completeOnly || Guarded(rule, goal)) return GoalStep::kUnchanged;
  const int shown = rule.shape == GoalShape::kFlag ? 0 : value;
  if (shown == goal.progress) return GoalStep::kUnchanged;
  goal.progress = shown;
  return GoalStep::kProgressed;
}

}  // namespace kalvette
