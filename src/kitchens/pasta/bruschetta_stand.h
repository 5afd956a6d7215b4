#pragma once
// The bruschetta stand. Bought once with gems, it never runs out: its board
// always shows a slice to pick up while the bruschetta is unlocked, whatever
// the stored count says. The slice is a servable product with the price of
// the bruschetta's product row at its level; its pictures follow that level.

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

class SpecialItem1 : public platform::Component {
 public:
  static SpecialItem1* instance();

  platform::Ref<platform::Node> selectedPeace;  // the slice the kitchen picked up
  std::vector<platform::Ref<platform::SpriteRenderer>> specialItem1SpriteRenderer;
  std::vector<std::shared_ptr<platform::Sprite>> specialItem1UpgradeSprites;  // by upgrade level

  bool Unlocked() const;
  // Shows the slices as servable pieces while the bruschetta is unlocked.
  void Fill();
  // The slice in selectedPeace was served or binned: the stored count goes
  // down as it always has, and the board lays a fresh slice at once.
  void ResetAfterRightDelivery();

  void Awake() override;
  void Start() override { Fill(); }
};

}  // namespace kalvette
