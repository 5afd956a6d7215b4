#include "map/map_tables.h"

#include <algorithm>
#include <cmath>

namespace kalvette::MapTables {
namespace {

// By city number; the keys of the names come from the street art's table where it has them.
constexpr std::array<StreetLook, kStreets> kLooks = {{
    {"pastaStreet", "aboutPasta", 0xd94f3d, 0xf6e2c2},
    {"pizzaStreet", "aboutPizza", 0x2f9e5b, 0xf3d9b0},
    {"texMexStreet", "aboutTexMex", 0xe8892b, 0xf1c98f},
    {"bakerStreet", "aboutBakery", 0xb0703c, 0xf7e7cf},
    {"sandwichStreet", "aboutSandwich", 0x3b7fc4, 0xe9eef5},
    {"orientalStreet", "aboutAsian", 0xc8283c, 0xf4d7a8},
    {"barbecueStreet", "aboutBarbecue", 0x6b3a22, 0xe8c49a},
    {"breakfastStreet", "aboutBreakfast", 0xf2b705, 0xfff3d6},
    {"waffleStreet", "aboutWaffle", 0xd98c3f, 0xfbe3c0},
    {"icecreamStreet", "aboutIceCream", 0xf27eb0, 0xe8f7fb},
    {"bubbleteaStreet", "aboutBubbleTea", 0x8f5bd1, 0xf1e6fa},
    {"fishAndChipsStreet", "aboutFishAndChips", 0x1f6f9c, 0xf0efe6},
    {"bratwurststreet", "aboutAlpine", 0x2b8a3e, 0xf5ecd9},
    {"tapasStreet", "aboutTapas", 0xc0392b, 0xf7d794},
    {"spaceStreet", "aboutSpace", 0x33367a, 0xc9d6f2},
    {"ramenStreet", "aboutRamen", 0xe0482f, 0xf4e4cf},
    {"tacoStreet", "aboutTaco", 0x14a38b, 0xf9dfa6},
}};

constexpr float kFirstCardX = 200;
constexpr float kCardStep = 175;
constexpr float kUpperRowY = 455;
constexpr float kLowerRowY = 215;

constexpr StreetLook kNone = {"", "", 0x9a9a9a, 0xdddddd};

}  // namespace

bool IsStreet(int city) { return city >= 0 && city < kStreets; }

const StreetLook& Look(int city) { return IsStreet(city) ? kLooks[city] : kNone; }

std::string NameKey(int city) { return std::string(Look(city).nameKey); }

int LevelsIn(int city) {
  if (!IsStreet(city)) return 0;
  return city == kSpaceStreet ? 30 : 40;
}

int MaxStars(int city) { return LevelsIn(city) * 3; }

// The cards zigzag along the winding road, in city order, one above and one below it.
CardPlace CardAt(int city) {
  if (!IsStreet(city)) return {0, 0};
  return {kFirstCardX + kCardStep * static_cast<float>(city), city % 2 == 0 ? kUpperRowY : kLowerRowY};
}

namespace {

constexpr std::array<std::string_view, kStreets> kAnalyticsNames = {
    "Pasta Street",     "Pizza Street",    "TexMex Street",    "Baker's Street",
    "Sandwich Street",  "Oriental Street", "BBQ Street",       "Breakfast Street",
    "Waffle Street",    "Icecream Street", "Bubbletea Street", "Fish And Chips Street",
    "Bratwurst Street", "Tapas Street",    "Space Street",     "Ramen Street",
    "Taco Street"};

constexpr std::array<int, kStreets> kDailyBonusBase = {50, 50, 60, 80, 20, 40, 48, 38, 42,
                                                       70, 55, 42, 42, 42, 42, 42, 42};
// Coins a level adds with one, two and three stars; streets past the table use its last row.
constexpr std::array<std::array<int, 3>, 12> kDailyBonusPerStars = {{{20, 30, 40},
                                                                     {60, 70, 85},
                                                                     {55, 65, 80},
                                                                     {75, 85, 100},
                                                                     {80, 90, 110},
                                                                     {90, 100, 115},
                                                                     {55, 65, 75},
                                                                     {85, 95, 110},
                                                                     {95, 105, 120},
                                                                     {85, 95, 105},
                                                                     {85, 100, 115},
                                                                     {95, 105, 120}}};

}  // namespace

std::string AnalyticsName(int city) { return IsStreet(city) ? std::string(kAnalyticsNames[city]) : std::string(); }

int DefaultDailyBonus(int city) { return IsStreet(city) ? kDailyBonusBase[city] : 42; }

int DailyBonus(int city, const std::array<int, 4>& levelsByStars, float factor) {
  if (!IsStreet(city)) return 0;
  const auto& per = kDailyBonusPerStars[std::min(city, static_cast<int>(kDailyBonusPerStars.size()) - 1)];
  auto part = [factor](int levels, int coins) { return factor * static_cast<float>(levels * coins); };
  return kDailyBonusBase[city] + static_cast<int>(part(levelsByStars[1], per[0])) +
         static_cast<int>(part(levelsByStars[2], per[1]) + std::trunc(part(levelsByStars[3], per[2])));
}

}  // namespace kalvette::MapTables
