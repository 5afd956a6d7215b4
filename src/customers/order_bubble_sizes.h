#pragma once
// A customer's order bubble comes in three sizes, for one, two or three
// dishes. The order picks the size when it is made; the patience bar moves
// with it so it stays along the bubble's left edge, and the hearts keep to
// the customer's shoulder.

#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/sprite.h"

namespace kalvette {

class OrderBubbleSizes : public platform::Component {
 public:
  struct Size {
    std::shared_ptr<platform::Sprite> frame;  // the bubble's picture
    glm::vec3 bar{};                          // where the bar's foot stands, on the character
    float barLength = 1;                      // the bar's share of its full length
    glm::vec3 hearts{};
  };
  std::array<Size, 3> sizes;  // for one, two and three dishes

  // Dresses the bubble for this many dishes: none or one takes the smallest,
  // more than three the largest.
  void Fit(int dishes);
};

}  // namespace kalvette
