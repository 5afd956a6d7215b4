/*
 * Tracks one press through held_, over_ and armed_, and shows it by tint and content offset. A
 * press arms the component only once it has settled; a click needs that arming and uses it up, and
 * a cancel or disabling clears it.
 */
#include "platform/ui_selectable.h"

#include <algorithm>
#include <utility>

#include "platform/node.h"
#include "platform/ui_rect.h"
#include "platform/world.h"

namespace platform {

bool UiSelectable::Settled() const { return Time::realtimeSinceStartup() - shownAt_ >= settleSeconds; }

void UiSelectable::OnPointerDown(const UiPointerEvent& e) {
  armed_ = Settled();
  if (!armed_) {
    if (settleWhileTappedUpTo > 0) {
      // The cap keeps the wait finite. Enabled at 10 with a settle time of 0.5 and a limit of 2, a
      // press at 11.8 sets shownAt_ to 11.5, so presses count from 12.
      shownAt_ = std::min(Time::realtimeSinceStartup(), enabledAt_ + settleWhileTappedUpTo - settleSeconds);
    }
    return;
  }
  held_ = true;
  over_ = true;
  ShowState();
}

void UiSelectable::OnPointerMove(const UiPointerEvent& e) {
  over_ = e.inside;
  ShowState();
}

void UiSelectable::OnPointerUp(const UiPointerEvent& e) {
  held_ = false;
  ShowState();
}

void UiSelectable::OnPointerClick(const UiPointerEvent& e) {
  if (interactable && std::exchange(armed_, false)) Clicked();
}

void UiSelectable::OnPointerCancel() {
  held_ = armed_ = false;
  ShowState();
}

void UiSelectable::OnEnable() { shownAt_ = enabledAt_ = Time::realtimeSinceStartup(); }

void UiSelectable::OnDisable() {
  // Hidden while pressed, it must not come back pressed, nor click when the finger lifts.
  held_ = armed_ = false;
  ShowState();
}

void UiSelectable::ShowState() {
  UiGraphic* g = targetGraphic ? targetGraphic.Get() : node().GetComponent<UiGraphic>();
  if (g) g->tint = !interactable ? unavailableTint : Pressed() ? pressedTint : Color::White();
  if (UiRect* r = node().GetComponent<UiRect>()) r->contentOffset = Pressed() ? glm::vec2(0, -sinkDepth) : glm::vec2(0);
}

}  // namespace platform
