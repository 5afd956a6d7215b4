#pragma once
// Every picture the ramen street's kitchen, cards, bubbles and exterior ask
// of its art bundle. The place: a ramen bar at night down a narrow lane,
// a long counter of dark cedar under red paper lanterns, steam off a great
// broth pot, noren curtains at the door, neon signs in the rain outside; an
// indigo and lantern-red palette with warm wood.
//
// A name ending in "_" is a stem: the bundle holds it followed by a level
// digit, 0 to 3 (0 to 2 for the mochi, which has three levels). Every other
// name is one picture. No dish or layer picture's name holds all of the
// words "Noodles", "Onigiri", "Nori", "BoiledEgg", "SoySauce" and "Katsu":
// the kitchen reads a full bowl or tray from those words.

#include <string_view>

#include "customers/customer_street.h"

namespace kalvette::ramen_art {

// The bundle's name, as the city map hands it in and the kitchen reads it.
inline constexpr std::string_view kBundle = "ramen";

// --- Bowls: the bowl station by level, the bowl standing in it, the broth
// poured in it, and the bowl shown in a customer's bubble.
inline constexpr std::string_view kBowlStation = "bowlStation_";
inline constexpr std::string_view kBowlStationLeft = "bowlStationLeft_";
inline constexpr std::string_view kBowl = "ramenBowl_";
inline constexpr std::string_view kBroth = "brothInBowl_";

// --- The broth pot: the pot by level, with its stack of clean bowls.
inline constexpr std::string_view kBrothPot = "brothPot_";
inline constexpr std::string_view kBrothSteam = "brothSteam";

// --- Noodles: raw in their basket on the counter, raw in a pan, boiled and
// burnt in a pan, and the noodles as they lie in a bowl.
inline constexpr std::string_view kNoodlesRaw = "noodlesRaw_";
inline constexpr std::string_view kNoodlesInPan = "noodlesInPan_";
inline constexpr std::string_view kNoodlesCooked = "noodlesCooked_";
inline constexpr std::string_view kNoodlesBurnt = "noodlesBurnt_";
inline constexpr std::string_view kNoodlesInBowl = "noodlesInBowl_";
inline constexpr std::string_view kNoodlePan = "noodlePan_";  // the pot of boiling water

// --- Toppings: the tub the player takes from, the piece in the hand, and
// the layer it leaves in a bowl.
inline constexpr std::string_view kBoiledEggTub = "boiledEggTub_";
inline constexpr std::string_view kBoiledEgg = "boiledEgg_";
inline constexpr std::string_view kBoiledEggInBowl = "boiledEggInBowl_";
inline constexpr std::string_view kNoriTub = "noriTub_";
inline constexpr std::string_view kNori = "nori_";
inline constexpr std::string_view kNoriInBowl = "noriInBowl_";
inline constexpr std::string_view kNoriOnTakoyaki = "noriOnTakoyaki_";
inline constexpr std::string_view kKatsuTub = "katsuTub_";
inline constexpr std::string_view kKatsu = "katsu_";
inline constexpr std::string_view kKatsuInBowl = "katsuInBowl_";
inline constexpr std::string_view kKatsuOnTray = "katsuOnTray_";

// --- Sides for the trays: the stock, the piece in the hand, its layer on a tray.
inline constexpr std::string_view kOnigiriTub = "onigiriTub_";
inline constexpr std::string_view kOnigiri = "onigiri_";
inline constexpr std::string_view kOnigiriOnTray = "onigiriOnTray_";
inline constexpr std::string_view kEggRollsTub = "eggRollsTub_";
inline constexpr std::string_view kEggRolls = "eggRolls_";
inline constexpr std::string_view kEggRollsOnTray = "eggRollsOnTray_";
inline constexpr std::string_view kSoySauceTub = "soySauceTub_";
inline constexpr std::string_view kSoySauce = "soySauce_";
inline constexpr std::string_view kSoySauceOnTray = "soySauceOnTray_";

// --- Side trays: the left and the right tray by level, and the rack behind
// them by how many trays are in use.
inline constexpr std::string_view kTrayLeft = "trayLeft_";
inline constexpr std::string_view kTrayRight = "trayRight_";
inline constexpr std::string_view kTrayRack = "trayRack_";  // 0: one tray, 1: two

// --- Kombucha tea: the dispenser by level, the cup full and empty, the cup
// as served (held, on a gyoza plate and in a bubble), its shadow, the pour.
inline constexpr std::string_view kKombuchaDispenser = "kombuchaDispenser_";
inline constexpr std::string_view kKombuchaEmpty = "kombuchaEmpty_";
inline constexpr std::string_view kKombuchaFull = "kombuchaFull_";
inline constexpr std::string_view kKombuchaDelivery = "kombuchaDelivery_";
inline constexpr std::string_view kKombuchaShadow = "kombuchaShadow";
inline constexpr std::string_view kKombuchaPour = "kombuchaPour_";

// --- The gyoza oven: manual by level, the automatic one, the plate of gyoza.
inline constexpr std::string_view kGyozaOven = "gyozaOven_";
inline constexpr std::string_view kGyozaAutoOven = "gyozaAutoOven";
inline constexpr std::string_view kGyozaPlate = "gyozaPlate_";
inline constexpr std::string_view kGyozaSizzle = "gyozaSizzle";

// --- The takoyaki maker: by level, its pan, the empty plate and the plate of
// takoyaki, and the maker's busy and ready lamps.
inline constexpr std::string_view kTakoyakiMaker = "takoyakiMaker_";
inline constexpr std::string_view kTakoyakiPan = "takoyakiPan_";
inline constexpr std::string_view kTakoyakiPlateEmpty = "takoyakiPlateEmpty_";
inline constexpr std::string_view kTakoyakiPlate = "takoyakiPlate_";
inline constexpr std::string_view kLampBusy = "lampRed";
inline constexpr std::string_view kLampReady = "lampGreen";

// --- The merchandise on its shelf, by level, and as served.
inline constexpr std::string_view kChocolateSticks = "chocolateSticks_";
inline constexpr std::string_view kKitsuneMask = "kitsuneMask_";
inline constexpr std::string_view kKawaiiPlushies = "kawaiiPlushies_";
inline constexpr std::string_view kJapaneseFan = "japaneseFan_";

// --- The mochi: the stand, a piece on it by mochi level (three levels),
// the piece as served, and its shadow.
inline constexpr std::string_view kMochiStand = "mochiStand";
inline constexpr std::string_view kMochi = "mochi_";
inline constexpr std::string_view kMochiDelivery = "mochiDelivery_";
inline constexpr std::string_view kMochiShadow = "mochiShadow";

// --- The rest of the bar.
inline constexpr std::string_view kDustbin = "dustbin";
inline constexpr std::string_view kCoinPile = "coinPile";
inline constexpr std::string_view kStationLock = "stationLock";

// --- The street sheet: the level's backdrop and the wide screens' wing,
// the noren over the counter, the counter and the worktop.
inline constexpr std::string_view kBackdrop = "backdrop";
inline constexpr std::string_view kBackdropWing = "backdropWing";
inline constexpr std::string_view kAwning = "noren";
inline constexpr std::string_view kCounter = "counter";
inline constexpr std::string_view kKitchenTop = "kitchenTop";

// --- The exterior: its backdrop and its eleven items, each the prefix, the
// item's name and a level digit ("ramenExt_lantern_2"). The names are the
// balance document's, in its order.
inline constexpr std::string_view kExteriorBackdrop = "ramenExteriorStreet";
inline constexpr std::string_view kExteriorPrefix = "ramenExt_";
inline constexpr std::string_view kExteriorItems[11] = {
    "lantern",   "noren",    "awning",    "bench",   "sign",      "bonsai",
    "toriiGate", "umbrella", "catStatue", "planter", "windChime",
};

// --- The customers: one row of the people sheet, ten people, each the
// prefix of its six faces. Six keep the kinds the daily quests count,
// in the street's own order; two are kids, two wear glasses, four are women.
inline constexpr CustomerLook kCast[10] = {
    {"Dock_Worker_", false, false, false, Age::young},
    {"Artist_Manga_", false, false, true, Age::young},
    {"Police_Night_Patrol_", false, false, false, Age::young},
    {"Student_Girl_", false, true, true, Age::child},
    {"Taxi_Driver_", true, false, false, Age::middle},
    {"Construction_Rain_Cape_", false, false, false, Age::young},
    {"Musician_Night_", false, false, true, Age::young},
    {"Office_Night_Shift_", true, false, false, Age::young},
    {"Grand_Mother_Kimono_", false, false, true, Age::old},
    {"Skating_Schoolkid_", false, true, false, Age::child},
};

// --- Text keys the street's screens ask for (its own text file): the upgrade
// cards' titles, and the exterior items' titles as the prefix "extRamen_"
// followed by the item's name.
inline constexpr std::string_view kCardTitles[] = {
    "upgNoodlePans",     "upgBowlStations",  "upgBrothPot", "upgSideTrays",       "upgKombuchaTaps",
    "upgGyozaOven",      "upgTakoyakiMaker", "upgNoodles",  "upgOnigiri",         "upgEggRolls",
    "upgBoiledEgg",      "upgKombuchaTea",   "upgNori",     "upgGyoza",           "upgKatsu",
    "upgSoySauce",       "upgTakoyaki",      "upgMochi",    "upgChocolateSticks", "upgKitsuneMask",
    "upgKawaiiPlushies", "upgJapaneseFan",
};
inline constexpr std::string_view kExteriorTitlePrefix = "extRamen_";

}  // namespace kalvette::ramen_art
