#pragma once
// A scrolling list or map: a viewport that clips a larger content rect.
// The content follows the finger (the drag threshold keeps taps as taps),
// rubber-bands past its edges, glides on with inertia after release and
// springs back inside. The wheel scrolls it too. Motion uses unscaled time,
// so lists still scroll while the game is paused.

#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/ui_pointer_events.h"
#include "platform/ui_rect.h"

namespace platform {

class UiScrollView : public Component, public UiDragHandler, public UiScrollHandler {
 public:
  Ref<UiRect> content;
  Ref<UiRect> viewport;  // empty: this node's rect
  bool horizontal = false;
  bool vertical = true;
  bool elastic = true;
  float elasticity = 0.1f;  // seconds to spring back inside
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  float wheelStep = 60;             // canvas units per wheel step

  glm::vec2 Velocity() const { return velocity_; }
  bool Dragging() const { return dragging_; }
  // 0 at the left / bottom end, 1 at the right / top end (on axes where the content is larger).
  glm::vec2 NormalizedPosition() const;
  void SetNormalizedPosition(glm::vec2 position);
  void StopMovement() { velocity_ = glm::vec2(0); }

  void OnEnable() override;
  void LateUpdate() override;
  void OnDragPress(const UiPointerEvent& e) override { StopMovement(); }
  void OnBeginDrag(const UiPointerEvent& e) override;
  void OnDrag(const UiPointerEvent& e) override;
  void OnEndDrag(const UiPointerEvent& e) override { dragging_ = false; }
  void OnScroll(const UiPointerEvent& e) override;

 private:
  struct Bounds {
    glm::vec2 contentMin, contentMax, viewMin, viewMax;
  };
  UiRect* View() const;
  // Content and view in the space of the content's parent (where anchoredPosition lives).
  bool Measure(Bounds& out) const;
  // How far the content must move to be back inside, were it moved by shift.
  glm::vec2 Correction(const Bounds& b, glm::vec2 shift) const;
  glm::vec2 ToContentSpace(glm::vec2 screen) const;
  glm::vec2 Axes() const { return {horizontal ? 1.f : 0.f, vertical ? 1.f : 0.f}; }

  bool dragging_ = false;
  glm::vec2 velocity_{0};
  glm::vec2 dragPointer_{0};
  glm::vec2 dragContent_{0};
  glm::vec2 lastContent_{0};
};

}  // namespace platform
