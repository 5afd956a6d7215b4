#pragma once
// The counter every street's kitchen has: four places where customers stand
// and leave their coin piles, the customers walking in from the left and out
// either way, and the street's product templates that the order bubbles
// copy. A street says where its places stand and what its coins look like.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "customers/order_icon_layout.h"
#include "platform/node.h"
#include "platform/sprite.h"

namespace kalvette {

class Kitchen;

struct CounterPlan {
  std::array<float, 4> placeXs = {290, 555, 820, 1085};  // reference pixels, y down
  float placeY = 352;
  float depth = -0.6f;
  float coinRise = 8;  // the pile lies on the counter top in front of the customer
  float customerScale = 0.88f;
  float exitLeftX = -160, exitRightX = 1440;
  glm::vec2 hudCoin{413, 37};  // the level's coin counter, where collected coins fly
  std::shared_ptr<platform::Sprite> coinPile;
  int coinOrder = 6;
};

// Dresses one product's template: `recipe` holds its ingredients, or starts
// with -1 for an item that is not built on a plate.
using DressProduct = std::function<void(platform::Node& icon, int id, const std::vector<int>& recipe)>;
// One template per product, ids from `firstId` in recipe order, under a hidden
// "Products" node of the kitchen; the order bubbles copy them.
std::vector<platform::Ref<platform::Node>> BuildProductTemplates(platform::Node& kitchenNode, int firstId,
                                                                 const std::vector<std::vector<int>>& recipes,
                                                                 const DressProduct& dress);

// The order bubbles' pictures, looked up in a street's art sheet (none without one).
OrderPictures SheetPictures(std::shared_ptr<platform::SpriteSheet> art);

// Builds the counter under the kitchen's node; `dishes` makes the product
// templates (after the customers, as the bubbles need both).
void BuildKitchenCounter(platform::Node& kitchenNode, Kitchen& kitchen, const CounterPlan& plan,
                         const std::function<std::vector<platform::Ref<platform::Node>>()>& dishes,
                         OrderPictures pictures);

}  // namespace kalvette
