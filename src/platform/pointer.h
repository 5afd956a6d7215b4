#pragma once
// Where touches go. At the press, screen layers (canvases) are asked first,
// top sort order first; the layer that hits owns the whole touch through the
// interface sink. Otherwise the touch goes to the nearest collider under the
// finger: down, drag (every frame from the next one on) and up go to the node
// first touched, even after it was hidden or renamed.

#include <glm/glm.hpp>

#include "platform/node.h"
#include "platform/object.h"

namespace platform {

// The interface module's side of a touch that landed on a canvas.
class PointerSink {
 public:
  virtual ~PointerSink() = default;
  virtual void PointerPressed(Node& hit, glm::vec2 position) = 0;
  virtual void PointerMoved(glm::vec2 position) = 0;
  virtual void PointerReleased(glm::vec2 position, bool cancelled) = 0;
  virtual void Scrolled(glm::vec2 position, float steps) = 0;
};

namespace touch {
void SetInterfaceSink(PointerSink* sink);
// Runs the frame's touch dispatch (the world calls it before updates).
void Dispatch();
// The node that took the current touch (canvas or collider), if any.
Node* CurrentTarget();
// What a touch at this screen point would reach: a canvas node or a collider's node.
Node* Probe(glm::vec2 screenPoint);
}  // namespace touch

}  // namespace platform
