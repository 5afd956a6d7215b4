/*
 * Tells components about focus, pause and quit in two passes. The walk first gathers references to
 * the active, enabled components it meets, then each one that can still be reached is called
 * through World::Guard.
 */
#include "platform/app_events.h"

#include <vector>

#include "platform/scene.h"
#include "platform/world.h"

namespace platform {
namespace {

template <typename F>
void ForEachComponent(F&& f) {
  std::vector<Ref<Component>> all;
  ForEachNode(
      [&](Node& n) {
        for (auto& c : n.Components()) {
          if (c->IsActiveAndEnabled()) all.emplace_back(c.get());
        }
        return true;
      },
      false);
  // Handlers run only after the walk, so they may change the scene; a component destroyed by an
  // earlier handler gives null here and is skipped.
  for (auto& r : all) {
    if (Component* c = r.Get()) f(*c);
  }
}

}  // namespace

void BroadcastFocus(bool focused) {
  ForEachComponent(
      [&](Component& c) { World::Guard(&c, "OnApplicationFocus", [&] { c.OnApplicationFocus(focused); }); });
}

void BroadcastPause(bool paused) {
  ForEachComponent(
      [&](Component& c) { World::Guard(&c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
}

void BroadcastQuit() {
  ForEachComponent([&](Component& c) { World::Guard(&c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

}  // namespace platform
