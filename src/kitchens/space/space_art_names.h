#pragma once
// Every picture the space street's kitchen, cards, bubbles and exterior ask
// of its art bundle. The place: an orbital diner on a ring station, a
// galley of induction plates under a porthole onto the stars, brushed
// titanium trim, a violet and teal palette with warm amber lamps.
//
// A name ending in "_" is a stem: the bundle holds it followed by a level
// digit, 0 to 3 (0 to 2 for the dessert, which has three levels). Every
// other name is one picture.

#include <string_view>

#include "customers/customer_street.h"

namespace kalvette::space_art {

// The bundle's name, as the city map hands it in and the kitchen reads it.
inline constexpr std::string_view kBundle = "space";

// --- The three mains: raw on their trays, raw in a pan, cooked and burnt.
// The cooked picture is also the main's layer on a plate and in a bubble.
inline constexpr std::string_view kStarSteakRaw = "starSteakRaw_";
inline constexpr std::string_view kStarSteakCooked = "starSteakCooked_";
inline constexpr std::string_view kStarSteakBurnt = "starSteakBurnt_";
inline constexpr std::string_view kStarSteakTray = "starSteakTray_";
inline constexpr std::string_view kSpaceCrabRaw = "spaceCrabRaw_";
inline constexpr std::string_view kSpaceCrabCooked = "spaceCrabCooked_";
inline constexpr std::string_view kSpaceCrabBurnt = "spaceCrabBurnt_";
inline constexpr std::string_view kSpaceCrabTray = "spaceCrabTray_";
inline constexpr std::string_view kAstroBurritoRaw = "astroBurritoRaw_";
inline constexpr std::string_view kAstroBurritoCooked = "astroBurritoCooked_";
inline constexpr std::string_view kAstroBurritoBurnt = "astroBurritoBurnt_";
inline constexpr std::string_view kAstroBurritoTray = "astroBurritoTray_";

// --- The three sides: the tub the player takes from, and the layer it
// leaves on a plate (also the bubble's picture of it).
inline constexpr std::string_view kRanceSauceTub = "ranceSauceTub_";
inline constexpr std::string_view kRanceSauceLayer = "ranceSauceLayer_";
inline constexpr std::string_view kSpaceSaladTub = "spaceSaladTub_";
inline constexpr std::string_view kSpaceSaladLayer = "spaceSaladLayer_";
inline constexpr std::string_view kWhiteRiceTub = "whiteRiceTub_";
inline constexpr std::string_view kWhiteRiceLayer = "whiteRiceLayer_";

// --- Pans: one stem per main's group of four pans, so the twelve pan
// pictures are these three stems at four levels.
inline constexpr std::string_view kStarSteakPan = "starSteakPan_";
inline constexpr std::string_view kSpaceCrabPan = "spaceCrabPan_";
inline constexpr std::string_view kAstroBurritoPan = "astroBurritoPan_";
inline constexpr std::string_view kRange = "inductionRange";  // the plate the twelve pans stand on
inline constexpr std::string_view kPanTimerFace = "panTimerFace";
inline constexpr std::string_view kPanTimerHand = "panTimerHand";
inline constexpr std::string_view kSteam = "steam";

// --- Plates: the plate's look by level, and the three plates by place on
// the serving bar (right, middle, left; the bar repeats them).
inline constexpr std::string_view kPlate = "plate_";
inline constexpr std::string_view kPlateRight = "plate_R_";
inline constexpr std::string_view kPlateMiddle = "plate_M_";
inline constexpr std::string_view kPlateLeft = "plate_L_";
inline constexpr std::string_view kPlateStack = "plateStack_";
inline constexpr std::string_view kPlateBoard = "plateBoard";  // the serving bar
inline constexpr std::string_view kPlateSpot = "plateSpot";    // an empty place on it
inline constexpr std::string_view kPlateLock = "plateLock";    // a place not bought yet

// --- The drink: the neutron zing machine by level, its glass empty and
// full, the glass as served (held and in a bubble), its shadow and lamps.
inline constexpr std::string_view kZingMachine = "zingMachine_";
inline constexpr std::string_view kZingEmpty = "neutronZingEmpty_";
inline constexpr std::string_view kZingFull = "neutronZingFull_";
inline constexpr std::string_view kZingDelivery = "neutronZingDelivery_";
inline constexpr std::string_view kGlassShadow = "glassShadow";
inline constexpr std::string_view kLampBusy = "lampRed";
inline constexpr std::string_view kLampReady = "lampGreen";

// --- The appetizer: the kabab grill by level, the skewers raw on it, the
// kabab as served, and the dashed mark of an empty place on the grill.
inline constexpr std::string_view kKababGrill = "kababGrill_";
inline constexpr std::string_view kKababGrillHot = "kababGrillHot_";
inline constexpr std::string_view kKababRaw = "spaceKababRaw_";
inline constexpr std::string_view kKabab = "spaceKabab_";
inline constexpr std::string_view kKababStand = "kababStand";

// --- The dessert: the churros stand, a piece on it by dessert level (three
// levels), the piece as served, and its shadow.
inline constexpr std::string_view kChurrosStand = "churrosStand";
inline constexpr std::string_view kChurros = "tessaractChurros_";
inline constexpr std::string_view kChurrosDelivery = "tessaractChurrosDelivery_";
inline constexpr std::string_view kChurrosShadow = "churrosShadow";

// --- The rest of the galley.
inline constexpr std::string_view kWarmer = "warmer_";
inline constexpr std::string_view kDustbin = "dustbin";
inline constexpr std::string_view kCoinPile = "coinPile";
inline constexpr std::string_view kAutoCooker = "autoCookerSpace";

// --- The street sheet: the level's backdrop and the wide screens' wing,
// the awning, the counter and the worktop.
inline constexpr std::string_view kBackdrop = "backdrop";
inline constexpr std::string_view kBackdropWing = "backdropWing";
inline constexpr std::string_view kAwning = "awning";
inline constexpr std::string_view kCounter = "counter";
inline constexpr std::string_view kKitchenTop = "kitchenTop";

// --- The exterior: its backdrop and its eleven items, each the prefix, the
// item's name and a level digit ("spaceExt_dish_2").
inline constexpr std::string_view kExteriorBackdrop = "spaceExteriorStreet";
inline constexpr std::string_view kExteriorPrefix = "spaceExt_";
inline constexpr std::string_view kExteriorItems[11] = {
    "sign", "dish", "porthole", "beacon", "rocket", "robot", "moonRock", "telescope", "bench", "lamps", "planter",
};

// --- The customers: one row of the people sheet, ten people, each the
// prefix of its six faces. Six keep the kinds the daily quests count,
// in the street's own order; two are kids, three wear glasses, four are women.
inline constexpr CustomerLook kCast[10] = {
    {"Botanist_", false, false, true, Age::middle},
    {"Pilot_", false, false, false, Age::middle},
    {"Cadet_Girl_", false, true, true, Age::child},
    {"Artist_Nebula_", false, false, true, Age::middle},
    {"Office_Flight_Clerk_", true, false, false, Age::middle},
    {"Police_Orbit_", false, false, false, Age::middle},
    {"Engineer_", true, false, false, Age::old},
    {"Grand_Mother_Voyager_", true, false, true, Age::old},
    {"Skating_Hoverboard_", false, true, false, Age::child},
    {"Construction_Welder_", false, false, false, Age::middle},
};

// --- Text keys the street's screens ask for (its own text file): the upgrade
// cards' titles, and the exterior items' titles as the prefix "extSpace_"
// followed by the item's name.
inline constexpr std::string_view kCardTitles[] = {
    "upgSpacePlates",   "upgStarSteakPans",    "upgZingMachine", "upgSpacePlateStack", "upgSpaceFoodWarmer",
    "upgSpaceCrabPans", "upgAstroBurritoPans", "upgKababGrill",  "upgStarSteak",       "upgSpaceCrab",
    "upgAstroBurrito",  "upgRanceSauce",       "upgSpaceSalad",  "upgWhiteRice",       "upgNeutronZing",
    "upgSpaceKabab",    "upgTessaractChurros",
};
inline constexpr std::string_view kExteriorTitlePrefix = "extSpace_";

}  // namespace kalvette::space_art
