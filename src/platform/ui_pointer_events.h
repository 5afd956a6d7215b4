#pragma once
// What interface components implement to hear touches. A touch goes to the
// nearest handler of each kind on the way up from the graphic it landed on:
// the press handler hears down, moves, up and click; the drag handler takes
// over once the finger has moved past the drag threshold, and then the
// press handler is cancelled (a drag on a list never clicks its buttons).

#include <glm/glm.hpp>

namespace platform {

struct UiPointerEvent {
  glm::vec2 position{0};       // screen pixels, y down
  glm::vec2 pressPosition{0};  // where the touch began
  glm::vec2 delta{0};          // since the previous event of this touch
  bool inside = true;          // still over the handler that was pressed
  float scrollSteps = 0;       // wheel steps, up positive
};

class UiPressHandler {
 public:
  virtual ~UiPressHandler() = default;
  virtual void OnPointerDown(const UiPointerEvent& e) {}
  // Every frame the touch is held, from the frame after the press.
  virtual void OnPointerMove(const UiPointerEvent& e) {}
  virtual void OnPointerUp(const UiPointerEvent& e) {}
  // After the up, when released over the handler and not dragged.
  virtual void OnPointerClick(const UiPointerEvent& e) {}
  // The touch was taken by a drag or ended without a release (focus lost): nothing else follows.
  virtual void OnPointerCancel() {}
};

class UiDragHandler {
 public:
  virtual ~UiDragHandler() = default;
  // A touch began that may turn into a drag (a moving list stops under the finger).
  virtual void OnDragPress(const UiPointerEvent& e) {}
  virtual void OnBeginDrag(const UiPointerEvent& e) {}
  // Every frame of the drag, moved or not.
  virtual void OnDrag(const UiPointerEvent& e) {}
  virtual void OnEndDrag(const UiPointerEvent& e) {}
};

class UiScrollHandler {
 public:
  virtual ~UiScrollHandler() = default;
  virtual void OnScroll(const UiPointerEvent& e) = 0;
};

}  // namespace platform
