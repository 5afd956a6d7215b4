#pragma once
// One flying reward icon: it glides from where it was made to its counter in
// real time (so it also flies over a paused level) and tells the spawner when
// it lands, then removes itself.

#include <glm/vec3.hpp>

#include "level/generate_collectable_coins.h"
#include "platform/component.h"

namespace kalvette {

class MoveCollectable : public platform::Component {
 public:
  static constexpr float kArrivedWithin = 8;  // holder units (reference pixels)
  static constexpr float kDelay = 0.2f;       // seconds before it sets off

  glm::vec3 targetPos{0};
  glm::vec3 originalPos{0};
  RewardIcon kind = RewardIcon::kCoin;
  float speed = 900;  // reference pixels a second at the start; it speeds up as it goes
  float lerpTime = 1;

  // Puts an icon at a point of its holder.
  static void Place(platform::Node& icon, glm::vec3 at);

  void Start() override;
  void Update() override;

 private:
  float waited_ = 0;
  bool landed_ = false;
};

}  // namespace kalvette
