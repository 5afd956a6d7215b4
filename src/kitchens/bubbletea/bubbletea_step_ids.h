#pragma once
// The bubble tea street's guide steps: the first tea (level 1) and the
// pretzel oven (level 18), at the numbers they always had.

namespace kalvette {

enum BubbleTeaStep : int {
  LetsmakeBubbleTea = 218,
  TapOnLimematcha = 219,
  WaitForLimeJuice = 220,
  TapOnglass = 221,
  DragLimemtchaOnGlass = 222,
  PlaceLimematchaOnGlass = 223,
  CustomerWantsSomeBoba = 224,
  TapAndHoldOnBoba = 225,
  WhileHolding = 226,
  DragBobaToGlass = 227,
  WhiledragingBoba = 228,
  DragWhippedcream = 229,
  PlaceWhippedCream = 230,
  ServerLimeTeaToCustomer = 231,
  TapOnPretzelOven = 232,
};

}  // namespace kalvette
