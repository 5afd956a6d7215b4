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
  // Whether the touch on `touched` (the appliance or a part of it) meets the
  // cooking: a place holding food made by an earlier batch is not cooking.
  virtual bool StillCookingUnder(const platform::Node& touched) const { return StillCooking(); }
  // What answers the touch meanwhile: the dial or lamp that shows the
  // cooking, or the food itself where there is none.
  virtual platform::Node& CookingSign() = 0;
  // A batch appliance takes no tap at all until its batch is out (a second
  // tap would start another): the kitchen only answers the touch.
  virtual bool TakesNoTapWhileCooking() const { return false; }
};

}  // namespace kalvette
