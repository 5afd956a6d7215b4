#pragma once
// Colliders: flat boxes in their node's xy plane, at the node's world z.
// Rays from the camera hit the nearest enabled collider of an active node;
// trigger boxes report colliders of moving bodies that enter and leave them
// (overlap is tested in x and y only).

#include <glm/glm.hpp>

#include <optional>
#include <vector>

#include "platform/camera.h"
#include "platform/component.h"

namespace platform {

class Collider : public Component {
 public:
  bool isTrigger = false;

  void OnEnable() override;
  void OnDisable() override;

  // The box's four world corners (bottom-left first, counter-clockwise).
  virtual void WorldCorners(glm::vec3 out[4]) const = 0;
  bool ContainsXY(glm::vec2 world) const;
  float WorldZ() const;

  static const std::vector<Collider*>& All();
};

class BoxCollider : public Collider {
 public:
  glm::vec2 offset{0};
  glm::vec2 size{1};
  void WorldCorners(glm::vec3 out[4]) const override;
  // Fits the box to the node's sprite, when it has one.
  void FitToSprite();
};

// Marks a node as a moving body, so that trigger boxes notice its colliders.
class Rigidbody : public Component {
 public:
  bool isKinematic = true;
};

struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0};
  float distance = 0;
};

namespace physics {
// The nearest hit along the ray; colliders at or behind the ray's start are ignored.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1e9f);
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = 1e9f);
// Sends trigger enter and exit hooks for overlaps that began or ended (once a frame).
void UpdateTriggers();
}  // namespace physics

}  // namespace platform
