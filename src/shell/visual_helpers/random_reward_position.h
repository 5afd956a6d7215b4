#pragma once
// Places reward pictures on a ring of 28 slots: every slot gets a plain
// picture, then eight slots, each at least three from the last chosen, get
// the combo pictures in order.

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/sprite.h"
#include "platform/ui_image.h"

namespace kalvette {

class RandomRewardPosition : public platform::Component {
 public:
  std::vector<int> diffArray = {4, 3};
  int maxCirclePoint = 28;
  int startValue = 0;
  std::vector<int> indexes;  // the ring slots chosen, in order
  std::vector<platform::Ref<platform::Node>> rewardImageList;
  std::vector<platform::Ref<platform::UiImage>> imageOfRewardss;  // the ring's slots
  std::vector<std::shared_ptr<platform::Sprite>> noComboImages;
  std::vector<std::shared_ptr<platform::Sprite>> comboImages;  // at least eight

  void Start() override { FindRandomPositionForGiftPlacment(); }
  void FindRandomPositionForGiftPlacment();
  void ResetAllImage();

 private:
  bool Free(int slot) const;
  void Choose(int slot);
};

}  // namespace kalvette
