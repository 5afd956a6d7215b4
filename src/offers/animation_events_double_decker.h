#pragma once
// Named operations that the party bus animation on the city map calls: the
// bus leaving with its passengers and coming back with the reward.

#include "platform/animator.h"
#include "platform/component.h"

namespace kalvette {

class AnimationEventsDoubleDecker : public platform::Component {
 public:
  void Awake() override;
  void Bind(platform::Animator& animator);

  void DisableTruckAndNPC();
  void EnableTruckAndNPC();
  void DisableNPC();
};

}  // namespace kalvette
