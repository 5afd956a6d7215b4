#pragma once
// The "-n" that pops up over the dust bin when something thrown away costs
// coins. It lives on a canvas of its own and follows the bin on screen, so
// every street's bin shows it wherever its scene puts the bin.

#include "platform/component.h"
#include "platform/node.h"
#include "platform/ui_canvas.h"
#include "platform/ui_rect.h"

namespace kalvette {

class Kitchen;

class BinDeduction : public platform::Component {
 public:
  platform::Ref<platform::Node> bin;
  platform::Ref<platform::UiRect> rect;
  platform::Ref<platform::UiCanvas> canvas;

  void LateUpdate() override;

  // Reference pixels above the bin's centre where the figure stands, and how long it shows.
  static constexpr float kRise = 70;
  static constexpr float kShowSeconds = 1.0f;
};

// Gives the kitchen its deduction text and animator when its scene built none.
void AddBinDeduction(Kitchen& kitchen);

}  // namespace kalvette
