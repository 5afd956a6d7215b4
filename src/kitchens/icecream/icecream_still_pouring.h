#pragma once
// What pours on the ice cream counter and cannot be taken meanwhile: a cone
// under a maker that is switched on, and a smoothie machine whose lever is
// down. A touch on either answers as food still cooking does on every street.

#include "appliances/still_cooking.h"
#include "platform/component.h"
#include "platform/node.h"

namespace kalvette {

// On a maker's slot: the cone standing there while its maker pours.
class ConeUnderMaker : public platform::Component, public CooksUntilReady {
 public:
  int maker = 0;

  bool StillCooking() const override;
  // The maker's head above the slot is its switch: a touch there switches it off.
  bool StillCookingUnder(const platform::Node& touched) const override;
  // The maker's lamp, lit while it pours.
  platform::Node& CookingSign() override;
};

// On a smoothie machine's lever: pulled down while its glass fills.
class SmoothieLeverDown : public platform::Component, public CooksUntilReady {
 public:
  platform::Ref<platform::Node> pulled;    // the lever's pulled picture
  platform::Ref<platform::Node> busyLamp;  // the machine's busy lamp

  bool StillCooking() const override { return pulled && pulled->ActiveSelf(); }
  platform::Node& CookingSign() override { return busyLamp ? *busyLamp : node(); }
};

}  // namespace kalvette
