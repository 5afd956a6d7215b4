/*
 * Dresses a customer's bubble, patience bar and hearts from one of three size entries, passing
 * over any of these children the character lacks.
 */
#include "customers/order_bubble_sizes.h"

#include <algorithm>

#include "platform/node.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

void OrderBubbleSizes::Fit(int dishes) {
  // Clamping comes before the shift to an index: 0 dishes reads sizes[0], 5 reads sizes[2].
  const Size& size = sizes[static_cast<std::size_t>(std::clamp(dishes, 1, 3) - 1)];
  platform::Node& character = node();
  if (platform::Node* bubble = character.Find("ItemPlace")) {
    if (auto* picture = bubble->GetComponent<platform::SpriteRenderer>(); picture && size.frame)
      picture->sprite = size.frame;
  }
  if (platform::Node* bar = character.Find("WaitingBar")) {
    bar->SetLocalPosition(size.bar);
    bar->SetLocalScale({1, size.barLength, 1});
  }
  if (platform::Node* hearts = character.Find("Hearts")) hearts->SetLocalPosition(size.hearts);
}

}  // namespace kalvette
