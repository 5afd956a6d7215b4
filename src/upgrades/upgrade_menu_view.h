#pragma once
// The kitchen upgrade screen's nodes: two tabs over a panel holding the
// street's cards in rows of five (appliances, with the automatic cooker's card
// first while it is offered or owned; ingredients and products), the back,
// truck and level-map buttons along the tab row, and the cooker's offer popup.
//
// Node names the driver and tests use: "UpgradeTab0", "UpgradeTab1",
// "UpgCard_A<row>", "UpgCard_I<row>", "UpgCard_P<row>" each with "BuyButton",
// "UnlockButton", "RefillButton"; "CookerCard" with "BuyButton" and
// "ToggleButton"; "CookerPopup/Window" with "Content/BuyButton" and "CloseButton";
// "UpgradeBack", "UpgradeTruck", "UpgradeLevels".

#include "platform/scene.h"

namespace kalvette {

class MenuSystem;
class UpgradeMenuState;

void BuildUpgradeMenuView(platform::Scene& scene, UpgradeMenuState& screen, MenuSystem& menu);

}  // namespace kalvette
