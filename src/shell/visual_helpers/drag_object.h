#pragma once
// Lets the player drag an object (or a copy of it) with a finger; on release
// it travels back to where it was picked up. A touch while it is still
// travelling back is ignored.

#include <glm/glm.hpp>

#include <optional>

#include "platform/camera.h"
#include "platform/collider.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"

namespace kalvette {

class DragObject : public platform::Component {
 public:
  bool isCreateClone = false;
  platform::Ref<platform::Node> dragableObject;
  platform::Ray ray{};
  std::optional<platform::RaycastHit> hit;
  glm::vec3 sourcePosition{0};
  float positionResetSpeed = 120;  // units per second on the way back
  bool isDragingObject = false;
  float offsetZ = 0;  // depth in front of the camera at which the finger is followed

  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;
  platform::Routine ResetDragableObject();

 private:
  bool returning_ = false;  // the release that started the way back came; a later one changes nothing
};

}  // namespace kalvette
