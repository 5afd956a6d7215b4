#pragma once
// What the breakfast diner's automatic cooker makes: an egg, a rasher of
// bacon and a sausage, one line each, at the player's own stored levels.

#include "appliances/auto_cooker_manager.h"

namespace kalvette {

class BreakfastCooker : public CookerMenu {
 public:
  bool Enabled() const override;
  void Cook(platform::Node& item, int line) const override;
  int LineOf(const std::string& itemName) const override;
};

const BreakfastCooker& BreakfastCookerMenu();

}  // namespace kalvette
