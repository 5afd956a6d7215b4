#pragma once
// Every picture the taco street's kitchen, cards, bubbles and exterior ask
// of its art bundle. The place: a market taco stand at noon, a turquoise
// awning with papel picado strung under it, a counter of painted tiles, a
// worktop of terracotta with a marigold trim; turquoise, terracotta and
// marigold.
//
// A name ending in "_" is a stem: the bundle holds it followed by a level
// digit, 0 to 3 (0 to 2 for the flan, which has three levels). Every other
// name is one picture.

#include <string_view>

#include "customers/customer_street.h"

namespace kalvette::taco_art {

inline constexpr std::string_view kBundle = "taco";

// --- The makers: the hard-shell maker (a fryer basket) and the bowl maker
// (a press, open and closed), by level; their lamps.
inline constexpr std::string_view kHardShellMaker = "hardShellMaker_";
inline constexpr std::string_view kBowlMakerOpen = "bowlMakerOpen_";
inline constexpr std::string_view kBowlMakerClosed = "bowlMakerClosed_";
inline constexpr std::string_view kLampBusy = "lampRed";
inline constexpr std::string_view kLampReady = "lampGreen";
// The automatic cooker, one machine with a hard-shell and a bowl side, and
// its rollers turning while a shell comes out.
inline constexpr std::string_view kAutoCooker = "autoCooker";
inline constexpr std::string_view kAutoRollers = "autoRollers";

// --- Tortillas and shells: the tray of plain tortillas by level, a raw
// tortilla in the hand and in a maker, the shells cooked and burnt, and
// the shells as they lie on a plate.
inline constexpr std::string_view kTortillaTray = "tortillaTray_";
inline constexpr std::string_view kTortilla = "tortilla_";
inline constexpr std::string_view kHardShell = "hardShell_";
inline constexpr std::string_view kHardShellBurnt = "hardShellBurnt";
inline constexpr std::string_view kBowlShell = "bowlShell_";
inline constexpr std::string_view kBowlShellBurnt = "bowlShellBurnt";

// --- Toppings: the tub by level, the scoop in the hand, the layer on a taco.
inline constexpr std::string_view kGuacamoleTub = "guacamoleTub_";
inline constexpr std::string_view kGuacamole = "guacamole_";
inline constexpr std::string_view kGuacamoleLayer = "guacamoleLayer_";
inline constexpr std::string_view kSalsaTub = "salsaTub_";
inline constexpr std::string_view kSalsa = "salsa_";
inline constexpr std::string_view kSalsaLayer = "salsaLayer_";
inline constexpr std::string_view kBeansTub = "beansTub_";
inline constexpr std::string_view kBeans = "beans_";
inline constexpr std::string_view kBeansLayer = "beansLayer_";
inline constexpr std::string_view kCheeseTray = "cheeseTray_";
inline constexpr std::string_view kCheese = "cheese_";
inline constexpr std::string_view kCheeseLayer = "cheeseLayer_";
inline constexpr std::string_view kRiceMaker = "riceMaker_";  // the cooker as its upgrade card shows it
inline constexpr std::string_view kRiceMakerOpen = "riceMakerOpen_";
inline constexpr std::string_view kRiceMakerClosed = "riceMakerClosed_";
inline constexpr std::string_view kRiceRaw = "riceRaw";
inline constexpr std::string_view kRiceShelf = "riceShelf";
inline constexpr std::string_view kRicePlace = "ricePlace";
inline constexpr std::string_view kRice = "rice_";
inline constexpr std::string_view kRiceLayer = "riceLayer_";

// --- Plates: the stack by level, a taco plate, a chips basket and the dips
// in their little cups beside the chips, the empanada plate.
inline constexpr std::string_view kPlateStack = "plateStack_";
inline constexpr std::string_view kTacoPlate = "tacoPlate_";
inline constexpr std::string_view kPlateRing = "plateRing";
inline constexpr std::string_view kChipsBasket = "chipsBasket_";
inline constexpr std::string_view kChips = "chips_";
inline constexpr std::string_view kGuacamoleCup = "guacamoleCup";
inline constexpr std::string_view kSalsaCup = "salsaCup";
inline constexpr std::string_view kBeansCup = "beansCup";
inline constexpr std::string_view kEmpanadaPlate = "empanadaPlate";
inline constexpr std::string_view kEmpanada = "empanada_";

// --- The chips maker and the empanada oven by level.
inline constexpr std::string_view kChipsMaker = "chipsMaker_";
inline constexpr std::string_view kEmpanadaOven = "empanadaOven_";

// --- The flan: the stand, a flan on it by level (three levels), as served.
inline constexpr std::string_view kFlanStand = "flanStand";
inline constexpr std::string_view kFlan = "flan_";
inline constexpr std::string_view kFlanShadow = "flanShadow";
inline constexpr std::string_view kFlanCaramel = "flanCaramel_";

// --- The rest of the stand.
inline constexpr std::string_view kDustbin = "dustbin";
inline constexpr std::string_view kCoinPile = "coinPile";

// --- The exterior: its backdrop and its eleven items, each the prefix, the
// item's name and a level digit. The names are the balance document's.
inline constexpr std::string_view kExteriorBackdrop = "tacoExteriorStreet";
inline constexpr std::string_view kExteriorPrefix = "tacoExt_";
inline constexpr std::string_view kExteriorItems[11] = {
    "speakers", "pinata", "cactus", "awning", "bench", "sign", "lantern", "guitar", "umbrella", "planter", "mural",
};

// --- The customers: one row of the people sheet. Six keep the kinds
// the daily quests count, in the street's own order; two are kids, two wear glasses.
inline constexpr CustomerLook kCast[10] = {
    {"Flower_Seller_", false, false, true, Age::middle},
    {"Mariachi_Player_", true, false, false, Age::middle},
    {"Skating_Kid_Cap_", false, true, false, Age::child},
    {"Office_Guayabera_", false, false, false, Age::middle},
    {"Artist_Muralist_", true, false, true, Age::young},
    {"Grand_Mother_Rebozo_", false, false, true, Age::old},
    {"Construction_Straw_Hat_", false, false, false, Age::middle},
    {"Wrestling_Fan_", false, false, false, Age::middle},
    {"Police_Traffic_Whistle_", false, false, false, Age::middle},
    {"Schoolgirl_Braids_", false, true, true, Age::child},
};

// --- Text keys the street's screens ask for: the upgrade cards' titles, and
// the exterior items' titles as the prefix followed by the item's name.
inline constexpr std::string_view kCardTitles[] = {
    "upgHardShellMakers", "upgChipsMaker",   "upgChipsBasket",  "upgTacoStand", "upgTableTopPlates", "upgBowlMakers",
    "upgRiceMaker",       "upgEmpanadaOven", "upgTortilla",     "upgGuacamole", "upgTacoCheese",     "upgSalsa",
    "upgMexicanRice",     "upgEmpanada",     "upgRefriedBeans", "upgFlan",      "upgAutoCooker",
};
inline constexpr std::string_view kExteriorTitlePrefix = "extTaco_";

}  // namespace kalvette::taco_art
