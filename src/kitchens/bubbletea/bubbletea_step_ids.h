#pragma once
// The bubble tea street's guide steps the kitchen itself moves, at the numbers
// they always had.

namespace kalvette {

enum BubbleTeaStep : int {
  TapOnLimematcha = 219,
  WaitForLimeJuice = 220,
  TapOnglass = 221,
  DragLimemtchaOnGlass = 222,
  PlaceLimematchaOnGlass = 223,
  TapAndHoldOnBoba = 225,
  WhileHolding = 226,
  DragBobaToGlass = 227,
  WhiledragingBoba = 228,
  TapOnPretzelOven = 232,
};

}  // namespace kalvette
