#include "map/map_tables.h"

#include <algorithm>
#include <cmath>

#include "kitchen/street.h"
#include "state/city_arrays.h"

namespace kalvette::MapTables {
namespace {

// The first lower card stands right of the round buttons over the map's bottom left (they end at x 534),
// so at the start every card's name and level line can be read; the last card still ends inside the map.
constexpr float kFirstCardX = 482;
constexpr float kCardStep = 164;
constexpr float kUpperRowY = 455;
constexpr float kLowerRowY = 219;

constexpr StreetMapCard kNone = {};

}  // namespace

bool IsStreet(int city) { return city >= 0 && city < kStreets; }

const StreetLook& Look(int city) {
  const StreetMapCard* card = IsStreet(city) ? Street::At(city).MapCard() : nullptr;
  return card ? *card : kNone;
}

std::string NameKey(int city) { return std::string(Look(city).nameKey); }

int LevelsIn(int city) { return IsStreet(city) ? Look(city).levels : 0; }

bool PlaysShortBoard(int city) { return IsStreet(city) && LevelsIn(city) < Global::kLevelsPerCity; }

int MaxStars(int city) { return LevelsIn(city) * 3; }

// The cards zigzag along the winding road, in city order, one above and one below it.
CardPlace CardAt(int city) {
  if (!IsStreet(city)) return {0, 0};
  return {kFirstCardX + kCardStep * static_cast<float>(city), city % 2 == 0 ? kUpperRowY : kLowerRowY};
}

std::string AnalyticsName(int city) { return std::string(Look(city).analyticsName); }

int DefaultDailyBonus(int city) { return Look(city).dailyBonus; }

int DailyBonus(int city, const std::array<int, 4>& levelsByStars, float factor) {
  if (!IsStreet(city)) return 0;
  const StreetMapCard& card = Look(city);
  const auto& per = card.bonusPerStars;
  auto part = [factor](int levels, int coins) { return factor * static_cast<float>(levels * coins); };
  return card.dailyBonus + static_cast<int>(part(levelsByStars[1], per[0])) +
         static_cast<int>(part(levelsByStars[2], per[1]) + std::trunc(part(levelsByStars[3], per[2])));
}

std::vector<int> ChallengeStreets() {
  std::vector<int> streets;
  for (int city = 0; city < kStreets; ++city)
    if (Look(city).challengeTurn >= 0) streets.push_back(city);
  std::ranges::stable_sort(streets, {}, [](int city) { return Look(city).challengeTurn; });
  return streets;
}

int SaleStreet() {
  for (int city = 0; city < kStreets; ++city)
    if (Look(city).unlockSale) return city;
  return -1;
}

}  // namespace kalvette::MapTables
