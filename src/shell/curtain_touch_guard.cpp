#include "shell/curtain_touch_guard.h"

#include "shell/menu_system.h"

namespace kalvette {

// Only while closing: the opening curtain lets the new screen's touches through as the clouds part.
bool CurtainTouchGuard::HitsLocalPoint(glm::vec2 local, const platform::UiBox& box) const {
  return MenuSystem::CurtainClosing() && box.Contains(local);
}

}  // namespace kalvette
