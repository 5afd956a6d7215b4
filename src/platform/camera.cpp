/*
 * Converts between screen pixels and world units for an orthographic view. Enabled cameras
 * register in a shared list, whose first member is the main one, and all of them share one screen
 * size. Both point conversions go through PixelRect and HalfExtents, so they must change together
 * to stay inverse.
 */
#include "platform/camera.h"

#include <algorithm>
#include <vector>

#include "platform/node.h"

namespace platform {
namespace {

std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

glm::vec2& Screen() {
  static glm::vec2 size{1280, 720};
  return size;
}

}  // namespace

void Camera::OnEnable() { Cameras().push_back(this); }
void Camera::OnDisable() { std::erase(Cameras(), this); }

Camera* Camera::Main() { return Cameras().empty() ? nullptr : Cameras().front(); }
glm::vec2 Camera::ScreenSize() { return Screen(); }
// At least one pixel each way keeps a zero-sized window from causing divisions by zero.
void Camera::SetScreenSize(glm::vec2 pixels) { Screen() = glm::max(pixels, glm::vec2(1)); }

glm::vec4 Camera::PixelRect() const {
  glm::vec2 s = Screen();
  // Flips y from bottom-up to top-down: viewport (0, 0.5, 1, 0.5) on 1280x720 gives y 0 and height
  // 360, the top half.
  return {viewport.x * s.x, (1 - viewport.y - viewport.w) * s.y, viewport.z * s.x, viewport.w * s.y};
}

float Camera::Aspect() const {
  glm::vec4 r = PixelRect();
  return r.w > 0 ? r.z / r.w : 1;
}

glm::vec2 Camera::HalfExtents() const { return {orthographicSize * Aspect(), orthographicSize}; }

glm::vec3 Camera::ScreenToWorldPoint(glm::vec2 screen, float worldZ) const {
  glm::vec4 r = PixelRect();
  glm::vec2 half = HalfExtents();
  glm::vec2 centre = glm::vec2(node().Position());
  float nx = (screen.x - r.x) / r.z * 2 - 1;
  float ny = 1 - (screen.y - r.y) / r.w * 2;
  return {centre.x + nx * half.x, centre.y + ny * half.y, worldZ};
}

glm::vec2 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  glm::vec4 r = PixelRect();
  glm::vec2 half = HalfExtents();
  glm::vec2 centre = glm::vec2(node().Position());
  float nx = (world.x - centre.x) / half.x;
  float ny = (world.y - centre.y) / half.y;
  return {r.x + (nx + 1) * 0.5f * r.z, r.y + (1 - ny) * 0.5f * r.w};
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
  glm::vec3 p = ScreenToWorldPoint(screen, node().Position().z);
  return {p, {0, 0, 1}};
}

}  // namespace platform
