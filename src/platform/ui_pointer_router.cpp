/*
 * Turns touch and wheel events in screen pixels into hook calls on interface components. A press
 * fixes its press and drag targets by walking up from the node that was hit, and later moves and
 * the release go to those targets, wherever the pointer is by then. Crossing the drag threshold
 * hands the touch from the press target to the drag target when the two differ. A release clears
 * the state first, then reports the end of the drag, the release and perhaps a click.
 */
#include "platform/ui_pointer_router.h"

#include "platform/drawable.h"
#include "platform/node.h"
#include "platform/ui_canvas.h"
#include "platform/ui_pointer_events.h"
#include "platform/world.h"

namespace platform {
namespace {

// The nearest enabled component implementing H, from the node up.
template <typename H>
Component* Nearest(const Node* from) {
  // A disabled handler is passed over, so an enabled one further up can still take the event. The
  // cast to H also serves as the test, since handlers are interfaces mixed into components.
  for (const Node* n = from; n; n = n->Parent()) {
    for (const auto& c : n->Components()) {
      if (c->Alive() && c->IsActiveAndEnabled() && dynamic_cast<H*>(c.get())) return c.get();
    }
  }
  return nullptr;
}

// Calls a handler's hook, logging whatever it throws; nothing happens when the handler is gone.
template <typename H, typename F>
void Call(const Ref<Component>& target, const char* what, F&& f) {
  Component* c = target.Get();
  if (!c) return;
  if (H* h = dynamic_cast<H*>(c)) World::Guard(c, what, [&] { f(*h); });
}

}  // namespace

UiPointerRouter& UiPointerRouter::Get() {
  static UiPointerRouter router;
  return router;
}

void UiPointerRouter::Install() { touch::SetInterfaceSink(&Get()); }

Node* UiPointerRouter::HitAt(glm::vec2 p) {
  for (ScreenLayer* layer : ScreenLayer::ByHitOrder()) {
    if (Node* n = layer->HitTest(p)) return n;
  }
  return nullptr;
}

// Compares handlers, not nodes: a label inside a button still counts as the button, while another
// press handler drawn over it does not.
bool UiPointerRouter::Inside(glm::vec2 p) const {
  Node* hit = HitAt(p);
  return hit && press_ && Nearest<UiPressHandler>(hit) == press_.Get();
}

void UiPointerRouter::PointerPressed(Node& hit, glm::vec2 position) {
  active_ = true;
  dragging_ = false;
  pressPosition_ = lastPosition_ = position;
  UiCanvas* canvas = RootCanvasOf(hit);
  // Positions are in pixels and the threshold is in reference pixels, so a canvas scale of 2 needs
  // 20 pixels of travel.
  thresholdPixels_ = kDragThreshold * (canvas ? canvas->Scale() : 1.f);
  press_ = Nearest<UiPressHandler>(&hit);
  drag_ = Nearest<UiDragHandler>(&hit);
  UiPointerEvent e{position, position};
  // The drag target hears the press first, so a gliding list stops before the item under the
  // finger reacts.
  Call<UiDragHandler>(drag_, "OnDragPress", [&](UiDragHandler& h) { h.OnDragPress(e); });
  Call<UiPressHandler>(press_, "OnPointerDown", [&](UiPressHandler& h) { h.OnPointerDown(e); });
}

void UiPointerRouter::PointerMoved(glm::vec2 position) {
  if (!active_) return;
  UiPointerEvent e{position, pressPosition_, position - lastPosition_};
  lastPosition_ = position;
  if (!dragging_ && drag_ && glm::length(position - pressPosition_) >= thresholdPixels_) {
    dragging_ = true;
    // One component may be both targets and then keeps its press. Otherwise the press is cancelled
    // and dropped, so the later release cannot click it.
    if (press_ != drag_) {
      Call<UiPressHandler>(press_, "OnPointerCancel", [](UiPressHandler& h) { h.OnPointerCancel(); });
      press_.Reset();
    }
    Call<UiDragHandler>(drag_, "OnBeginDrag", [&](UiDragHandler& h) { h.OnBeginDrag(e); });
  }
  if (dragging_) Call<UiDragHandler>(drag_, "OnDrag", [&](UiDragHandler& h) { h.OnDrag(e); });
  if (press_) {
    e.inside = Inside(position);
    Call<UiPressHandler>(press_, "OnPointerMove", [&](UiPressHandler& h) { h.OnPointerMove(e); });
  }
}

void UiPointerRouter::PointerReleased(glm::vec2 position, bool cancelled) {
  if (!active_) return;
  active_ = false;
  UiPointerEvent e{position, pressPosition_, position - lastPosition_};
  // Hooks run on local copies after the members are cleared, so a hook that asks for the targets
  // finds none, and a nested release returns at once.
  Ref<Component> press = press_, drag = drag_;
  bool dragged = dragging_;
  press_.Reset();
  drag_.Reset();
  dragging_ = false;
  if (dragged) Call<UiDragHandler>(drag, "OnEndDrag", [&](UiDragHandler& h) { h.OnEndDrag(e); });
  if (cancelled) {
    Call<UiPressHandler>(press, "OnPointerCancel", [](UiPressHandler& h) { h.OnPointerCancel(); });
    return;
  }
  Node* hit = HitAt(position);
  e.inside = hit && press && Nearest<UiPressHandler>(hit) == press.Get();
  Call<UiPressHandler>(press, "OnPointerUp", [&](UiPressHandler& h) { h.OnPointerUp(e); });
  // A component that kept its press through its own drag gets OnPointerUp but no click.
  if (e.inside && !dragged) {
    ++clicks_;
    Call<UiPressHandler>(press, "OnPointerClick", [&](UiPressHandler& h) { h.OnPointerClick(e); });
  }
}

void UiPointerRouter::Scrolled(glm::vec2 position, float steps) {
  Node* hit = HitAt(position);
  if (!hit) return;
  Ref<Component> target = Nearest<UiScrollHandler>(hit);
  UiPointerEvent e{position, position};
  e.scrollSteps = steps;
  Call<UiScrollHandler>(target, "OnScroll", [&](UiScrollHandler& h) { h.OnScroll(e); });
}

}  // namespace platform
