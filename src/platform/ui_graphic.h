#pragma once
// Base of everything a canvas draws (images, labels, an input field's caret).
// A graphic draws into its node's rect; the canvas calls it in hierarchy
// order. Only graphics marked as raycast targets take touches.

#include <glm/glm.hpp>

#include <vector>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/draw_list.h"
#include "platform/ui_rect.h"

namespace platform {

// A vertex in a rect's local space (canvas units, y up) with its texture coordinate.
struct UiVertex {
  glm::vec2 position;
  glm::vec2 uv;
};

// What a graphic is given to draw with.
struct UiDraw {
  DrawList& list;
  SortKey key;            // the canvas's pass; order grows with every graphic
  glm::mat4 toScreen{1};  // the graphic's local space to screen pixels
  UiBox box;              // the node's rect in its local space
  float pixelScale = 1;   // screen pixels per canvas unit at this node (for sharp text)

  // Triangles in local space (a multiple of three vertices); texture null draws solid colour.
  void Triangles(Texture* texture, const std::vector<UiVertex>& local, const Color& color);
};

// Screen pixels per local unit of a matrix from local space to the screen, rounded so that
// the same placement always gives the same value.
float PixelScaleOf(const glm::mat4& toScreen);

class UiGraphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  // Set by the widget that owns this graphic (pressed, unavailable); multiplies color.
  Color tint = Color::White();

  Color DrawColor() const { return color * tint; }
  virtual void DrawUi(UiDraw& draw) = 0;
  // Called by the canvas before drawing or reporting, with the pixel scale it will draw at.
  virtual void Prepare(const UiBox& box, float pixelScale) {}
  // Whether a point in local space hits (the whole rect by default).
  virtual bool HitsLocalPoint(glm::vec2 local, const UiBox& box) const { return box.Contains(local); }
};

}  // namespace platform
