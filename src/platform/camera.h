#pragma once
// The orthographic camera: landscape, y up, half-height 5.3 at any aspect (a
// wider window sees more to the sides). It looks along +z from its position
// (the scenes put it at z = -30), so smaller z is nearer.

#include <glm/glm.hpp>

#include "platform/color.h"
#include "platform/component.h"

namespace platform {

struct Ray {
  glm::vec3 origin;
  glm::vec3 direction;
};

class Camera : public Component {
 public:
  float orthographicSize = 5.3f;
  Color background = Color::Hex(0x2b1d14);
  glm::vec4 viewport{0, 0, 1, 1};  // normalised x, y, width, height (y from the bottom)

  void OnEnable() override;
  void OnDisable() override;

  // The camera the world is drawn and touched through.
  static Camera* Main();
  // The size of the screen it draws to, in pixels.
  static glm::vec2 ScreenSize();
  static void SetScreenSize(glm::vec2 pixels);

  float Aspect() const;
  glm::vec2 HalfExtents() const;  // world units
  // Screen pixels (y down, from the top-left) to the world at the given z.
  glm::vec3 ScreenToWorldPoint(glm::vec2 screen, float worldZ = 0) const;
  glm::vec2 WorldToScreenPoint(const glm::vec3& world) const;
  Ray ScreenPointToRay(glm::vec2 screen) const;
  // Pixels of the viewport rectangle: x, y (from the top), width, height.
  glm::vec4 PixelRect() const;
};

}  // namespace platform
