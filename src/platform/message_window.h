#pragma once
// A plain message in a window of its own, for what must reach the player
// before (or instead of) the game's own window.

#include <string>

namespace platform {

// Shows the message and waits for its OK; false when no window can be shown
// (no display), in which case the caller's log line is all there is.
bool ShowMessageWindow(const std::string& title, const std::string& text);

}  // namespace platform
