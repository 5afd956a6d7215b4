/*
 * One shared record holds the popup that is up and a queue of the rest; Pump notices a close by
 * checking visibility.
 */
#include "level/result_popup_line.h"

#include <deque>

#include "shell/menu_system_nodes.h"

namespace kalvette::result_popups {
namespace {

struct Line {
  platform::Ref<platform::Node> up;
  std::deque<platform::Ref<platform::Node>> waiting;
};

Line& TheLine() {
  static Line line;
  return line;
}

// A popup under a hidden parent counts as closed too.
bool Up(const platform::Ref<platform::Node>& popup) { return popup && popup->ActiveInHierarchy(); }

}  // namespace

void Show(const platform::Ref<platform::Node>& popup) {
  if (!popup) return;
  Line& line = TheLine();
  // The popup already up is shown again, not queued behind itself.
  if (Up(line.up) && line.up.Get() != popup.Get()) {
    line.waiting.push_back(popup);
    return;
  }
  line.up = popup;
  SetShownWithParent(popup, true);
}

bool Busy() {
  const Line& line = TheLine();
  return Up(line.up) || !line.waiting.empty();
}

void Pump() {
  Line& line = TheLine();
  if (Up(line.up)) return;
  line.up = {};
  while (!line.waiting.empty()) {
    // A copy, since pop_front destroys the queued element.
    platform::Ref<platform::Node> next = line.waiting.front();
    line.waiting.pop_front();
    if (!next) continue;  // its scene has gone
    line.up = next;
    SetShownWithParent(next, true);
    return;
  }
}

// Hides nothing: a popup still up stays on screen, merely untracked.
void Clear() { TheLine() = {}; }

}  // namespace kalvette::result_popups
