#pragma once
// A short swell of a node and back, the kitchen's answer to a touch on
// something that is still cooking: the player sees the touch arrived and the
// food is not ready, rather than a dead appliance.

#include <glm/glm.hpp>

#include "platform/component.h"

namespace kalvette {

class TouchSwell : public platform::Component {
 public:
  // Starts the swell again from the node's resting size; `growth` is the
  // share it grows by at the top of the swell.
  void Swell(float growth);
  bool Swelling() const;

  void LateUpdate() override;

 private:
  double start_ = -1;
  // Each axis keeps its own resting scale: a mirrored or stretched picture
  // swells as it stands.
  glm::vec3 restScale_{1, 1, 1};
  float growth_ = 0;
};

// Swells `node`, giving it the component the first time.
void SwellOnce(platform::Node& node, float growth);

}  // namespace kalvette
