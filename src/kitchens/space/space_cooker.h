#pragma once
// What the space street's automatic cooker makes: a star steak, a grilled
// space crab and an astro burrito, one pan each, at the player's own levels.

#include "appliances/auto_cooker_manager.h"

namespace kalvette {

class SpaceCooker : public CookerMenu {
 public:
  bool Enabled() const override;
  void Cook(platform::Node& item, int line) const override;
  int LineOf(const std::string& itemName) const override;
};

const SpaceCooker& SpaceCookerMenu();

}  // namespace kalvette
