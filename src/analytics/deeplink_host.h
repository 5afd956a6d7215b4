#pragma once
// The targets a link of the game's own scheme may name, numbered as the
// live-operations service numbers them: the menu, the free-coins video, then
// five blocks over the same fifteen streets (the first block has the party
// bus among them): the street, its food upgrades, its exterior upgrades, its
// achievements and its missions.

#include <array>
#include <optional>
#include <string_view>

namespace kalvette {

enum class DeeplinkHost {
  mainmenu,
  view_ad,
  pasta_street,
  bbq_street,
  ice_cream_street,
  breakfast_street,
  pizza_street,
  tex_mex_street,
  oriental_street,
  waffle_street,
  bakers_street,
  sandwich_street,
  party_bus,
  space_street,
  fish_and_chips_street,
  bratwurst_street,
  bubble_tea_street,
  tapas_street,
  upgrade_food_at_pasta_street,
  upgrade_food_at_bbq_street,
  upgrade_food_at_ice_cream_street,
  upgrade_food_at_breakfast_street,
  upgrade_food_at_pizza_street,
  upgrade_food_at_tex_mex_street,
  upgrade_food_at_oriental_street,
  upgrade_food_at_waffle_street,
  upgrade_food_at_bakers_street,
  upgrade_food_at_sandwich_street,
  upgrade_food_at_space_street,
  upgrade_food_at_fish_and_chips_street,
  upgrade_food_at_bratwurst_street,
  upgrade_food_at_bubble_tea_street,
  upgrade_food_at_tapas_street,
  upgrade_exterior_at_pasta_street,
  upgrade_exterior_at_bbq_street,
  upgrade_exterior_at_ice_cream_street,
  upgrade_exterior_at_breakfast_street,
  upgrade_exterior_at_pizza_street,
  upgrade_exterior_at_tex_mex_street,
  upgrade_exterior_at_oriental_street,
  upgrade_exterior_at_waffle_street,
  upgrade_exterior_at_bakers_street,
  upgrade_exterior_at_sandwich_street,
  upgrade_exterior_at_space_street,
  upgrade_exterior_at_fish_and_chips_street,
  upgrade_exterior_at_bratwurst_street,
  upgrade_exterior_at_bubble_tea_street,
  upgrade_exterior_at_tapas_street,
  achievements_at_pasta_street,
  achievements_at_bbq_street,
  achievements_at_ice_cream_street,
  achievements_at_breakfast_street,
  achievements_at_pizza_street,
  achievements_at_tex_mex_street,
  achievements_at_oriental_street,
  achievements_at_waffle_street,
  achievements_at_bakers_street,
  achievements_at_sandwich_street,
  achievements_at_space_street,
  achievements_at_fish_and_chips_street,
  achievements_at_bratwurst_street,
  achievements_at_bubble_tea_street,
  achievements_at_tapas_street,
  missions_at_pasta_street,
  missions_at_bbq_street,
  missions_at_ice_cream_street,
  missions_at_breakfast_street,
  missions_at_pizza_street,
  missions_at_tex_mex_street,
  missions_at_oriental_street,
  missions_at_waffle_street,
  missions_at_bakers_street,
  missions_at_sandwich_street,
  missions_at_space_street,
  missions_at_fish_and_chips_street,
  missions_at_bratwurst_street,
  missions_at_bubble_tea_street,
  missions_at_tapas_street
};

inline constexpr int kDeeplinkHosts = 78;
// The streets of each block in their order, by city number.
inline constexpr std::array<int, 15> kDeeplinkStreetCities = {0, 6, 9, 7, 1, 2, 5, 8, 3, 4, 14, 11, 12, 10, 13};
// The party bus, inside the first block.
inline constexpr int kDeeplinkPartyBus = 12;
inline constexpr int kDeeplinkBlock = 15;

// The target's name ("upgrade_food_at_bbq_street"), or none out of range.
std::optional<std::string_view> DeeplinkName(DeeplinkHost host);
std::optional<DeeplinkHost> DeeplinkByName(std::string_view name);

}  // namespace kalvette
