#pragma once
// The bruschetta stand. Customers may order bruschetta once it
// is unlocked, but the stand serves nothing: no touch takes a piece from it
// (it has no collider and shows no piece), so such an order stays unserved.
// It keeps its pictures by level and its stock, which a discarded bruschetta
// would lower.

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

class SpecialItem1 : public platform::Component {
 public:
  static SpecialItem1* instance();

  platform::Ref<platform::Node> selectedPeace;  // nothing sets it
  std::vector<platform::Ref<platform::SpriteRenderer>> specialItem1SpriteRenderer;
  std::vector<std::shared_ptr<platform::Sprite>> specialItem1UpgradeSprites;  // by upgrade level

  // Whether a piece can ever be picked up here: never.
  static constexpr bool kServes = false;

  void Fill() {}
  void ResetAfterRightDelivery();

  void Awake() override;
};

}  // namespace kalvette
