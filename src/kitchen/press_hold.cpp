#include "kitchen/press_hold.h"

#include <utility>

namespace kalvette {

void PressHold::Begin(std::function<void()> stop) {
  End();
  held_ = true;
  stop_ = std::move(stop);
}

void PressHold::End() {
  if (!held_) return;
  held_ = false;
  // Taken out first: the stop may begin another hold.
  std::function<void()> stop = std::move(stop_);
  stop_ = nullptr;
  if (stop) stop();
}

}  // namespace kalvette
