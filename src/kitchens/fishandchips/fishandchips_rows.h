#pragma once
// Where the fish-and-chips street keeps its appliances and items in its
// upgrade catalogue, by row.

namespace kalvette::FishAndChipsRows {

inline constexpr int kBeerBatterTrays = 4;  // appliance row: the batter trays, by level
inline constexpr int kChipsFryer = 5;       // appliance row: capacity and batch time of the fryer
inline constexpr int kCrumpetPan = 7;       // appliance row: capacity and batch time of the pan
inline constexpr int kHandCutChips = 2;     // ingredient row: the chips' price and look
inline constexpr int kCrumpet = 1;          // product row: the crumpet's price and look

}  // namespace kalvette::FishAndChipsRows
