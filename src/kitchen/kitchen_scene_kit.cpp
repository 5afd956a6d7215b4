/*
 * Creates the nodes, pictures, touch boxes and effects that scene builders put together, and turns
 * layout pixels into world units. Effect and CatchAll build on Child, so what they make hangs
 * under the given parent in that parent's scene. Positions go through At, which moves the origin
 * and flips y, while lengths go through Px, which only scales.
 */
#include "kitchen/kitchen_scene_kit.h"

#include "kitchen/product_mover.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "shell/widgets/sprites.h"

namespace kalvette::scene_kit {

// The layout's centre (640, 360) becomes the origin: (413, 37) lies 227 pixels left and 323 up,
// before the division.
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
  // A mover the node already has is kept, so this call does not add a second one.
  if (!node.GetComponent<ProductMover>()) node.AddComponent<ProductMover>();
  return box;
}

platform::ParticleSystem& Effect(platform::Node& parent, const std::string& name, glm::vec3 local, int order) {
  platform::Node& node = Child(parent, name, local);
  auto& fx = node.AddComponent<platform::ParticleSystem>();
  fx.playOnAwake = false;
  fx.sortingOrder = order;
  node.SetActive(false);
  return fx;
}

void CatchAll(platform::Node& kitchen, float z) {
  platform::Node& box = Child(kitchen, "Backdrop Catch", At(640, 360, z));
  Touchable(box, {60, 14});
}

std::shared_ptr<platform::SpriteSheet> LoadArt(const std::string& bundle) {
  // The kitchen, the backdrop and the interface share one decoded copy of a bundle.
  std::string_view name = bundle;
  // "bundles/street.kvb" is looked up as "street"; a name without that prefix or ending passes
  // unchanged.
  if (name.starts_with("bundles/")) name.remove_prefix(std::string_view("bundles/").size());
  if (name.ends_with(".kvb")) name.remove_suffix(std::string_view(".kvb").size());
  auto sheet = kit::BundleSheet(name);
  if (!sheet) platform::LogError("The art bundle {} could not be read", bundle);
  return sheet;
}

}  // namespace kalvette::scene_kit
