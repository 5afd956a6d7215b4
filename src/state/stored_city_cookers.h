#pragma once
// The automatic cooker's stored marks that a city keeps in its block of the
// save document, with the dessert it makes, for the cities that have them
// there (from city 12 on). A fact of the save format, read by city.

#include <map>

#include "state/stored.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"

namespace kalvette {

struct CityCookerRecord {
  Stored<Flag> enabled, purchased, unlocked;
  Stored<Text> startDate;
  Stored<ScrambledA> dessert;
};

// The city's record, or none when its block holds no cooker fields.
inline const CityCookerRecord* CookerRecordOf(int city) {
  using namespace Global;
  static const std::map<int, CityCookerRecord> records = {
      {12,
       {isAutoCookerEnabledForAlpine, isAutoCookerPurchasedForAlpine, isAutoCookerUnlockedForAlpine,
        Stored<Text>{"startDateAutoCookerAvailableForAlpine", ""}, AlpineBlackForestCakeUnlocked}},
      {13,
       {isAutoCookerEnabledForTapas, isAutoCookerPurchasedForTapas, isAutoCookerUnlockedForTapas,
        Stored<Text>{"startDateAutoCookerAvailableForTapas", ""}, IsTapasTresLechesCakeUnlock}},
      {14,
       {isAutoCookerEnabledForSpaceStreet, isAutoCookerPurchasedForSpaceStreet, isAutoCookerUnlockedForSpaceStreet,
        Stored<Text>{"startDateAutoCookerAvailableForSpaceStreet", ""}, TessaractChurrosUnlocked}},
      {15,
       {isAutoOvenEnabledForRamen, isAutoOvenPurchasedForRamen, isAutoOvenUnlockedForRamenStreet,
        Stored<Text>{"startDateAutoCookerAvailableForRamenStreet", ""}, RamenMochiUnlock}},
      {16,
       {IsAutoCookerEnabledForTacoStreet, isAutoCookerPurchasedForTaco, isAutoCookerUnlockedForTaco,
        Stored<Text>{"startDateAutoCookerAvailableForTacoStreet", ""}, TacoFlanUnlocked}},
  };
  const auto found = records.find(city);
  return found == records.end() ? nullptr : &found->second;
}

}  // namespace kalvette
