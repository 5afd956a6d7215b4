#pragma once
// Every picture the noodle house asks of its art bundle, by name. A name
// ending in "_" is a stem: the bundle holds it followed by a level digit, 0
// to 3 (0 to 2 for the pudding), e.g. "TofuPan_2". The sheets in the street's
// art folder draw exactly these names; the scene, the order bubbles and the
// exterior read them from here and nowhere else.

#include <string_view>

#include "customers/customer_street.h"

namespace kalvette::asian_art {

// The bundle's name as the city map hands it in, and the level's backdrop.
inline constexpr std::string_view kBundle = "asian";

// --- the noodle house around the kitchen ---
inline constexpr std::string_view kBackdrop = "backdrop";          // paper screens, lanterns and a noren, 1360 wide
inline constexpr std::string_view kBackdropWing = "backdropWing";  // carries the wall past the right edge
inline constexpr std::string_view kCounter = "counter";            // the customers' lacquered counter
inline constexpr std::string_view kKitchenTop = "kitchenTop";      // the worktop in front of the cook

// --- the wok range: three rows of four pans ---
inline constexpr std::string_view kRange = "wokRange";  // the range the pans sit on
inline constexpr std::string_view kTofuPan = "TofuPan_";
inline constexpr std::string_view kFishPan = "FishPan_";
inline constexpr std::string_view kSteakPan = "SteakPan_";
inline constexpr std::string_view kPanTimerFace = "panTimerFace";
inline constexpr std::string_view kPanTimerHand = "panTimerHand";
inline constexpr std::string_view kSteam = "steam";
// What lies in a pan, by level: the stem plus "Raw_", "Cooked_" and "Burnt_",
// e.g. "tofuRaw_1", "fishCooked_2", "steakBurnt_0".
inline constexpr std::string_view kTofuInPan = "tofu";
inline constexpr std::string_view kFishInPan = "fish";
inline constexpr std::string_view kSteakInPan = "steak";
// The automatic cooker standing on the range's place, its three lamps.
inline constexpr std::string_view kAutoCooker = "autoCookerAsian";

// --- raw food the cook taps: trays by level ---
inline constexpr std::string_view kTofuTray = "tofuBlock_";     // white blocks in a wooden box
inline constexpr std::string_view kFishTray = "fishTray_";      // fillets on ice
inline constexpr std::string_view kSteakTray = "steakTray_";    // sliced beef on a board
inline constexpr std::string_view kBokChoyTub = "bokChoyTub_";  // the side tubs
inline constexpr std::string_view kSoyGravyTub = "soyGravyPot_";
inline constexpr std::string_view kNoodlesTub = "noodlesBasket_";

// --- the plate and what is built on it ---
inline constexpr std::string_view kPlate = "Plates_";
inline constexpr std::string_view kPlateStack = "plateStack_";
inline constexpr std::string_view kPlateSpot = "plateSpot";  // a free place: a faint dashed ring
inline constexpr std::string_view kPlateBoard = "plateBoard";
// The dish layers, by level, the same pictures on the plate and in the bubble.
inline constexpr std::string_view kTofuLayer = "CookedTofu_";
inline constexpr std::string_view kFishLayer = "CookedFish_";
inline constexpr std::string_view kSteakLayer = "CookedSteak_";
inline constexpr std::string_view kBokChoyLayer = "BokChoy_";
inline constexpr std::string_view kSoyGravyLayer = "SoyGravy_";
inline constexpr std::string_view kNoodlesLayer = "Noodles_";

// --- the warmer: it shows what it keeps, by how many slots it has (1 to 5) ---
inline constexpr std::string_view kWarmer = "warmer_";  // "warmer_0" holds one bowl, "warmer_4" five

// --- the tea corner: four iron pots pouring into glasses ---
inline constexpr std::string_view kTeaPot = "TeaPot_";
inline constexpr std::string_view kTeaGlassEmpty = "teaGlassEmpty_";
inline constexpr std::string_view kTeaGlassFull = "teaGlassFull_";
inline constexpr std::string_view kTeaDelivery = "TeaGlassFillUpgrade_";  // the glass in the hand and in the bubble
inline constexpr std::string_view kTeaStand = "teaStand_";
inline constexpr std::string_view kTeaFlame = "teaFlame";  // a lick of the flame under a pot
inline constexpr std::string_view kLampRed = "lampRed";
inline constexpr std::string_view kLampGreen = "lampGreen";

// --- the dumpling steamer ---
inline constexpr std::string_view kStewPot = "stewPot_";
inline constexpr std::string_view kStewPotBusy = "stewPotBusy_";
inline constexpr std::string_view kDumplingRaw = "dumplingRaw_";  // the raw tray: folded dumplings
inline constexpr std::string_view kDumpling = "Dumpling_";        // levels 0 to 2 on its basket
inline constexpr std::string_view kDumplingBasket = "dumplingBasket";

// --- the pudding stand ---
inline constexpr std::string_view kPuddingStand = "puddingStand";
inline constexpr std::string_view kPudding = "Pudding_";                 // the pieces on the stand, levels 0 to 2
inline constexpr std::string_view kPuddingDelivery = "PuddingUpgrade_";  // in the hand and in the bubble
inline constexpr std::string_view kPuddingShadow = "PuddingShadow";

// --- the rest of the kitchen ---
inline constexpr std::string_view kDustbin = "dustbin";
inline constexpr std::string_view kCoinPile = "coinPile";

// --- the exterior: its street and fourteen items, each by level ---
inline constexpr std::string_view kExteriorStreet = "asianExteriorStreet";
inline constexpr std::string_view kExteriorPrefix = "asianExt_";       // + item + "_" + level
inline constexpr std::string_view kExteriorTitlePrefix = "extAsian_";  // text key: + item
// In the order of the street's exterior rows.
inline constexpr std::string_view kExteriorItems[14] = {
    "lantern", "bonsai",      "awning",  "bench", "sign", "umbrella", "windChime",
    "planter", "bambooFence", "koiPond", "gong",  "fan",  "teaSet",   "pagoda",
};

// --- the noodle house's ten customers: a row of the customers' sheet ---
// Each name is the prefix of the person's faces. Six keep the kinds the daily
// quests count, in the street's own order; the marks say what the missions
// count and how old the art draws each.
struct CastName {
  std::string_view prefix;
  bool glasses, kid, woman;
  Age age;
};
inline constexpr CastName kCast[10] = {
    {"Office_Salaryman_", true, false, false, Age::middle},    // dark suit, lanyard, square glasses
    {"Fisherman_", false, false, false, Age::middle},          // a rain hat and rubber boots from the market
    {"Skating_Schoolboy_", false, true, false, Age::child},    // a kid in a sailor-collar uniform on a skateboard
    {"Sightseer_", false, false, true, Age::young},            // a sun hat and a camera round her neck
    {"Chef_Off_Duty_", false, false, true, Age::young},        // a head scarf and a cook's jacket
    {"Grand_Mother_Bun_", false, false, true, Age::old},       // hair in a bun with a pin
    {"Artist_Calligrapher_", false, false, true, Age::young},  // ink brush behind the ear, a long smock
    {"Police_Traffic_", false, false, false, Age::young},      // a traffic officer in white gloves on his lunch break
    {"Reader_Girl_", true, true, true, Age::child},            // a schoolgirl with braids, a backpack and big glasses
    {"Construction_Scaffolder_", false, false, false, Age::young},  // a green hard hat over a towel, a safety vest
};

}  // namespace kalvette::asian_art
