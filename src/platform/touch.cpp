/*
 * Turns the frame's pointer input into calls on whatever was pressed. The interface is tried
 * before the world's colliders: a hit there is reported to the sink, while a collider's node has
 * its components' mouse hooks called. The press picks the target, and one static state keeps it
 * until release, so later moves never hit-test again.
 */
#include <functional>

#include "platform/collider.h"
#include "platform/drawable.h"
#include "platform/input.h"
#include "platform/pointer.h"
#include "platform/world.h"

namespace platform {
namespace touch {
namespace {

struct TouchState {
  PointerSink* sink = nullptr;
  Ref<Node> target;
  bool onInterface = false;
  bool active = false;
  std::uint64_t pressFrame = 0;
};

TouchState& T() {
  static TouchState t;
  return t;
}

Node* InterfaceHit(glm::vec2 p) {
  for (ScreenLayer* layer : ScreenLayer::ByHitOrder()) {
    if (Node* n = layer->HitTest(p)) return n;
  }
  return nullptr;
}

Node* ColliderHit(glm::vec2 p) {
  Camera* cam = Camera::Main();
  if (!cam) return nullptr;
  auto hit = physics::Raycast(cam->ScreenPointToRay(p));
  return hit ? &hit->collider->node() : nullptr;
}

// Every component of the node hears the touch, in their order.
void Send(Node& n, void (Component::*hook)(), const char* what) {
  // A hook may destroy the node or change its components, so the list is copied first and each Ref
  // is checked again before its call.
  Ref<Node> keep(n);
  std::vector<Ref<Component>> comps;
  for (auto& c : n.Components()) comps.emplace_back(c.get());
  for (auto& c : comps) {
    if (!keep) return;
    if (Component* comp = c.Get()) World::Guard(comp, what, [&] { (comp->*hook)(); });
  }
}

}  // namespace

void SetInterfaceSink(PointerSink* sink) { T().sink = sink; }
Node* CurrentTarget() { return T().active ? T().target.Get() : nullptr; }

Node* Probe(glm::vec2 screenPoint) {
  if (Node* n = InterfaceHit(screenPoint)) return n;
  return ColliderHit(screenPoint);
}

void Dispatch() {
  TouchState& t = T();
  glm::vec2 p = Input::PointerPosition();
  std::uint64_t frame = World::Get().Clock().frame;
  if (Input::Wheel() != 0 && t.sink) t.sink->Scrolled(p, Input::Wheel());

  if (Input::PointerDown()) {
    t.active = true;
    t.pressFrame = frame;
    if (Node* ui = InterfaceHit(p)) {
      t.onInterface = true;
      t.target = ui;
      if (t.sink) t.sink->PointerPressed(*ui, p);
    } else {
      t.onInterface = false;
      Node* n = ColliderHit(p);
      // Null on a miss: the touch still counts as active, but its drags and release reach nobody.
      t.target = n;
      if (n) Send(*n, &Component::OnMouseDown, "OnMouseDown");
    }
    return;
  }
  if (!t.active) return;
  if (Input::PointerHeld()) {
    // Pressed in frame 10, the first move or drag goes out in frame 11 at the earliest.
    if (frame == t.pressFrame) return;
    if (t.onInterface) {
      if (t.sink) t.sink->PointerMoved(p);
    } else if (Node* n = t.target.Get()) {
      Send(*n, &Component::OnMouseDrag, "OnMouseDrag");
    }
    return;
  }
  if (Input::PointerUp()) {
    // Cleared before the release is sent, so CurrentTarget() is already null inside OnMouseUp.
    t.active = false;
    if (t.onInterface) {
      if (t.sink) t.sink->PointerReleased(p, !Input::Focused());
    } else if (Node* n = t.target.Get()) {
      Send(*n, &Component::OnMouseUp, "OnMouseUp");
    }
    t.target.Reset();
  }
}

}  // namespace touch
}  // namespace platform
