/*
 * Translates link targets between their enum number and their text name, using one table for both
 * directions. The position of a name in the table is its number, so DeeplinkName indexes directly
 * while DeeplinkByName searches from the front and turns the found position back into the enum.
 * Neither keeps any state, and both answer with an empty optional when there is no match.
 */
#include "analytics/deeplink_host.h"

namespace kalvette {
namespace {

// The order must match DeeplinkHost entry for entry, since nothing else ties a name to its value.
// The 78 entries are 2 single targets, 16 in the first block and 4 blocks of 15. A surplus name
// fails to compile, but a forgotten one would leave an empty name at the end without an error.
constexpr std::array<std::string_view, kDeeplinkHosts> kNames = {
    "mainmenu",
    "view_ad",
    "pasta_street",
    "bbq_street",
    "ice_cream_street",
    "breakfast_street",
    "pizza_street",
    "tex_mex_street",
    "oriental_street",
    "waffle_street",
    "bakers_street",
    "sandwich_street",
    "party_bus",
    "space_street",
    "fish_and_chips_street",
    "bratwurst_street",
    "bubble_tea_street",
    "tapas_street",
    "upgrade_food_at_pasta_street",
    "upgrade_food_at_bbq_street",
    "upgrade_food_at_ice_cream_street",
    "upgrade_food_at_breakfast_street",
    "upgrade_food_at_pizza_street",
    "upgrade_food_at_tex_mex_street",
    "upgrade_food_at_oriental_street",
    "upgrade_food_at_waffle_street",
    "upgrade_food_at_bakers_street",
    "upgrade_food_at_sandwich_street",
    "upgrade_food_at_space_street",
    "upgrade_food_at_fish_and_chips_street",
    "upgrade_food_at_bratwurst_street",
    "upgrade_food_at_bubble_tea_street",
    "upgrade_food_at_tapas_street",
    "upgrade_exterior_at_pasta_street",
    "upgrade_exterior_at_bbq_street",
    "upgrade_exterior_at_ice_cream_street",
    "upgrade_exterior_at_breakfast_street",
    "upgrade_exterior_at_pizza_street",
    "upgrade_exterior_at_tex_mex_street",
    "upgrade_exterior_at_oriental_street",
    "upgrade_exterior_at_waffle_street",
    "upgrade_exterior_at_bakers_street",
    "upgrade_exterior_at_sandwich_street",
    "upgrade_exterior_at_space_street",
    "upgrade_exterior_at_fish_and_chips_street",
    "upgrade_exterior_at_bratwurst_street",
    "upgrade_exterior_at_bubble_tea_street",
    "upgrade_exterior_at_tapas_street",
    "achievements_at_pasta_street",
    "achievements_at_bbq_street",
    "achievements_at_ice_cream_street",
    "achievements_at_breakfast_street",
    "achievements_at_pizza_street",
    "achievements_at_tex_mex_street",
    "achievements_at_oriental_street",
    "achievements_at_waffle_street",
    "achievements_at_bakers_street",
    "achievements_at_sandwich_street",
    "achievements_at_space_street",
    "achievements_at_fish_and_chips_street",
    "achievements_at_bratwurst_street",
    "achievements_at_bubble_tea_street",
    "achievements_at_tapas_street",
    "missions_at_pasta_street",
    "missions_at_bbq_street",
    "missions_at_ice_cream_street",
    "missions_at_breakfast_street",
    "missions_at_pizza_street",
    "missions_at_tex_mex_street",
    "missions_at_oriental_street",
    "missions_at_waffle_street",
    "missions_at_bakers_street",
    "missions_at_sandwich_street",
    "missions_at_space_street",
    "missions_at_fish_and_chips_street",
    "missions_at_bratwurst_street",
    "missions_at_bubble_tea_street",
    "missions_at_tapas_street",
};

}  // namespace

std::optional<std::string_view> DeeplinkName(DeeplinkHost host) {
  // The enum may have been cast from any integer, so the range is checked before indexing. Number
  // 19 gives "upgrade_food_at_bbq_street"; -1 and 78 give none. The returned view points at a
  // string literal and stays valid for the whole run.
  const int at = static_cast<int>(host);
  if (at < 0 || at >= kDeeplinkHosts) return std::nullopt;
  return kNames[static_cast<std::size_t>(at)];
}

std::optional<DeeplinkHost> DeeplinkByName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // The whole name must match, including case: "bbq_street" gives position 3, "BBQ_street" gives
    // none.
    if (kNames[i] == name) return static_cast<DeeplinkHost>(i);
  }
  return std::nullopt;
}

}  // namespace kalvette
