#pragma once
// Routes a touch that landed on a canvas to the interface's handlers: press,
// moves, release and click to the nearest press handler up the tree; a drag,
// once past the threshold, to the nearest drag handler; the wheel to the
// nearest scroll handler under the pointer. Canvases install it as the touch
// dispatcher's interface sink.

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/pointer.h"

namespace platform {

class UiPointerRouter final : public PointerSink {
 public:
  static constexpr float kDragThreshold = 10;  // reference pixels

  static UiPointerRouter& Get();
  // Registers the router with the touch dispatcher (again after anything replaced it).
  static void Install();
  // The interface node under a screen point, top canvas first, or null.
  static Node* HitAt(glm::vec2 screenPoint);

  void PointerPressed(Node& hit, glm::vec2 position) override;
  void PointerMoved(glm::vec2 position) override;
  void PointerReleased(glm::vec2 position, bool cancelled) override;
  void Scrolled(glm::vec2 position, float steps) override;

  // The component hearing the current press (null once a drag took it), and the dragging one.
  Component* PressTarget() const { return press_.Get(); }
  Component* DragTarget() const { return dragging_ ? drag_.Get() : nullptr; }
  // How many releases have clicked what they pressed, since the start: a caller that notes it can tell
  // later whether a touch under way ended on something.
  std::uint64_t Clicks() const { return clicks_; }

 private:
  UiPointerRouter() = default;
  bool Inside(glm::vec2 position) const;

  Ref<Component> press_;
  Ref<Component> drag_;
  glm::vec2 pressPosition_{0};
  glm::vec2 lastPosition_{0};
  float thresholdPixels_ = kDragThreshold;
  bool active_ = false;
  bool dragging_ = false;
  std::uint64_t clicks_ = 0;
};

}  // namespace platform
