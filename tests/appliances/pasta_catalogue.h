#pragma once
// A small pasta catalogue for the station tests: the street's rows with the
// levels a test picks and figures easy to check.

#include <vector>

namespace kalvette::testing {

// Preparation seconds by level of both pans and the coffee machine, and the
// prices of the sauces, the coffee and the two desserts.
inline const std::vector<int> kPanTimes = {7, 6, 5, 4};
inline const std::vector<int> kCoffeeTimes = {6, 5, 4, 3};
inline const std::vector<int> kPastaPrices = {4, 5, 6, 8};
inline const std::vector<int> kRedPrices = {5, 6, 7, 9};
inline const std::vector<int> kWhitePrices = {8, 9, 11, 13};
inline const std::vector<int> kCoffeePrices = {3, 4, 5, 6};
inline const std::vector<int> kCakePrices = {10, 12, 14, 16};
inline const std::vector<int> kBruschettaPrices = {6, 7, 8, 9};
// The garlic bread oven: baking seconds and places by level, and the bread's price.
inline const std::vector<int> kOvenTimes = {5, 4, 3, 2};
inline const std::vector<int> kOvenPlaces = {2, 3, 4, 5};
inline const std::vector<int> kBreadPrices = {7, 8, 9, 10};

struct PastaLevels {
  int sauces = 0;      // both sauces' ingredient rows
  int pans = 0;        // both pan rows
  int coffee = 0;      // the machine and the drink
  int cheesecake = 0;  // the dessert's product row
};

// Puts a city-0 catalogue with those levels in place of the upgrade tables,
// and empties them again (pasta_catalogue.cpp; the catalogue's header and the
// player state's cannot meet in one file).
void InstallPastaCatalogue(const PastaLevels& levels);
void ClearPastaCatalogue();
// Gives the skillets' row other capacities by level.
void SetSkilletCapacity(std::vector<int> capacity);

}  // namespace kalvette::testing
