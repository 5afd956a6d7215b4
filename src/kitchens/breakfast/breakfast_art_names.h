#pragma once
// Every picture the breakfast diner asks of its art bundle, by name. A name
// ending in "_" is a stem: the bundle holds it followed by a level digit, 0
// to 3 (0 to 2 for the danish pastry), e.g. "eggPan_2". The sheets in the
// street's art folder draw exactly these names; the scene, the order bubbles
// and the exterior read them from here and nowhere else.

#include <string_view>

#include "customers/customer_street.h"

namespace kalvette::breakfast_art {

// The bundle's name as the city map hands it in, and the level's backdrop.
inline constexpr std::string_view kBundle = "breakfast";

// --- the diner around the kitchen ---
inline constexpr std::string_view kBackdrop = "backdrop";          // the diner's wall and windows, 1360 wide
inline constexpr std::string_view kBackdropWing = "backdropWing";  // carries the wall past the right edge
inline constexpr std::string_view kAwning = "awning";              // repeats every 160
inline constexpr std::string_view kCounter = "counter";            // the customers' counter
inline constexpr std::string_view kKitchenTop = "kitchenTop";      // the worktop in front of the cook

// --- the range: three rows of four pans ---
inline constexpr std::string_view kRange = "range";  // the steel range the pans sit on
inline constexpr std::string_view kEggPan = "eggPan_";
inline constexpr std::string_view kBaconPan = "baconPan_";
inline constexpr std::string_view kSausagePan = "sausagePan_";
inline constexpr std::string_view kPanTimerFace = "panTimerFace";
inline constexpr std::string_view kPanTimerHand = "panTimerHand";
inline constexpr std::string_view kSteam = "steam";
// What lies in a pan, by level: raw, cooked and burnt share one frame.
inline constexpr std::string_view kEggRaw = "eggRaw_";
inline constexpr std::string_view kEggCooked = "eggCooked_";
inline constexpr std::string_view kEggBurnt = "eggBurnt_";
inline constexpr std::string_view kBaconRaw = "baconRaw_";
inline constexpr std::string_view kBaconCooked = "baconCooked_";
inline constexpr std::string_view kBaconBurnt = "baconBurnt_";
inline constexpr std::string_view kSausageRaw = "sausageRaw_";
inline constexpr std::string_view kSausageCooked = "sausageCooked_";
inline constexpr std::string_view kSausageBurnt = "sausageBurnt_";
// The automatic cooker standing on the range's place.
inline constexpr std::string_view kAutoCooker = "autoCookerBreakfast";

// --- raw food the cook taps: trays by level ---
inline constexpr std::string_view kEggTray = "eggCarton_";         // eggs in their carton
inline constexpr std::string_view kBaconTray = "baconTray_";       // raw rashers on butcher paper
inline constexpr std::string_view kSausageTray = "sausageTray_";   // a string of raw links
inline constexpr std::string_view kTomatoesTray = "tomatoesPan_";  // halved tomatoes frying
inline constexpr std::string_view kToastTray = "toastRack_";       // a chrome toast rack
inline constexpr std::string_view kBeansTray = "beansPot_";        // a pot of baked beans

// --- the plate and what is built on it ---
inline constexpr std::string_view kPlate = "plate_";
inline constexpr std::string_view kPlateStack = "plateStack_";
inline constexpr std::string_view kPlateSpot = "plateSpot";  // a free place: a faint dashed ring
inline constexpr std::string_view kPlateLock = "plateLock";  // a locked place (the shared drawing once it lands)
inline constexpr std::string_view kPlateBoard = "plateBoard";
// The dish layers, by level, the same pictures on the plate and in the bubble.
inline constexpr std::string_view kEggLayer = "eggLayer_";  // sunny side up
inline constexpr std::string_view kBaconLayer = "baconLayer_";
inline constexpr std::string_view kSausageLayer = "sausageLayer_";
inline constexpr std::string_view kTomatoesLayer = "tomatoesLayer_";
inline constexpr std::string_view kToastLayer = "toastLayer_";
inline constexpr std::string_view kBeansLayer = "beansLayer_";

// --- the hot plate that keeps cooked food ---
inline constexpr std::string_view kWarmer = "warmer_";
inline constexpr std::string_view kWarmerEgg = "warmerEgg";  // an egg as it lies kept warm

// --- the juice counter: a press with four glasses and two lamps ---
inline constexpr std::string_view kJuicer = "juicer_";
inline constexpr std::string_view kJuiceEmpty = "juiceGlassEmpty_";
inline constexpr std::string_view kJuiceFull = "juiceGlassFull_";
inline constexpr std::string_view kJuiceDelivery = "orangeJuice_";  // the glass in the hand and in the bubble
inline constexpr std::string_view kGlassShadow = "glassShadow";
inline constexpr std::string_view kLampRed = "lampRed";
inline constexpr std::string_view kLampGreen = "lampGreen";

// --- the pancake griddle ---
inline constexpr std::string_view kPancakeGriddle = "pancakeGriddle_";
inline constexpr std::string_view kPancakeBatter = "pancakeBatter_";    // the raw tray: a jug of batter
inline constexpr std::string_view kPancakeCooking = "pancakeCooking_";  // the griddle with batter on it
inline constexpr std::string_view kPancakeGlow = "pancakeGlow";         // its shine while it cooks
inline constexpr std::string_view kPancake = "pancake_";                // a stack with butter and syrup
inline constexpr std::string_view kPancakePlate = "pancakePlate";

// --- the danish pastry stand ---
inline constexpr std::string_view kDanishStand = "danishStand";
inline constexpr std::string_view kDanish = "danishPastry_";  // levels 0 to 2
inline constexpr std::string_view kDanishShadow = "danishShadow";

// --- the rest of the kitchen ---
inline constexpr std::string_view kDustbin = "dustbin";
inline constexpr std::string_view kCoinPile = "coinPile";

// --- the exterior: its street and eleven items, each by level ---
inline constexpr std::string_view kExteriorStreet = "breakfastExteriorStreet";
inline constexpr std::string_view kExteriorPrefix = "breakfastExt_";       // + item + "_" + level
inline constexpr std::string_view kExteriorTitlePrefix = "extBreakfast_";  // text key: + item
// In the order of the street's exterior rows.
inline constexpr std::string_view kExteriorItems[11] = {
    "awning",   "bench",    "newspaperStand", "flowerBox", "sign",    "coffeeCup",
    "umbrella", "lampPost", "bicycle",        "mailbox",   "planter",
};

// --- the diner's ten customers: a row of the customers' sheet ---
// Each name is the prefix of the person's faces. Six keep the kinds the daily
// quests count, in the street's own order; the marks say what the missions
// count and how old the art draws each.
struct CastName {
  std::string_view prefix;
  bool glasses, kid, woman;
  Age age;
};
inline constexpr CastName kCast[10] = {
    {"Schoolgirl_", true, true, true, Age::child},                // satchel and round glasses
    {"Milkman_", false, false, false, Age::middle},               // white cap, a crate of bottles
    {"Office_Commuter_", true, false, false, Age::middle},        // tie, newspaper under the arm, square glasses
    {"Jogger_", false, false, true, Age::young},                  // headband and running top
    {"Artist_Sketcher_", false, false, true, Age::young},         // a sketchbook artist at the counter
    {"Trucker_", false, false, false, Age::middle},               // trucker cap and flannel shirt
    {"Construction_Hardhat_", false, false, false, Age::middle},  // early shift, orange vest
    {"Grand_Mother_Curlers_", true, false, true, Age::old},       // hair in curlers under a scarf, half-moon glasses
    {"Skating_Paperboy_", false, true, false, Age::child},        // a kid on a skateboard with his paper bag
    {"Police_Crossing_", false, false, true, Age::middle},        // the crossing guard of the morning school run
};

}  // namespace kalvette::breakfast_art
