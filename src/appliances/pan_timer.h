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

  // A touch on a pan still cooking picks nothing up: the dial swells for a
  // moment, so the player sees the sauce is not done rather than a dead pan.
  void Nudge();
  bool Nudging() const;

  void LateUpdate() override;

 private:
  double nudgeStart_ = -1;
  float restScale_ = 0;
};

}  // namespace kalvette
