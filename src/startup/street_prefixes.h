#pragma once
// Each street's sections in the balance document start with its prefix (the
// pasta street's have none); its missions sit under the prefix and "Missions".
// Header-only so that the bake, which links nothing of the game, reads the same list.

#include <array>
#include <string_view>

namespace kalvette {

inline constexpr std::array<std::string_view, 17> kStreetPrefixes = {"",
                                                                     "Pizza_",
                                                                     "Mexican_",
                                                                     "Bakery_",
                                                                     "Sandwich_",
                                                                     "AsianCafe_",
                                                                     "BBQ_",
                                                                     "Breakfast_",
                                                                     "Waffle_",
                                                                     "Icecream_",
                                                                     "BubbleTea_",
                                                                     "FishAndChips_",
                                                                     "AlpineStreet_",
                                                                     "TapasStreet_",
                                                                     "SpaceStreet_",
                                                                     "RamenStreet_",
                                                                     "TacoStreet_"};

}  // namespace kalvette
