#pragma once
// The potato oven's look while it bakes: its three lamps light one after
// another, one per third of the bake, and the glow over its door pulses. The
// baking itself, and the plates it fills, are the oven's batch cooker's.

#include <array>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"

namespace kalvette {

class PlateBatchCooker;

class PotatoOven : public platform::Component {
 public:
  std::array<platform::Ref<platform::Node>, 3> ovenLights;
  platform::Ref<platform::Node> ovenGlow;
  platform::Ref<PlateBatchCooker> cooker;

  // A bake has started: the first lamp lights and the glow starts to pulse.
  void Baking();
  // The bake is over (or the level left): every lamp goes dark.
  void Dark();

 private:
  platform::Routine LightLamps(double third);
  platform::Routine GlowPotatoOven();
};

}  // namespace kalvette
