#pragma once
// The text keys the breakfast diner asks of the street's text file
// (assets/text/breakfast.txt): the upgrade cards' titles, in card order. The
// exterior's item titles are breakfast_art::kExteriorTitlePrefix followed by
// the item's name (breakfast_art_names.h); the missions' texts are the
// shared "mission7_<n>Title" and "mission7_<n>Info" rows.

#include <string_view>

namespace kalvette::breakfast_text {

inline constexpr std::string_view kPlates = "upgBreakfastPlates";
inline constexpr std::string_view kEggPans = "upgEggPans";
inline constexpr std::string_view kJuicePress = "upgJuicePress";
inline constexpr std::string_view kPlateStack = "upgBreakfastPlateStack";
inline constexpr std::string_view kFoodWarmer = "upgFoodWarmer";  // shared with the other streets
inline constexpr std::string_view kBaconPans = "upgBaconPans";
inline constexpr std::string_view kSausagePans = "upgSausagePans";
inline constexpr std::string_view kPancakeGriddle = "upgPancakeGriddle";
inline constexpr std::string_view kEgg = "upgEgg";
inline constexpr std::string_view kBacon = "upgBacon";
inline constexpr std::string_view kSausage = "upgSausage";
inline constexpr std::string_view kTomatoes = "upgFriedTomatoes";
inline constexpr std::string_view kToast = "upgToast";
inline constexpr std::string_view kBeans = "upgBakedBeans";
inline constexpr std::string_view kJuice = "upgOrangeJuice";
inline constexpr std::string_view kPancake = "upgPancake";
inline constexpr std::string_view kDanish = "upgDanishPastry";

}  // namespace kalvette::breakfast_text
