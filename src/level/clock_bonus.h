#pragma once
// Seconds a level gains while it runs. An event's pastry and its extra life
// hold back the customers still to come, and the level's clock, which counts
// the customers' time, goes back up with them: a "+00:05" pops beside the
// clock so that the player sees the time as a gift and not as a fault.

#include "platform/animator.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/ui_label.h"

namespace kalvette {

class ClockBonus : public platform::Component {
 public:
  static ClockBonus* Instance();
  // Shows the seconds the clock has just gained; more gained while it shows add up.
  static void Show(int seconds);

  platform::Ref<platform::UiLabel> label;
  platform::Ref<platform::Animator> pop;

  void Awake() override;
  int Shown() const;  // the seconds on show, 0 when nothing shows

 private:
  int seconds_ = 0;
  double until_ = 0;  // unscaled time at which the figure has gone
};

// Builds the figure beside the clock pill (the pill's parent holds both).
void AddClockBonus(platform::Node& hud, glm::vec2 position);

}  // namespace kalvette
