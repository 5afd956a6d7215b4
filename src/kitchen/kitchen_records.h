#pragma once
// Small records and components that the kitchens share: the storage slot of a warmer or shelf, the customer
// scales used while an item is dragged over a customer, the result of a
// delivery preview, and the per-level lists of tray pieces.

#include <glm/glm.hpp>

#include <memory>
#include <vector>

#include "kitchen/ingredient_details.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/sprite.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

using SpriteList = std::vector<std::shared_ptr<platform::Sprite>>;
using NodeList = std::vector<platform::Ref<platform::Node>>;

// One slot of a food warmer or storage shelf. The slot's picture is its first
// child's renderer, taken when the slot starts.
class StorageDetails : public platform::Component {
 public:
  int ID = 0;
  platform::Ref<platform::SpriteRenderer> spriteRenderer;
  bool isEmpty = true;
  bool isUnlocked = false;

  bool IsEmpty() const { return isEmpty; }
  void SetIsEmpty(bool value) { isEmpty = value; }
  bool IsUnlocked() const { return isUnlocked; }
  void SetIsUnlocked(bool value) { isUnlocked = value; }

  void Start() override;
};

// A customer at a counter place with the scale it rests at, so that growing it
// under a dragged item can be undone.
struct ScaleCustomers {
  platform::Ref<platform::Node> customerobj;
  float originalScaleX = 1;
  float originalScaleY = 1;
};

// The order icon a delivery preview enlarged, and how to put it back.
struct ScaledDeliveryItems {
  platform::Ref<platform::Node> objTransform;
  float originalScale = 1;
  bool isScaleCustomer = false;
};

// The size an order icon was given in its bubble. A kitchen whose scene
// names no resting sizes for its icons grows and puts back each from this.
class OrderIconRest : public platform::Component {
 public:
  float scale = 1;
  float growth = 1;  // how much larger than its street's layout the bubble draws it
};

// The pieces shown on one ingredient tray at one upgrade level. A kitchen
// keeps one entry per level and shows the entry of the ingredient's level.
struct IngredientChunk {
  NodeList obj;
};
using IngredientChunk1 = IngredientChunk;

}  // namespace kalvette
