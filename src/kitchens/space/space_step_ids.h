#pragma once
// The space street's guide steps, at the numbers they always had: the city
// map's pointer to the street and its unlock button, the first star steak
// from the pan to the customer, and the first level result.

namespace kalvette {

enum SpaceStep : int {
  cityMapScreenMovement = 265,
  tapOnSpaceStreetUnlockBtn = 266,
  tapOnStarSteak = 267,
  waitForStarSteakToCook = 268,
  tapOnSpacePlate = 269,
  dragStarSteakOnPlate = 270,
  dragStarSteakToCustomer = 271,
  levelResultExplanation = 272,
};

}  // namespace kalvette
