#pragma once
// What a player's touch reaches on screen, as the game hands touches to its
// canvases, and the popups that stand in a player's way with the button that
// clears each: the tools clear the popup on top first, and follow a lesson's
// hand where it points, clearing a popup that covers its target.

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/node.h"

namespace playtest {

// A touchable node on screen: its path, its middle and its text.
struct Shown {
  std::string path;
  glm::vec2 at;
  std::string text;
  const platform::Node* node = nullptr;
};

// Whether the path ends with the tail, on a name's boundary.
bool EndsWith(const std::string& path, const std::string& tail);
// Every touchable node on screen whose path ends with the tail.
std::vector<Shown> AllShown(const std::string& tail);
std::optional<Shown> FirstShown(const std::string& tail);
bool Within(const platform::Node* node, const platform::Node* outer);
// Whether a touch at its middle reaches the node, as the game routes it.
bool Reached(const Shown& shown);
// The first node ending with the tail that a touch would reach; a covered one is left alone.
std::optional<Shown> TopShown(const std::string& tail);
// Where the node's canvas stands in the order the game hands touches to the canvases: 0 on top.
std::size_t HitRank(const platform::Node& node);
// The popup a dismissal's button belongs to: its ancestor named as the tail's first part.
const platform::Node* PopupOf(const Shown& button, const std::string& tail);

// The buttons that clear the popups a player meets, by path tail.
std::span<const char* const> Dismissals();
// A dismissal the caller leaves alone (a popup it means to use).
using Keep = std::function<bool(const std::string& button)>;
// The button that clears the popup on top: of the dismissals a touch would reach, the one whose canvas comes
// first in the hit order; nothing when none shows.
std::optional<Shown> TopDismissal(const Keep& keep = {});
// The dismissal of a popup that stands at the point (what a touch there reaches lies in it).
std::optional<Shown> DismissalOver(glm::vec2 point, const Keep& keep = {});

// A touch a lesson asks for outside the levels.
struct LessonTouch {
  glm::vec2 from{0};
  glm::vec2 to{0};
  bool drag = false;
  std::string what;  // for the logs: the step, and the popup cleared over its target if one was
};

// Follows the lessons: a step's hand settles on its target for a second before it is followed, a popup the
// dismissals clear that stands over the target is cleared first, and a step with words only takes a tap
// anywhere. `now` counts in seconds of the game's frames.
class LessonFollower {
 public:
  // The touch the running lesson asks for, once its hand has settled; nothing while no lesson runs, or
  // while it settles. The caller makes the touch.
  std::optional<LessonTouch> Next(double now, const Keep& keep = {});

 private:
  int step_ = -1;
  std::optional<double> since_;
};

// Whether a lesson runs outside the levels and points at what to touch.
bool LessonShowing();

}  // namespace playtest
