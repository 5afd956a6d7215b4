#include "level/reward_icons.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "level/generate_collectable_coins.h"
#include "level/rewards_in_flight.h"
#include "map/level_selection.h"
#include "platform/camera.h"
#include "platform/sprite.h"
#include "platform/tween_move_towards.h"
#include "platform/ui_rect.h"
#include "platform/world.h"
#include "shell/menu_system.h"

namespace kalvette {

namespace {

// The holder's units are reference pixels; the flight's numbers are in world units.
constexpr float kUnit = platform::kReferencePixelsPerUnit;

// Icons on a canvas are placed by their rect; elsewhere by their position.
glm::vec3 Where(platform::Node& n) {
  if (platform::UiRect* rect = n.GetComponent<platform::UiRect>()) return {rect->anchoredPosition, n.LocalPosition().z};
  return n.LocalPosition();
}

StateID CurrentScreen() {
  MenuSystem* menu = MenuSystem::instance();
  return menu ? menu->CurrentStateID() : StateID::NullStateID;
}

// Over the daily-quest panel the level map shows beside the pause screen, icons glide.
bool OverTheQuestPanel() {
  if (CurrentScreen() != StateID::PauseMenuState) return false;
  MenuSystem* menu = MenuSystem::instance();
  LevelSelection* levelMap = menu ? menu->node().GetComponent<LevelSelection>() : nullptr;
  return levelMap && levelMap->dailyQuestSystemScreen && levelMap->dailyQuestSystemScreen->ActiveInHierarchy();
}

float PlanarDistance(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a) - glm::vec2(b)); }

}  // namespace

void MoveCollectable::Place(platform::Node& icon, glm::vec3 at) {
  if (platform::UiRect* rect = icon.GetComponent<platform::UiRect>()) {
    rect->anchoredPosition = glm::vec2(at);
  } else {
    icon.SetLocalPosition(at);
  }
}

void MoveCollectable::SetRealTimeParticles(bool on) {
  for (const auto& animator : particleAnimatorUnscaleTime) {
    if (animator) animator->SetEnabled(on);
  }
}

void MoveCollectable::ChooseFlight() {
  if (chosen_) return;
  chosen_ = true;
  originalPos = Where(node());
  originalScale = node().LocalScale();
  targetScale = {0.35f, 0.35f, 0.45f};
  coinsAdded = goldsAdded = 0;
  // The slot machine draws its own layer over the icons' usual one.
  const bool slotMachine = CurrentScreen() == StateID::SlotMachineState;
  for (const auto& renderer : particleSystemRenderer) {
    if (!renderer) continue;
    renderer->sortingLayer = slotMachine ? "Fortune Wheel" : "CollectibleLayer";
    renderer->sortingOrder = slotMachine ? 7 : 5;
  }
  if (platform::Time::timeScale() < 1 || OverTheQuestPanel()) {
    SetRealTimeParticles(true);
    kinematic_ = true;
    speed = kGlideSpeed;
    enableFixedUpdate = false;
    enableCoroutine = true;
  } else {
    SetRealTimeParticles(false);
    kinematic_ = false;
    enableFixedUpdate = true;
    enableCoroutine = false;
  }
}

void MoveCollectable::EnableMovement() {
  chosen_ = true;
  kinematic_ = false;
  enableFixedUpdate = true;
  enableCoroutine = false;
}

void MoveCollectable::Update() {
  if (landed_) return;
  ChooseFlight();
  if (enableFixedUpdate) {
    PhysicsStep();
  } else if (enableCoroutine) {
    Glide();
  }
  if (!landed_) KeepSparksWithIcon();
}

// The sparks are drawn by the world's camera while the icon is laid out on a canvas:
// they are put where the camera sees the icon, so that the trail follows it.
void MoveCollectable::KeepSparksWithIcon() {
  const platform::UiRect* rect = node().GetComponent<platform::UiRect>();
  const platform::Camera* camera = platform::Camera::Main();
  if (!rect || !camera) return;
  const glm::vec3 at = camera->ScreenToWorldPoint(rect->ScreenCenter());
  for (const auto& renderer : particleSystemRenderer) {
    if (renderer) renderer->node().SetPosition(at);
  }
}

// Real time, so that it also flies over a paused level.
void MoveCollectable::Glide() {
  if (waited_ < kSetOffDelay) {
    waited_ += platform::Time::unscaledDeltaTime();
    return;
  }
  glm::vec3 at = Where(node());
  if (PlanarDistance(at, targetPos) >= kArrivedWithin * kUnit) {
    at = platform::MoveTowards(at, glm::vec3(targetPos.x, targetPos.y, at.z), speed * lerpTime * kUnit);
    Place(node(), at);
    lerpTime += kGlideGathers;
    return;
  }
  Land();
}

// One physics step; the body stands still while the game's time does.
void MoveCollectable::PhysicsStep() {
  const float dt = platform::Time::deltaTime();
  if (dt <= 0) return;
  const auto t = static_cast<float>(platform::Time::realtimeSinceStartup());
  glm::vec3 at = Where(node());
  // Nose toward the counter: the rotation about z that points the icon's up axis at the target.
  const glm::vec2 toTarget = glm::vec2(targetPos) - glm::vec2(at);
  if (glm::length(toTarget) > 0) {
    const glm::quat aim = glm::angleAxis(std::atan2(-toTarget.x, toTarget.y), glm::vec3(0, 0, 1));
    node().SetLocalRotation(glm::slerp(node().LocalRotation(), aim, std::min(1.f, t * turn * 5)));
  }
  const glm::vec3 up = node().LocalRotation() * glm::vec3(0, 1, 0);
  const bool clear = PlanarDistance(at, originalPos) >= kBoostBeyond * kUnit;
  velocity_ = glm::vec3(up.x, up.y, 0) * speed * (clear ? 3.f : 1.f);
  node().SetLocalScale(platform::MoveTowards(targetScale, originalScale, speed * 0.5f * t));
  if (turn < kMaxTurn) {
    lastTurn += t * t * 100;
    turn += lastTurn;
  }
  if (PlanarDistance(at, targetPos) < kArrivedWithin * kUnit) {
    Land();
    return;
  }
  if (!kinematic_) Place(node(), at + velocity_ * kUnit * dt);
}

void MoveCollectable::Land() {
  landed_ = true;
  if (GenerateCollectableCoins* spawner = GenerateCollectableCoins::instance()) spawner->Arrived(*this);
  // Whatever the spawner did not pay (it has gone with its scene) is paid all the same.
  if (heldReward > 0) RewardsInFlight::Pay(heldReward);
  heldReward = 0;
  platform::Destroy(node());
}

// Removed before it landed, with its scene or the game: what it carries is paid now.
void MoveCollectable::OnDestroy() {
  if (heldReward > 0) RewardsInFlight::Pay(heldReward);
  heldReward = 0;
}

}  // namespace kalvette
