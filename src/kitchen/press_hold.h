#pragma once
// A press held down on a kitchen button (a steamer, a pouring tap): the
// street starts it from its tap rule and says what stops the button. The
// kitchen ends it whenever the finger lifts, wherever it is then (on the
// button or off it), when the window loses focus, and when the kitchen is
// switched off or its level reset, so that nothing keeps running with no
// finger on it.

#include <functional>

namespace kalvette {

class PressHold {
 public:
  // Starts a hold; `stop` runs once when it ends. A hold still running is
  // ended first.
  void Begin(std::function<void()> stop);
  bool Held() const { return held_; }
  // Ends the hold, if any: its stop runs once.
  void End();

 private:
  bool held_ = false;
  std::function<void()> stop_;
};

}  // namespace kalvette
