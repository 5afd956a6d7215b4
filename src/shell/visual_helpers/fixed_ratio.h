#pragma once
// Fits the camera's viewport to the screen's aspect ratio once, when it
// starts: known portrait and landscape ratios get a narrower or shorter
// viewport, centred; any other ratio keeps the viewport it has.

#include <glm/glm.hpp>

#include <optional>

#include "platform/camera.h"
#include "platform/component.h"

namespace kalvette {

class FixedRatio : public platform::Component {
 public:
  float targetWidth = 0;
  float targetHeight = 0;
  platform::Ref<platform::Camera> mainCamera;

  void Start() override { ComputeSize(); }
  void ComputeSize();
};

// The viewport (x, y, width, height) for a screen size, or none for a ratio the table does not know.
std::optional<glm::vec4> FixedRatioViewport(float width, float height);

}  // namespace kalvette
