/*
 * Works out where a node's rect lies, afresh on each call, from the anchors, pivots and sizes
 * along its chain of parents. FrameOf climbs to the outermost canvas, then applies ChildFrame
 * downwards to get a box and a matrix to canvas space. The screen queries put the canvas's own
 * matrix in front of that one, or the identity when there is no canvas.
 */
#include "platform/ui_rect.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <vector>

#include "platform/node.h"
#include "platform/ui_canvas.h"

namespace platform {

void UiRect::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  // With both anchors at one point the anchored span is zero, so sizeDelta is the whole size.
  anchorMin = anchorMax = pivot = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

void UiRect::Stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  // The offset makes up for uneven insets. In a parent 200 wide, left 10 and right 30 give a width
  // of 160 and a centre at 100 - 10 = 90, so the rect spans 10 to 170.
  anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
  sizeDelta = {-(left + right), -(bottom + top)};
}

UiFrame ChildFrame(const UiFrame& parent, const Node& child) {
  const UiRect* r = child.GetComponent<UiRect>();
  if (!r) return parent;
  glm::vec2 lo = parent.box.min + r->anchorMin * parent.box.size;
  glm::vec2 hi = parent.box.min + r->anchorMax * parent.box.size;
  glm::vec2 size = hi - lo + r->sizeDelta;
  glm::vec2 pivotAt = lo + (hi - lo) * r->pivot + r->anchoredPosition;
  // The order matters: scale, then rotation, then the move to the pivot. The box has its pivot at
  // the origin, so both turn and stretch around it.
  glm::mat4 local = glm::translate(glm::mat4(1), glm::vec3(pivotAt, 0)) * glm::mat4_cast(child.LocalRotation()) *
                    glm::scale(glm::mat4(1), child.LocalScale());
  return {parent.toCanvas * local, {-r->pivot * size, size}};
}

UiCanvas* RootCanvasOf(const Node& n) {
  // The walk does not stop at the first canvas; each later find replaces it, which leaves the
  // outermost.
  UiCanvas* root = nullptr;
  for (const Node* p = &n; p; p = p->Parent()) {
    if (UiCanvas* c = p->GetComponent<UiCanvas>()) root = c;
  }
  return root;
}

UiFrame FrameOf(const Node& n) {
  UiCanvas* root = RootCanvasOf(n);
  // The canvas's own node stays out of the chain because RootFrame already describes it.
  const Node* top = root ? &root->node() : nullptr;
  std::vector<const Node*> chain;
  for (const Node* p = &n; p && p != top; p = p->Parent()) chain.push_back(p);
  UiFrame frame = root ? root->RootFrame() : UiFrame{};
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) frame = ChildFrame(frame, **it);
  return frame;
}

UiFrame UiRect::Frame() const { return FrameOf(node()); }

UiCanvas* UiRect::Canvas() const { return RootCanvasOf(node()); }

glm::mat4 UiRect::ToScreen() const {
  UiCanvas* c = Canvas();
  return (c ? c->CanvasToScreen() : glm::mat4(1)) * Frame().toCanvas;
}

void BoxCorners(const glm::mat4& toScreen, const UiBox& box, glm::vec2 out[4]) {
  glm::vec2 hi = box.max();
  glm::vec2 local[4] = {{box.min.x, hi.y}, {hi.x, hi.y}, {hi.x, box.min.y}, {box.min.x, box.min.y}};
  for (int i = 0; i < 4; ++i) out[i] = glm::vec2(toScreen * glm::vec4(local[i], 0, 1));
}

glm::vec4 BoundsOf(const glm::vec2 p[4]) {
  glm::vec2 lo = glm::min(glm::min(p[0], p[1]), glm::min(p[2], p[3]));
  glm::vec2 hi = glm::max(glm::max(p[0], p[1]), glm::max(p[2], p[3]));
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void UiRect::ScreenCorners(glm::vec2 out[4]) const {
  UiCanvas* c = Canvas();
  UiFrame f = Frame();
  BoxCorners((c ? c->CanvasToScreen() : glm::mat4(1)) * f.toCanvas, f.box, out);
}

glm::vec4 UiRect::ScreenRect() const {
  glm::vec2 p[4];
  ScreenCorners(p);
  return BoundsOf(p);
}

glm::vec2 UiRect::ScreenCenter() const {
  glm::vec4 r = ScreenRect();
  return {r.x + r.z / 2, r.y + r.w / 2};
}

// Takes the point back into local space, so a rotated rect is tested by its true shape and not by
// its larger bounding box.
bool UiRect::ContainsScreenPoint(glm::vec2 p) const {
  UiFrame f = Frame();
  UiCanvas* c = Canvas();
  glm::mat4 toScreen = (c ? c->CanvasToScreen() : glm::mat4(1)) * f.toCanvas;
  glm::vec2 local = glm::vec2(glm::inverse(toScreen) * glm::vec4(p, 0, 1));
  return f.box.Contains(local);
}

}  // namespace platform
