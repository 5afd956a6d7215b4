/*
 * Places and equips nodes for the scene builders, converting reference pixels to world units on
 * the way. Child needs a parent that already belongs to a scene, since the new node is created
 * there.
 */
#include "kitchen/scene_parts.h"

#include "kitchen/product_mover.h"
#include "platform/scene.h"

namespace kalvette::scene_parts {

// The layout's centre (640, 360) becomes the origin and y is flipped: the point (740, 260) lies
// 100 pixels right of it and 100 above.
glm::vec3 At(float x, float y, float z) {
  return {(x - 640) / platform::kReferencePixelsPerUnit, (360 - y) / platform::kReferencePixelsPerUnit, z};
}

float Px(float pixels) { return pixels / platform::kReferencePixelsPerUnit; }

platform::Node& Child(platform::Node& parent, const std::string& name, glm::vec3 local) {
  platform::Node& node = parent.GetScene()->CreateNode(name, &parent);
  node.SetLocalPosition(local);
  return node;
}

platform::SpriteRenderer& Picture(platform::Node& node, std::shared_ptr<platform::Sprite> sprite, int order) {
  auto& picture = node.AddComponent<platform::SpriteRenderer>();
  picture.sprite = std::move(sprite);
  picture.sortingOrder = order;
  return picture;
}

platform::BoxCollider& Touchable(platform::Node& node, glm::vec2 size) {
  auto& box = node.AddComponent<platform::BoxCollider>();
  box.size = size;
  // A node given a second box keeps its one ProductMover.
  if (!node.GetComponent<ProductMover>()) node.AddComponent<ProductMover>();
  return box;
}

}  // namespace kalvette::scene_parts
