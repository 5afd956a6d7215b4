#pragma once
// The counter every street's customers come to: four places, each with the
// coin pile its customer leaves, the customers walking in from the left and
// out either way, and the street's product templates that the order bubbles
// copy. A street gives where things stand and its pictures; the counter is
// built the same for all.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "customers/order_icon_layout.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

class Kitchen;

struct CounterLayout {
  std::array<float, 4> placeXs{};  // reference pixels
  float placeY = 352;
  float customerScale = 0.88f;
  float exitLeftX = -160, exitRightX = 1440;
  glm::vec2 hudCoin{413, 37};  // the level's coin counter, where collected coins fly
};

// Builds the counter under the kitchen's node and hands the customers, the
// templates and the pictures to the level's customers.
void BuildStreetCounter(platform::Scene& scene, Kitchen& kitchen, const CounterLayout& layout,
                        std::shared_ptr<platform::Sprite> coinPile, std::vector<platform::Ref<platform::Node>> products,
                        OrderPictures pictures);

}  // namespace kalvette
