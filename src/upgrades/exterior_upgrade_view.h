#pragma once
// The exterior upgrade screen's nodes: the street with the truck parked in the
// middle and every exterior item standing in its place in the look of its
// level (a dashed spot before it is bought), and along the bottom a strip of
// one card per item. The chosen card widens to show the item's name, what its
// next level adds, and either its buy button or its install bar with the
// button that finishes it for gems.
//
// Node names the driver and tests use: "ExtCard_<item>" (a tap chooses it)
// with "Detail/BuyButton" and "Detail/Install/FinishButton"; "Street_<item
// name>"; "ExteriorBack", "ExteriorKitchen", "ExteriorLevels".

#include "platform/scene.h"

namespace kalvette {

class MenuSystem;
class ExteriorUpgradeState;

void BuildExteriorUpgradeView(platform::Scene& scene, ExteriorUpgradeState& screen, MenuSystem& menu);

}  // namespace kalvette
