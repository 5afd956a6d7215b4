#pragma once
// The counter every street's customers come to: four places where they stand
// and leave their coin piles, the customers walking in from the left and out
// either way, the street's menu as the order bubbles copy it, and where
// collected coins fly.

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/node.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace kalvette {

class Kitchen;

struct CounterLayout {
  std::array<float, 4> placeXs{290, 555, 820, 1085};  // reference pixels
  float placeY = 352;
  float z = -0.6f;
  float customerScale = 0.88f;
  float exitLeftX = -160, exitRightX = 1440;
  float hudCoinX = 413, hudCoinY = 37;  // the level's coin counter on the HUD
  int coinOrder = 6;
};

// Builds the counter under the kitchen's node. `menu` makes the street's
// product templates, in id order, once the customers are in place.
void BuildCounter(platform::Scene& scene, Kitchen& kitchen, const std::shared_ptr<platform::SpriteSheet>& art,
                  const CounterLayout& layout, const std::function<std::vector<platform::Ref<platform::Node>>()>& menu);

}  // namespace kalvette
