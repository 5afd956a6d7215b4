/*
 * Picks a row by object name alone; the lesson gate is asked afterwards, so a refused row still
 * hides later matches.
 */
#include "kitchen/touch_rules.h"

#include <algorithm>

namespace kalvette {

bool NameTest::operator()(std::string_view name) const {
  const bool hit = match == Match::equal ? name == text : name.find(text) != std::string_view::npos;
  // An empty text is found in every name, so without the empty check nothing would match.
  return hit && (unless.empty() || name.find(unless) == std::string_view::npos);
}

bool LessonGate::Allows(bool stepShowing, int currentStep) const {
  if (!stepShowing) return true;
  switch (kind) {
    case Kind::listed:
      // An empty list, the default, refuses every step.
      return std::find(steps.begin(), steps.end(), currentStep) != steps.end();
    case Kind::noStep:
      return false;
    case Kind::anyStep:
      return true;
  }
  return false;
}

const TapRule* FirstTap(const TapRules& rules, std::string_view name) {
  for (const TapRule& rule : rules) {
    if (rule.name(name)) return &rule;
  }
  return nullptr;
}

const DropTarget* FirstTarget(const DropTargets& targets, std::string_view name) {
  for (const DropTarget& target : targets) {
    // Points into the caller's table, which must outlive it.
    if (target.name(name)) return &target;
  }
  return nullptr;
}

}  // namespace kalvette
