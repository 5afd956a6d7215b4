#include "level/reward_icons.h"

#include <glm/geometric.hpp>

#include "platform/tween_move_towards.h"
#include "platform/ui_rect.h"
#include "platform/world.h"

namespace kalvette {

namespace {

// Icons on a canvas are placed by their rect; elsewhere by their position.
glm::vec3 Where(platform::Node& n) {
  if (platform::UiRect* rect = n.GetComponent<platform::UiRect>()) return {rect->anchoredPosition, n.LocalPosition().z};
  return n.LocalPosition();
}

}  // namespace

void MoveCollectable::Place(platform::Node& icon, glm::vec3 at) {
  if (platform::UiRect* rect = icon.GetComponent<platform::UiRect>()) {
    rect->anchoredPosition = glm::vec2(at);
  } else {
    icon.SetLocalPosition(at);
  }
}

void MoveCollectable::Start() { originalPos = Where(node()); }

void MoveCollectable::Update() {
  if (landed_) return;
  const float dt = platform::Time::unscaledDeltaTime();
  if (waited_ < kDelay) {
    waited_ += dt;
    return;
  }
  glm::vec3 at = Where(node());
  at = platform::MoveTowards(at, glm::vec3(targetPos.x, targetPos.y, at.z), speed * lerpTime * dt);
  Place(node(), at);
  lerpTime += 0.12f * 60 * dt;  // it gathers speed toward the counter
  if (glm::length(glm::vec2(at) - glm::vec2(targetPos)) >= kArrivedWithin) return;
  landed_ = true;
  if (GenerateCollectableCoins* spawner = GenerateCollectableCoins::instance()) spawner->Landed(kind);
  platform::Destroy(node());
}

}  // namespace kalvette
