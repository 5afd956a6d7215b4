#pragma once
// Things that draw. World drawables (sprites, particles, world text) are
// seen through the main camera and sorted by layer, order and depth; screen
// layers (canvases) draw on top in their sort order and take touches first.

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/draw_list.h"

namespace platform {

class Camera;
class Node;

struct DrawContext {
  DrawList& list;
  const Camera& camera;
  glm::vec2 screenSize;  // pixels
  float pixelScale;      // device pixels per reference pixel at this screen size
};

// A component that draws in the world pass. Registered while active and enabled.
class Drawable : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  virtual void Draw(DrawContext& ctx) = 0;
  // Screen rectangle (x, y, w, h in pixels) of what it shows, for the test driver.
  virtual bool ScreenRect(const Camera& camera, glm::vec4& rect) const { return false; }

  static const std::vector<Drawable*>& All();
};

// A canvas or other overlay drawn after the world.
class ScreenLayer {
 public:
  virtual ~ScreenLayer() = default;
  virtual int SortOrder() const = 0;
  virtual void DrawScreen(DrawContext& ctx) = 0;
  // The node a touch at this point reaches, or null when the point falls through.
  virtual Node* HitTest(glm::vec2 screenPoint) = 0;

  static void Register(ScreenLayer* layer);
  static void Unregister(ScreenLayer* layer);
  // Highest sort order first (the order touches are offered).
  static std::vector<ScreenLayer*> ByHitOrder();
  static std::vector<ScreenLayer*> ByDrawOrder();
};

// Named sorting layers, drawn in the order they are declared.
class SortingLayers {
 public:
  static void Define(const std::vector<std::string>& names);
  static int Order(std::string_view name);  // unknown names sort as "Default"
};

}  // namespace platform
