#pragma once
// What the Tex-Mex street's automatic cooker makes: a quesadilla, a chicken
// steak and a chimichanga, one pan each, at the player's own levels.

#include "appliances/auto_cooker_manager.h"

namespace kalvette {

class TexMexCooker : public CookerMenu {
 public:
  bool Enabled() const override;
  void Cook(platform::Node& item, int line) const override;
  int LineOf(const std::string& itemName) const override;
};

const TexMexCooker& TexMexCookerMenu();

}  // namespace kalvette
