#pragma once
// A pan and what it cooks.
// TODO(appliances): the pans themselves; only how long a cooked dish may wait
// before it burns, which the balance document sets, is here.

#include <string>

namespace kalvette {

class FryingPanDetails {
 public:
  // Reads "BurnTime" element 0's "ingredient_burntime" into Global::dishBurnTime.
  // Throws when the section or the value is missing or not a whole number.
  static void ParseDishBurnTime(const std::string& jsonString);
};

}  // namespace kalvette
