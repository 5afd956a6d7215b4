#pragma once
// The little timer over a pan. Its hand sweeps once round while the raw item
// cooks (green face) and once more while the cooked item waits before it
// burns (amber face); it hides while the pan is empty, held or burnt, since
// then nothing is counting down.

#include <memory>
#include <string>

#include "appliances/frying_pan_details.h"
#include "platform/component.h"
#include "platform/sprite_renderer.h"

namespace kalvette {

class PanTimer : public platform::Component {
 public:
  platform::Ref<FryingPanDetails> pan;
  platform::Ref<platform::SpriteRenderer> face;
  platform::Ref<platform::Node> hand;

  // Makes the face and the hand as children of this node.
  void Build(std::shared_ptr<platform::Sprite> faceSprite, std::shared_ptr<platform::Sprite> handSprite,
             const std::string& layer, int order);

  // The share of the current countdown that has passed, 0 to 1.
  float Progress() const;

  void LateUpdate() override;
};

}  // namespace kalvette
