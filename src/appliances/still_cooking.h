#pragma once
// An appliance whose food cannot be taken while it cooks. The kitchen asks it
// when a touch lands on it, so every street answers such a touch alike.

#include "platform/node.h"

namespace kalvette {

class CooksUntilReady {
 public:
  virtual ~CooksUntilReady() = default;
  // Food is in and not done yet: a touch cannot take it.
  virtual bool StillCooking() const = 0;
  // What answers the touch meanwhile: the dial or lamp that shows the
  // cooking, or the food itself where there is none.
  virtual platform::Node& CookingSign() = 0;
};

}  // namespace kalvette
