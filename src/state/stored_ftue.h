/*
 * Lists the markers that keep first-time analytics reports from going out twice. A step in play
 * reads its marker; while that is false the step sets it and reports, and from then on the same
 * step passes silently. Each marker has its own key and starts false, so a fresh account owes
 * every report that still has code behind it. The markers do not refer to one another: the order
 * in the names is the order of the steps, and nothing here enforces it. The last group is declared
 * but takes no part in this path.
 */
#pragma once
// Stored first-time markers: each guards an analytics report that goes out
// once per account (if the marker is false, set it and send the report).

#include "state/stored.h"

namespace kalvette::Global {

// clang-format off: one stored value, one line.

// The first level.
inline constexpr Stored<Flag> IsFTUEGoaLShownEventRegistered{"IsFTUEGoaLShownEventRegistered", false};
// Numbers in the names label steps and are not computed from anything, so gaps are harmless.
// Renumbering would change keys, and the renamed marker would read false on accounts that had
// already passed the step.
inline constexpr Stored<Flag> IsFTUE008_SecondPrompt{"IsFTUE008_SecondPrompt", false};
inline constexpr Stored<Flag> IsFTUECustomer01SauceWaitCompletedEventRegistered{"IsFTUECustomer01SauceWaitCompletedEventRegistered", false};
// Of the sauce drag's three outcomes only success is reported. The started and failure markers are
// in the last group, so a false value here does not show whether a drag was tried.
inline constexpr Stored<Flag> IsFTUECustomer01SauceDragSuccessEventRegistered{"IsFTUECustomer01SauceDragSuccessEventRegistered", false};
inline constexpr Stored<Flag> IsFTUECustomer01CookedPastaDragSuccessEventRegistered{"IsFTUECustomer01CookedPastaDragSuccessEventRegistered", false};
inline constexpr Stored<Flag> IsFTUECustomer01TipPickupEventRegistered{"IsFTUECustomer01TipPickupEventRegistered", false};
// Neither name nor key says which step this is, so find the place that sets it before moving or
// reusing it.
inline constexpr Stored<Flag> IsFTUE015{"IsFTUE015", false};
inline constexpr Stored<Flag> IsFTUE016_CoffeeReadyCompleted{"IsFTUE016_CoffeeReadyCompleted", false};
inline constexpr Stored<Flag> IsFTUECustomer02CoffeeDragSuccessEventRegistered{"IsFTUECustomer02CoffeeDragSuccessEventRegistered", false};
inline constexpr Stored<Flag> IsFTUEFirstGameOverEventRegistered{"IsFTUEFirstGameOverEventRegistered", false};
// The "NonLinear" markers cover things that may happen at any point or not at all, such as a
// retry, so they carry no step number. One of them still false does not mean that the player is
// stuck before it.
inline constexpr Stored<Flag> IsFTUENonLinear_RetryFirstLevel{"IsFTUENonLinear_RetryFirstLevel", false};
inline constexpr Stored<Flag> IsFTUENonLinear_GoHomeAtLevel1End{"IsFTUENonLinear_GoHomeAtLevel1End", false};
// Prompt shown and burnt sauce dealt with are two reports. A player who leaves in between has this
// marker true and the next one false.
inline constexpr Stored<Flag> IsFTUENonLinear_SauceBurntPromptShown{"IsFTUENonLinear_SauceBurntPromptShown", false};
inline constexpr Stored<Flag> IsFTUENonLinear_SauceBurntCompleted{"IsFTUENonLinear_SauceBurntCompleted", false};
inline constexpr Stored<Flag> IsFTUENonLinear_FTUELevelUp{"IsFTUENonLinear_FTUELevelUp", false};
inline constexpr Stored<Flag> IsFTUENonLinear_MissionFTUE{"IsFTUENonLinear_MissionFTUE", false};
inline constexpr Stored<Flag> IsFTUE019{"IsFTUE019", false};
// This group also holds markers named for the second level's start and clear; the group below has
// its guided steps, with "L2" in their names.
inline constexpr Stored<Flag> IsFTUE021_SecondLevelStart{"IsFTUE021_SecondLevelStart", false};
inline constexpr Stored<Flag> IsFTUE022{"IsFTUE022", false};
inline constexpr Stored<Flag> IsFTUE024{"IsFTUE024", false};
inline constexpr Stored<Flag> IsFTUE025_SecondLevelClear{"IsFTUE025_SecondLevelClear", false};
inline constexpr Stored<Flag> IsFTUE026_SecondUpgradeDone{"IsFTUE026_SecondUpgradeDone", false};
inline constexpr Stored<Flag> IsFTUE027_WhiteSaucePastaFTUEPrompt{"IsFTUE027_WhiteSaucePastaFTUEPrompt", false};
inline constexpr Stored<Flag> IsFTUE028_WhiteSaucePastaFTUEDone{"IsFTUE028_WhiteSaucePastaFTUEDone", false};

// The second level.
inline constexpr Stored<Flag> IsFTUE029_L2_FTUETapOnPizzaBase_Done{"IsFTUE029_L2_FTUETapOnPizzaBase_Done", false};
inline constexpr Stored<Flag> IsFTUE030_L2_FTUEPutSomeCheese_Done{"IsFTUE030_L2_FTUEPutSomeCheese_Done", false};
// A drag has two markers, one for its start and one for its end. If the pizza is dropped short of
// the oven, this one is true and 032 stays false, which separates "never tried" from "did not
// manage".
inline constexpr Stored<Flag> IsFTUE031_L2_FTUEPutItInTheOven_DragStart{"IsFTUE031_L2_FTUEPutItInTheOven_DragStart", false};
inline constexpr Stored<Flag> IsFTUE032_L2_FTUEPutItInTheOven_Done{"IsFTUE032_L2_FTUEPutItInTheOven_Done", false};
inline constexpr Stored<Flag> IsFTUE033_L2_FTUEPizzaBaking_Done{"IsFTUE033_L2_FTUEPizzaBaking_Done", false};
inline constexpr Stored<Flag> IsFTUE034_L2_FTUEPizzaServeToCustomer_DragStart{"IsFTUE034_L2_FTUEPizzaServeToCustomer_DragStart", false};
inline constexpr Stored<Flag> IsFTUE035_L2_FTUEPizzaServeToCustomer_Done{"IsFTUE035_L2_FTUEPizzaServeToCustomer_Done", false};
inline constexpr Stored<Flag> IsFTUE036_L2_FTUECollectTip_Done{"IsFTUE036_L2_FTUECollectTip_Done", false};
inline constexpr Stored<Flag> IsFTUE037_L2_FTUEStartMakingChickenWings_Done{"IsFTUE037_L2_FTUEStartMakingChickenWings_Done", false};
inline constexpr Stored<Flag> IsFTUE038_L2_FTUETapOnPizzaBase2_Done{"IsFTUE038_L2_FTUETapOnPizzaBase2_Done", false};
inline constexpr Stored<Flag> IsFTUE039_L2_FTUEPutSomeCheese2_Done{"IsFTUE039_L2_FTUEPutSomeCheese2_Done", false};
inline constexpr Stored<Flag> IsFTUE040_L2_FTUEPutItInTheOven2_DragStart{"IsFTUE040_L2_FTUEPutItInTheOven2_DragStart", false};
inline constexpr Stored<Flag> IsFTUE041_L2_FTUEPutItInTheOven2_Done{"IsFTUE041_L2_FTUEPutItInTheOven2_Done", false};
inline constexpr Stored<Flag> IsFTUE042_L2_FTUEPizzaBaking2_Done{"IsFTUE042_L2_FTUEPizzaBaking2_Done", false};
// Follows 042 directly: 043 and 044, the same drag for the first pizza, are in the last group
// because nothing sets them.
inline constexpr Stored<Flag> IsFTUE045_L2_FTUEPizza2DragToEmptySLot_DragStart{"IsFTUE045_L2_FTUEPizza2DragToEmptySLot_DragStart", false};
inline constexpr Stored<Flag> IsFTUE046_L2_FTUEPizza2DragToEmptySLot_Done{"IsFTUE046_L2_FTUEPizza2DragToEmptySLot_Done", false};
inline constexpr Stored<Flag> IsFTUE047_L2_FTUEPizza2ServeToCustomer_DragStart{"IsFTUE047_L2_FTUEPizza2ServeToCustomer_DragStart", false};
inline constexpr Stored<Flag> IsFTUE048_L2_FTUEPizza2ServeToCustomer_Done{"IsFTUE048_L2_FTUEPizza2ServeToCustomer_Done", false};
inline constexpr Stored<Flag> IsFTUE049_L2_FTUETapOnPizzaBase3_Done{"IsFTUE049_L2_FTUETapOnPizzaBase3_Done", false};
inline constexpr Stored<Flag> IsFTUE050_L2_FTUEPutSomeCheese3_Done{"IsFTUE050_L2_FTUEPutSomeCheese3_Done", false};
// Only the third round has a sauce step, so this name carries no round digit although it sits
// between steps that end in 3.
inline constexpr Stored<Flag> IsFTUE051_L2_FTUEAddSomeTomatoSauce_Done{"IsFTUE051_L2_FTUEAddSomeTomatoSauce_Done", false};
inline constexpr Stored<Flag> IsFTUE052_L2_FTUEPutItInTheOven3_DragStart{"IsFTUE052_L2_FTUEPutItInTheOven3_DragStart", false};
inline constexpr Stored<Flag> IsFTUE053_L2_FTUEPutItInTheOven3_Done{"IsFTUE053_L2_FTUEPutItInTheOven3_Done", false};
inline constexpr Stored<Flag> IsFTUE054_L2_FTUEPizzaBaking3_Done{"IsFTUE054_L2_FTUEPizzaBaking3_Done", false};
// The third serving reports its end alone. Unlike the first two servings it has no drag-start
// marker, so a failed try leaves no trace here.
inline constexpr Stored<Flag> IsFTUE055_L2_FTUEPizzaServeToCustomer3_Done{"IsFTUE055_L2_FTUEPizzaServeToCustomer3_Done", false};
// Has a step number and is "NonLinear" as well: it comes last in the numbering, but burning a
// pizza is not the level's last step.
inline constexpr Stored<Flag> IsFTUE056_L2_FTUENonLinearPizzaBurned{"IsFTUE056_L2_FTUENonLinearPizzaBurned", false};

// The slot machine.
inline constexpr Stored<Flag> Slot_FtueSlotMachineUnlockPopUpShown{"Slot_FtueSlotMachineUnlockPopUpShown", false};
// Separate from the unlock pop-up's marker, so an account that saw the pop-up and never ran the
// machine has the first true and this one false.
inline constexpr Stored<Flag> Slot_FtueSlotMachineFirstTimeRun{"Slot_FtueSlotMachineFirstTimeRun", false};

// Kept, though nothing sets them.
inline constexpr Stored<Flag> IsFTUELoadingScreenEventRegistered{"IsFTUELoadingScreenEventRegistered", false};
inline constexpr Stored<Flag> IsFTUELoadingScreenNoInternetEventRegistered{"IsFTUELoadingScreenNoInternetEventRegistered", false};
inline constexpr Stored<Flag> IsFTUELocationScreenEventRegistered{"IsFTUELocationScreenEventRegistered", false};
inline constexpr Stored<Flag> IsFTUELocationScreenCityTappedEventRegistered{"IsFTUELocationScreenCityTappedEventRegistered", false};
inline constexpr Stored<Flag> IsFTUECustomer01PastaTappedEventRegistered{"IsFTUECustomer01PastaTappedEventRegistered", false};
inline constexpr Stored<Flag> IsFTUECustomer01SauceTappedEventRegistered{"IsFTUECustomer01SauceTappedEventRegistered", false};
inline constexpr Stored<Flag> IsFTUECustomer01SauceDragStartedEventRegistered{"IsFTUECustomer01SauceDragStartedEventRegistered", false};
inline constexpr Stored<Flag> IsFTUECustomer01SauceDragFailureEventRegistered{"IsFTUECustomer01SauceDragFailureEventRegistered", false};
inline constexpr Stored<Flag> IsFTUECustomer01PastaReadyToServeEventRegistered{"IsFTUECustomer01PastaReadyToServeEventRegistered", false};
inline constexpr Stored<Flag> IsFTUECustomer01CookedPastaDragStartEventRegistered{"IsFTUECustomer01CookedPastaDragStartEventRegistered", false};
inline constexpr Stored<Flag> IsFTUECustomer01CookedPastaDragFailureEventRegistered{"IsFTUECustomer01CookedPastaDragFailureEventRegistered", false};
inline constexpr Stored<Flag> IsFTUECustomer02AppearEventRegistered{"IsFTUECustomer02AppearEventRegistered", false};
inline constexpr Stored<Flag> IsFTUECustomer02PlaceOrderEventRegistered{"IsFTUECustomer02PlaceOrderEventRegistered", false};
inline constexpr Stored<Flag> IsFTUECustomer02CoffeeDragStartEventRegistered{"IsFTUECustomer02CoffeeDragStartEventRegistered", false};
inline constexpr Stored<Flag> IsFTUECustomer02CoffeeDragFailureEventRegistered{"IsFTUECustomer02CoffeeDragFailureEventRegistered", false};
inline constexpr Stored<Flag> IsFTUECustomer02TipPickupEventRegistered{"IsFTUECustomer02TipPickupEventRegistered", false};
inline constexpr Stored<Flag> IsFTUECustomer03AppearEventRegistered{"IsFTUECustomer03AppearEventRegistered", false};
inline constexpr Stored<Flag> IsFTUECustomer03PlaceOrderEventRegistered{"IsFTUECustomer03PlaceOrderEventRegistered", false};
inline constexpr Stored<Flag> IsFTUEFreeplayCustomerAppearEventRegistered{"IsFTUEFreeplayCustomerAppearEventRegistered", false};
inline constexpr Stored<Flag> IsFTUEFreeplayCustomerPlaceOrderEventRegistered{"IsFTUEFreeplayCustomerPlaceOrderEventRegistered", false};
inline constexpr Stored<Flag> IsFTUEFreeplayCustomerOrderDeliveredEventRegistered{"IsFTUEFreeplayCustomerOrderDeliveredEventRegistered", false};
inline constexpr Stored<Flag> IsFTUEFreeplayCustomerWalkoutEventRegistered{"IsFTUEFreeplayCustomerWalkoutEventRegistered", false};
inline constexpr Stored<Flag> IsFTUEFirstGameOverButtonPressedEventRegistered{"IsFTUEFirstGameOverButtonPressedEventRegistered", false};
// 009, 010 and 023 fill gaps in the first level's numbering. Give a new step a number that is free
// here too, or two constants would compete for one name.
inline constexpr Stored<Flag> IsFTUE009{"IsFTUE009", false};
inline constexpr Stored<Flag> IsFTUE010{"IsFTUE010", false};
inline constexpr Stored<Flag> IsFTUE023{"IsFTUE023", false};
inline constexpr Stored<Flag> IsFTUE043_L2_FTUEPizza1DragToEmptySLot_DragStart{"IsFTUE043_L2_FTUEPizza1DragToEmptySLot_DragStart", false};
inline constexpr Stored<Flag> IsFTUE044_L2_FTUEPizza1DragToEmptySLot_Done{"IsFTUE044_L2_FTUEPizza1DragToEmptySLot_Done", false};
inline constexpr Stored<Flag> Slot_FtueSlotMachineHintInLevelSelectionShown{"Slot_FtueSlotMachineHintInLevelSelectionShown", false};
inline constexpr Stored<Flag> Slot_FtueSlotMachineFirstTimeShown{"Slot_FtueSlotMachineFirstTimeShown", false};

// clang-format on

}  // namespace kalvette::Global
