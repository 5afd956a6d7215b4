#pragma once
// The text keys the noodle house asks of the street's text file
// (assets/text/asian.txt): the upgrade cards' titles, in card order. The
// exterior's item titles are asian_art::kExteriorTitlePrefix followed by the
// item's name (asian_art_names.h); the missions' texts are the shared
// "mission5_<n>Title" and "mission5_<n>Info" rows.

#include <string_view>

namespace kalvette::asian_text {

inline constexpr std::string_view kTeaPots = "upgAsianTeaPots";
inline constexpr std::string_view kCounter = "upgAsianCounter";
inline constexpr std::string_view kPlates = "upgAsianPlates";
inline constexpr std::string_view kTofuPans = "upgTofuPans";
inline constexpr std::string_view kFishPans = "upgFishPans";
inline constexpr std::string_view kSteamer = "upgDumplingSteamer";
inline constexpr std::string_view kSteakPans = "upgSteakPans";
inline constexpr std::string_view kTofu = "upgTofu";
inline constexpr std::string_view kFish = "upgFish";
inline constexpr std::string_view kSteak = "upgSteak";
inline constexpr std::string_view kBokChoy = "upgBokChoy";
inline constexpr std::string_view kSoyGravy = "upgSoyGravy";
inline constexpr std::string_view kNoodles = "upgAsianNoodles";
inline constexpr std::string_view kGreenTea = "upgGreenTea";
inline constexpr std::string_view kDumplings = "upgDumplings";
inline constexpr std::string_view kPudding = "upgPudding";

}  // namespace kalvette::asian_text
