#pragma once
// A canvas: the root of an interface tree drawn over the world. Its scaler
// maps a 1280x720 reference layout onto any screen, matching width, height
// or a blend of the two (0 width, 1 height). Canvases draw and take touches
// in sort order; a nested canvas with overrideSorting draws and hits in its
// own order, otherwise it is simply part of the canvas above it. Within a
// canvas, graphics draw in hierarchy order (parents before children,
// siblings in order) and the top-most raycast target takes the touch.

#include <glm/glm.hpp>

#include <vector>

#include "platform/component.h"
#include "platform/drawable.h"
#include "platform/ui_rect.h"

namespace platform {

class UiGraphic;

// One graphic as the canvas sees it this frame.
struct UiCanvasItem {
  UiGraphic* graphic = nullptr;
  glm::mat4 toScreen{1};      // where it is hit
  glm::mat4 drawToScreen{1};  // where it is drawn (pressed content sinks)
  UiBox box;
  glm::vec4 clip{0};  // screen pixels; width 0: none
  float pixelScale = 1;
};

class UiCanvas : public Component, public ScreenLayer {
 public:
  int sortOrder = 0;
  bool overrideSorting = false;
  glm::vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;

  UiCanvas() = default;
  UiCanvas(const UiCanvas&) = default;
  // Never left registered as a layer once gone, whatever path destroyed it.
  ~UiCanvas() override { ScreenLayer::Unregister(this); }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  int SortOrder() const override;
  void DrawScreen(DrawContext& ctx) override;
  Node* HitTest(glm::vec2 screenPoint) override;

  // Screen pixels per canvas unit (of the outermost canvas's scaler).
  float Scale() const;
  // The canvas's size in canvas units.
  glm::vec2 Size() const;
  glm::mat4 CanvasToScreen() const;
  UiFrame RootFrame() const { return {glm::mat4(1), {{0, 0}, Size()}}; }
  bool IsRoot() const;
  bool DrawsItself() const { return IsRoot() || overrideSorting; }
  // Lays out and re-renders what changed (runs every frame after the late updates of game code).
  void Refresh();
  // The graphics this canvas draws, in drawing order.
  std::vector<UiCanvasItem> Items() const;

 private:
  void Walk(const Node& n, const UiFrame& frame, glm::vec2 offset, glm::vec4 clip,
            std::vector<UiCanvasItem>& out) const;
};

// The canvas scaler's factor: screen pixels per reference pixel.
float CanvasScaleFor(glm::vec2 screen, glm::vec2 reference, float matchWidthOrHeight);

}  // namespace platform
