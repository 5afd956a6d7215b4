/*
 * Walks a canvas's node tree into a flat list of graphics in drawing order, each with its
 * matrices, box and clip, which preparation, drawing and hit testing all use. The root canvas's
 * LateUpdate applies the layouts and prepares its graphics. DrawScreen goes through the list
 * forwards and HitTest backwards, so the graphic drawn last is tried first. Clips are x, y, width
 * and height in screen pixels, and a width of 0 means no clip.
 */
#include "platform/ui_canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/node.h"
#include "platform/ui_graphic.h"
#include "platform/ui_inspect.h"
#include "platform/ui_layout.h"
#include "platform/ui_pointer_router.h"

namespace platform {
namespace {

glm::vec4 Intersect(glm::vec4 a, glm::vec4 b) {
  if (a.z <= 0) return b;
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
  // An empty intersection keeps a tiny positive width so that it still clips everything away.
  return {x0, y0, std::max(x1 - x0, 1e-4f), std::max(y1 - y0, 0.f)};
}

bool InsideClip(glm::vec4 clip, glm::vec2 p) {
  return clip.z <= 0 || (p.x >= clip.x && p.y >= clip.y && p.x < clip.x + clip.z && p.y < clip.y + clip.w);
}

}  // namespace

float CanvasScaleFor(glm::vec2 screen, glm::vec2 reference, float match) {
  // Blending in log space keeps a 2x-wide, 0.5x-high screen at scale 1 for match 0.5.
  float w = std::log2(screen.x / reference.x);
  float h = std::log2(screen.y / reference.y);
  // On a 2560x720 screen with a 1280x720 reference, w is 1 and h is 0, so match 0.5 gives 2^0.5,
  // about 1.41. All sizes must be above 0 for the logarithms.
  return std::exp2(w + (h - w) * std::clamp(match, 0.f, 1.f));
}

void UiCanvas::OnEnable() {
  ScreenLayer::Register(this);
  UiPointerRouter::Install();
  InstallUiInspection();
}

void UiCanvas::OnDisable() { ScreenLayer::Unregister(this); }

void UiCanvas::LateUpdate() {
  if (IsRoot()) Refresh();
}

bool UiCanvas::IsRoot() const {
  for (const Node* p = node().Parent(); p; p = p->Parent()) {
    if (p->GetComponent<UiCanvas>()) return false;
  }
  return true;
}

int UiCanvas::SortOrder() const {
  if (DrawsItself()) return sortOrder;
  UiCanvas* root = RootCanvasOf(node());
  return root ? root->sortOrder : sortOrder;
}

// A nested canvas takes the root's factor, so its own referenceResolution and matchWidthOrHeight
// go unused while it has a root above it.
float UiCanvas::Scale() const {
  if (!IsRoot()) {
    if (UiCanvas* root = RootCanvasOf(node())) return root->Scale();
  }
  return CanvasScaleFor(Camera::ScreenSize(), referenceResolution, matchWidthOrHeight);
}

glm::vec2 UiCanvas::Size() const { return Camera::ScreenSize() / Scale(); }

glm::mat4 UiCanvas::CanvasToScreen() const {
  float s = Scale();
  // Canvas y runs up from the bottom and screen y down from the top, so canvas (0, 0) lands at (0,
  // screen height).
  return glm::scale(glm::translate(glm::mat4(1), glm::vec3(0, Camera::ScreenSize().y, 0)), glm::vec3(s, -s, 1));
}

void UiCanvas::Walk(const Node& n, const UiFrame& frame, glm::vec2 offset, glm::vec4 clip,
                    std::vector<UiCanvasItem>& out) const {
  if (!n.ActiveInHierarchy()) return;
  // The starting node is exempt, or a canvas with overrideSorting would stop its own walk at once.
  if (&n != &node()) {
    // A nested canvas that sorts itself draws in its own pass.
    if (UiCanvas* nested = n.GetComponent<UiCanvas>(); nested && nested->Enabled() && nested->overrideSorting) return;
  }
  glm::mat4 canvasToScreen = CanvasToScreen();
  glm::mat4 toScreen = canvasToScreen * frame.toCanvas;
  // The offset is applied in canvas units, before scaling, and only to the drawing matrix, so
  // pressed content keeps its hit area.
  glm::mat4 drawToScreen = canvasToScreen * glm::translate(glm::mat4(1), glm::vec3(offset, 0)) * frame.toCanvas;
  for (UiGraphic* g : n.GetComponents<UiGraphic>()) {
    if (g->Enabled()) out.push_back({g, toScreen, drawToScreen, frame.box, clip, PixelScaleOf(toScreen)});
  }
  if (const UiRect* r = n.GetComponent<UiRect>()) {
    // Offset and clip change after this node's own graphics are listed, so they affect its
    // descendants only.
    offset += r->contentOffset;
    if (r->clipsChildren) {
      glm::vec2 corners[4];
      BoxCorners(toScreen, frame.box, corners);
      clip = Intersect(clip, BoundsOf(corners));
    }
  }
  for (const auto& child : n.Children()) Walk(*child, ChildFrame(frame, *child), offset, clip, out);
}

std::vector<UiCanvasItem> UiCanvas::Items() const {
  std::vector<UiCanvasItem> items;
  Walk(node(), IsRoot() ? RootFrame() : FrameOf(node()), {0, 0}, glm::vec4(0), items);
  return items;
}

void UiCanvas::Refresh() {
  // Children before parents, twice: a parent that fits its children needs their sizes, and
  // children stretched by their parent need its size.
  std::vector<UiLayout*> layouts = node().GetComponentsInChildren<UiLayout>();
  for (int pass = 0; pass < 2; ++pass) {
    for (auto it = layouts.rbegin(); it != layouts.rend(); ++it) {
      if ((*it)->Enabled()) (*it)->Apply();
    }
  }
  for (const UiCanvasItem& item : Items()) item.graphic->Prepare(item.box, item.pixelScale);
}

void UiCanvas::DrawScreen(DrawContext& ctx) {
  if (!DrawsItself() || !IsActiveAndEnabled()) return;
  std::vector<ScreenLayer*> layers = ScreenLayer::ByDrawOrder();
  int rank = static_cast<int>(std::find(layers.begin(), layers.end(), this) - layers.begin());
  int order = 0;
  for (const UiCanvasItem& item : Items()) {
    // Refresh works from the root's items, which leave out nested canvases that sort themselves,
    // so their graphics are prepared here.
    item.graphic->Prepare(item.box, item.pixelScale);
    bool clippedAway = item.clip.z > 0 && (item.clip.z < 0.5f || item.clip.w < 0.5f);
    if (clippedAway) continue;  // a zero clip rectangle would read as "no clip" to the renderer
    ctx.list.SetClip(item.clip.z > 0 ? &item.clip : nullptr);
    UiDraw draw{ctx.list, SortKey{1 + rank, 0, order, 0}, item.drawToScreen, item.box, item.pixelScale};
    item.graphic->DrawUi(draw);
    // Triangles raises the key's order with each batch; carrying it on gives the next graphic a
    // higher order than this one.
    order = draw.key.order;
  }
  ctx.list.SetClip(nullptr);
}

Node* UiCanvas::HitTest(glm::vec2 p) {
  if (!DrawsItself() || !IsActiveAndEnabled()) return nullptr;
  std::vector<UiCanvasItem> items = Items();
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    // A graphic that is no raycast target lets the touch through to what lies beneath.
    if (!it->graphic->raycastTarget || !InsideClip(it->clip, p)) continue;
    glm::vec2 local = glm::vec2(glm::inverse(it->toScreen) * glm::vec4(p, 0, 1));
    if (it->graphic->HitsLocalPoint(local, it->box)) return &it->graphic->node();
  }
  return nullptr;
}

}  // namespace platform
