#pragma once
// The tables a street gives the shared touch sequence: what a touch-down on a
// named object does, and where a dragged item may be dropped. Rules are tried
// in order and the first that matches wins, because the kitchens tell objects
// apart by parts of their names ("Plate", "Customer", "Storage" ...), and a
// name may contain more than one of them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/node.h"

namespace kalvette {

// How a rule recognises an object by its name.
struct NameTest {
  enum class Match { equal, contains };
  std::string text;
  Match match = Match::equal;
  std::string unless;  // a name that also contains this does not match

  bool operator()(std::string_view name) const;
};

inline NameTest Named(std::string text) { return {std::move(text), NameTest::Match::equal, {}}; }
inline NameTest Containing(std::string text, std::string unless = {}) {
  return {std::move(text), NameTest::Match::contains, std::move(unless)};
}

// When a rule may act while a lesson step is showing. With no step showing
// every rule acts (unless its own condition says no).
struct LessonGate {
  enum class Kind {
    listed,   // only during the listed steps
    noStep,   // never during a step
    anyStep,  // during every step
  };
  Kind kind = Kind::listed;
  std::vector<int> steps;

  bool Allows(bool stepShowing, int currentStep) const;
};

inline LessonGate During(std::vector<int> steps) { return {LessonGate::Kind::listed, std::move(steps)}; }
inline LessonGate NoLesson() { return {LessonGate::Kind::noStep, {}}; }
inline LessonGate AnyLesson() { return {LessonGate::Kind::anyStep, {}}; }

// One row of a street's touch-down table.
struct TapRule {
  NameTest name;
  LessonGate during;
  std::function<bool()> when;                       // a further condition; empty: always
  std::function<void(platform::Node& hit)> action;  // what the touch does
  std::function<void(platform::Node& hit)> lesson;  // the lesson's next step; runs only while a step shows
  bool anyInput = false;  // acts also when the kitchen takes no pick-ups (trays that start a pan, coins)
};
using TapRules = std::vector<TapRule>;

// What became of a dropped item.
enum class DropResult {
  taken,  // the target kept it, or it was used up
  back,   // it glides back to where it was picked up
  stays,  // nothing more to do (the target already ended the hold its own way)
};

// One place a held item may be dropped on.
struct DropTarget {
  NameTest name;
  // Whether the target would take the held item (drives the drag's feedback).
  std::function<bool(platform::Node& target, platform::Node& held)> accepts;
  // Feedback while the held item is over the target (true) or has left it (false).
  std::function<void(platform::Node& target, platform::Node& held, bool over)> hover;
  std::function<DropResult(platform::Node& target, platform::Node& held)> drop;
  // The held item, dragged again during its glide home, arrived over the
  // target. Empty: it is put back at once.
  std::function<void(platform::Node& target, platform::Node& held)> arrive;
};
using DropTargets = std::vector<DropTarget>;

// The first rule or target whose name test matches, or none.
const TapRule* FirstTap(const TapRules& rules, std::string_view name);
const DropTarget* FirstTarget(const DropTargets& targets, std::string_view name);

}  // namespace kalvette
