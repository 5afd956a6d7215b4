/*
 * Moves a content rect behind a viewport by changing its anchoredPosition. Each motion first calls
 * Measure, which brings both boxes into the space of the content's parent, and then Correction,
 * which tells how far the content is out of place. Dragging sets the position from the point where
 * the drag began and estimates a velocity; once the drag ends, LateUpdate uses that velocity to
 * glide or spring back. The wheel and SetNormalizedPosition move the content directly and stop any
 * motion.
 */
#include "platform/ui_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/node.h"
#include "platform/ui_canvas.h"
#include "platform/world.h"

namespace platform {
namespace {

// Pulled past an edge by `over`, the content shows less the further it goes, never more than a view.
float Rubber(float over, float view) {
  // A pull of 100 on a view of 100 shows as (1 - 1 / 1.55) * 100, about 35.5. An empty view would
  // divide by zero.
  if (view <= 0) return 0;
  return (1 - 1 / (std::abs(over) * 0.55f / view + 1)) * view * (over < 0 ? -1.f : 1.f);
}

// A critically damped spring towards target that lands on it and keeps its velocity in step.
float SpringTowards(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor on smoothTime keeps omega finite when the elasticity is zero.
  float omega = 2 / std::max(1e-4f, smoothTime);
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float pull = (velocity + omega * change) * dt;
  velocity = (velocity - omega * pull) * decay;
  float next = target + (change + pull) * decay;
  // True when the step reached or passed the target from either side, or ended within a hundredth
  // of it.
  if ((target - current > 0) == (next > target) || std::abs(next - target) < 0.01f) {
    velocity = 0;
    return target;
  }
  return next;
}

float AxisCorrection(float cMin, float cMax, float vMin, float vMax, float pivot) {
  // Content smaller than the view is held at its pivot's side.
  float excess = (vMax - vMin) - (cMax - cMin);
  // Widens the content's box to the view's size, split by the pivot. With a view of 0 to 100,
  // content at 10 to 70 and pivot 1, the box becomes -30 to 70, so the result is 30 and the
  // content ends at 40 to 100.
  if (excess > 0) {
    cMin -= excess * pivot;
    cMax += excess * (1 - pivot);
  }
  // A thousandth of a unit is rounding in the matrices, not a reason to spring (and lose the glide).
  constexpr float kSlack = 1e-3f;
  if (cMin > vMin + kSlack) return vMin - cMin;
  if (cMax < vMax - kSlack) return vMax - cMax;
  return 0;
}

void BoundsIn(const glm::mat4& toSpace, const UiBox& box, glm::vec2& lo, glm::vec2& hi) {
  glm::vec2 p[4];
  BoxCorners(toSpace, box, p);
  glm::vec4 r = BoundsOf(p);
  lo = {r.x, r.y};
  hi = {r.x + r.z, r.y + r.w};
}

}  // namespace

UiRect* UiScrollView::View() const { return viewport ? viewport.Get() : node().GetComponent<UiRect>(); }

void UiScrollView::OnEnable() {
  if (UiRect* v = View()) v->clipsChildren = true;
}

// On false the bounds are left unset, so callers must return. On true, content and its parent are
// known to exist, which Correction and ToContentSpace rely on.
bool UiScrollView::Measure(Bounds& b) const {
  UiRect* c = content.Get();
  UiRect* v = View();
  if (!c || !v || !c->node().Parent()) return false;
  glm::mat4 toParent = glm::inverse(FrameOf(*c->node().Parent()).toCanvas);
  UiFrame cf = c->Frame(), vf = v->Frame();
  BoundsIn(toParent * cf.toCanvas, cf.box, b.contentMin, b.contentMax);
  BoundsIn(toParent * vf.toCanvas, vf.box, b.viewMin, b.viewMax);
  return true;
}

glm::vec2 UiScrollView::Correction(const Bounds& b, glm::vec2 shift) const {
  glm::vec2 pivot = content->pivot;
  glm::vec2 out{AxisCorrection(b.contentMin.x + shift.x, b.contentMax.x + shift.x, b.viewMin.x, b.viewMax.x, pivot.x),
                AxisCorrection(b.contentMin.y + shift.y, b.contentMax.y + shift.y, b.viewMin.y, b.viewMax.y, pivot.y)};
  return out * Axes();
}

// Uses the parent's space, which stays put while the content moves, so the drag's starting point
// remains valid.
glm::vec2 UiScrollView::ToContentSpace(glm::vec2 screen) const {
  UiCanvas* canvas = RootCanvasOf(node());
  glm::mat4 toScreen = (canvas ? canvas->CanvasToScreen() : glm::mat4(1)) * FrameOf(*content->node().Parent()).toCanvas;
  return glm::vec2(glm::inverse(toScreen) * glm::vec4(screen, 0, 1));
}

void UiScrollView::OnBeginDrag(const UiPointerEvent& e) {
  if (!content || !content->node().Parent()) return;
  dragging_ = true;
  velocity_ = glm::vec2(0);
  // Taken where the threshold was crossed, not where the finger went down, so the content does not
  // jump by the threshold.
  dragPointer_ = ToContentSpace(e.position);
  dragContent_ = lastContent_ = content->anchoredPosition;
}

void UiScrollView::OnDrag(const UiPointerEvent& e) {
  Bounds b;
  if (!dragging_ || !Measure(b)) return;
  glm::vec2 axes = Axes();
  glm::vec2 now = content->anchoredPosition;
  // Built from the start of the drag instead of adding up steps, so the rubber band's shortening
  // does not pile up. A locked axis keeps its present position.
  glm::vec2 target = now + (dragContent_ + (ToContentSpace(e.position) - dragPointer_) - now) * axes;
  glm::vec2 fix = Correction(b, target - now);
  glm::vec2 view = b.viewMax - b.viewMin;
  for (int a = 0; a < 2; ++a) {
    if (fix[a] == 0) continue;
    // Taking off fix alone would put the content at the edge; Rubber gives back part of the pull.
    // With fix -100 and a view of 100 the target moves by about -64.5, leaving 35.5 showing.
    target[a] += elastic ? fix[a] - Rubber(fix[a], view[a]) : fix[a];
  }
  content->anchoredPosition = target;
  float dt = Time::unscaledDeltaTime();
  glm::vec2 frameVelocity = (target - lastContent_) / dt;
  // Smooths out jerky frames: at 0.02 seconds a fifth of the new speed is blended in, and from 0.1
  // seconds on it replaces the old one.
  velocity_ += (frameVelocity - velocity_) * std::min(1.f, dt * 10);
  lastContent_ = target;
}

void UiScrollView::LateUpdate() {
  Bounds b;
  if (dragging_ || !Measure(b)) return;
  float dt = Time::unscaledDeltaTime();
  glm::vec2 pos = content->anchoredPosition;
  glm::vec2 fix = Correction(b, glm::vec2(0));
  glm::vec2 axes = Axes();
  for (int a = 0; a < 2; ++a) {
    if (axes[a] == 0) {
      velocity_[a] = 0;
    } else if (elastic && fix[a] != 0) {
      // The spring takes over the glide's velocity, so content that runs past an edge slows and
      // returns without a jolt.
      pos[a] = SpringTowards(pos[a], pos[a] + fix[a], velocity_[a], elasticity, dt);
    } else if (inertia) {
      // The power of dt makes the slowdown independent of frame rate: at 0.135, a speed of 1000
      // falls to 135 after one second.
      velocity_[a] *= std::pow(decelerationRate, dt);
      if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
      pos[a] += velocity_[a] * dt;
    } else {
      velocity_[a] = 0;
    }
  }
  // The bounds were measured before the move, so the move is passed as the shift.
  if (!elastic) pos += Correction(b, pos - content->anchoredPosition);
  content->anchoredPosition = pos;
}

void UiScrollView::OnScroll(const UiPointerEvent& e) {
  Bounds b;
  if (!Measure(b)) return;
  StopMovement();
  glm::vec2 step{0};
  // Wheel up shows what is above (or, for a sideways list, what is to the left).
  if (vertical)
    step.y = -e.scrollSteps * wheelStep;
  else if (horizontal)
    step.x = e.scrollSteps * wheelStep;
  // Correction is added in full even when elastic, so the wheel stops at the edges without a
  // rubber band.
  content->anchoredPosition += step + Correction(b, step);
}

glm::vec2 UiScrollView::NormalizedPosition() const {
  Bounds b;
  if (!Measure(b)) return glm::vec2(0);
  glm::vec2 spare = (b.contentMax - b.contentMin) - (b.viewMax - b.viewMin);
  glm::vec2 out{0};
  for (int a = 0; a < 2; ++a) {
    // Content from -50 to 250 in a view of 0 to 100 has 200 to spare, giving 50 / 200 = 0.25.
    // Content that fits stays at 0.
    if (spare[a] > 0) out[a] = std::clamp((b.viewMin[a] - b.contentMin[a]) / spare[a], 0.f, 1.f);
  }
  return out;
}

void UiScrollView::SetNormalizedPosition(glm::vec2 position) {
  Bounds b;
  if (!Measure(b)) return;
  glm::vec2 spare = (b.contentMax - b.contentMin) - (b.viewMax - b.viewMin);
  for (int a = 0; a < 2; ++a) {
    if (spare[a] <= 0 || Axes()[a] == 0) continue;
    // The reverse of NormalizedPosition: 0.25 of 200 to spare puts the content's low edge 50 below
    // the view's.
    float wantedMin = b.viewMin[a] - std::clamp(position[a], 0.f, 1.f) * spare[a];
    content->anchoredPosition[a] += wantedMin - b.contentMin[a];
  }
  StopMovement();
}

}  // namespace platform
