// The goal evaluator: each shape and guard on the cases where they differ.

#include <gtest/gtest.h>

#include "missions/goal_rule.h"

namespace kalvette {
namespace {

// A table of single evaluations and one loop that replays them. Each row gives a rule, a goal, the
// value measured for it, and the goal and step expected back. The rows share no state, so their
// order does not matter and a new case needs only a new row.
struct Case {
  const char* what;
  GoalRule rule;
  GoalState before;
  int value;
  GoalState after;
  GoalStep step;
};

// Goal states read done, progress, target. The guards differ only around the target: with target
// 10 and value 4, the plain counted rule lowers a progress of 10 but keeps 12, the strict one
// keeps 10, and the open one lowers even 12.
const Case kCases[] = {
    {"a count below the target is shown", CountedRule(), {false, 3, 10}, 7, {false, 7, 10}, GoalStep::kProgressed},
    {"a count at the target completes", CountedRule(), {false, 7, 10}, 10, {true, 10, 10}, GoalStep::kCompleted},
    {"a count past the target completes at the target",
     CountedRule(),
     {false, 0, 10},
     14,
     {true, 10, 10},
     GoalStep::kCompleted},
    {"a done goal never moves", CountedRule(), {true, 10, 10}, 2, {true, 10, 10}, GoalStep::kUnchanged},
    {"a progress above the target is not lowered",
     CountedRule(),
     {false, 12, 10},
     4,
     {false, 12, 10},
     GoalStep::kUnchanged},
    {"a progress at the target is lowered to the count",
     CountedRule(),
     {false, 10, 10},
     4,
     {false, 4, 10},
     GoalStep::kProgressed},
    {"strict: a progress at the target stays",
     Strict(CountedRule()),
     {false, 10, 10},
     4,
     {false, 10, 10},
     GoalStep::kUnchanged},
    {"open: the progress follows the count down",
     Open(CountedRule()),
     {false, 12, 10},
     4,
     {false, 4, 10},
     GoalStep::kProgressed},
    {"reach only: the progress is never written",
     ReachOnly(CountedRule()),
     {false, 0, 10},
     6,
     {false, 0, 10},
     GoalStep::kUnchanged},
    {"a fixed threshold completes below the target", AtLeast(1), {false, 0, 3}, 1, {true, 3, 3}, GoalStep::kCompleted},
    {"a fixed threshold shows the count", AtLeast(4), {false, 0, 6}, 3, {false, 3, 6}, GoalStep::kProgressed},
    {"a flag that holds completes", FlagRule(), {false, 0, 1}, 1, {true, 1, 1}, GoalStep::kCompleted},
    {"a flag that does not hold shows 0", FlagRule(), {false, 1, 5}, 0, {false, 0, 5}, GoalStep::kProgressed},
    {"a flag keeps a progress above the target", FlagRule(), {false, 6, 5}, 0, {false, 6, 5}, GoalStep::kUnchanged},
    {"above a limit: kept past the limit",
     {.guard = GoalGuard::kAboveLimit, .limit = 3},
     {false, 4, 10},
     1,
     {false, 4, 10},
     GoalStep::kUnchanged},
};

TEST(GoalRuleTest, EachShapeAndGuard) {
  for (const Case& c : kCases) {
    // Evaluate changes the goal in place and the table is const, so each row works on a copy.
    GoalState goal = c.before;
    // This call must come before the field checks, which read what it left in the goal. EXPECT
    // lets the remaining rows run after a mismatch.
    EXPECT_EQ(Evaluate(c.rule, goal, c.value), c.step) << c.what;
    EXPECT_EQ(goal.done, c.after.done) << c.what;
    EXPECT_EQ(goal.progress, c.after.progress) << c.what;
    // No row expects the target to move.
    EXPECT_EQ(goal.target, c.after.target) << c.what;
  }
}

}  // namespace
}  // namespace kalvette
