#pragma once
// The rect transform of interface nodes. A rect is placed inside its parent's
// rect by anchors (fractions of the parent), a pivot (a fraction of itself),
// an anchored position and a size delta, all in canvas units (reference
// pixels, y up). The node's local scale and z rotation apply around the
// pivot; a negative x scale mirrors what it shows, text included. The node's
// local position is not used: anchoredPosition places the rect.

#include <glm/glm.hpp>

#include "platform/component.h"

namespace platform {

class Node;
class UiCanvas;

// A rectangle in its own local space (the pivot at the origin), y up.
struct UiBox {
  glm::vec2 min{0};
  glm::vec2 size{0};
  glm::vec2 max() const { return min + size; }
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
  }
};

// What a node offers its children: its box and the matrix from its local space to canvas space.
struct UiFrame {
  glm::mat4 toCanvas{1};
  UiBox box;
};

class UiRect : public Component {
 public:
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0};
  glm::vec2 sizeDelta{100, 100};
  // Shifts how the descendants are drawn (a pressed button's content sinks) without moving where they are hit.
  glm::vec2 contentOffset{0};
  // Descendants are drawn and hit only inside this rect (scroll viewports).
  bool clipsChildren = false;

  // Anchors and pivot at one point of the parent, with a fixed size.
  void Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
  // Fills the parent less the insets (canvas units).
  void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

  glm::vec2 Size() const { return Frame().box.size; }
  UiBox LocalBox() const { return Frame().box; }
  UiFrame Frame() const;
  // Local space of this rect to screen pixels (y down).
  glm::mat4 ToScreen() const;
  // Corners on screen: top-left, top-right, bottom-right, bottom-left of the rect as laid out
  // (mirrored rects swap sides).
  void ScreenCorners(glm::vec2 out[4]) const;
  // The bounding box on screen: x, y, width, height in pixels.
  glm::vec4 ScreenRect() const;
  glm::vec2 ScreenCenter() const;
  bool ContainsScreenPoint(glm::vec2 p) const;
  // The canvas whose scaler this rect lives under (the outermost one), or null.
  UiCanvas* Canvas() const;
};

// The frame a child node gets from its parent's frame; a node without a rect passes its parent's on.
UiFrame ChildFrame(const UiFrame& parent, const Node& child);
// The frame of any node under a canvas (nodes without a rect take their parent's).
UiFrame FrameOf(const Node& n);
// The outermost canvas above or at n, or null.
UiCanvas* RootCanvasOf(const Node& n);
// Bounding box of four screen points: x, y, width, height.
glm::vec4 BoundsOf(const glm::vec2 p[4]);
// Corners of a local box on screen (top-left, top-right, bottom-right, bottom-left).
void BoxCorners(const glm::mat4& toScreen, const UiBox& box, glm::vec2 out[4]);

}  // namespace platform
