// Collecting the coin pile a customer left on the counter, and the street's
// right-to-left runs: the piles of the last place to the first, in order.

#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "level/coin_value.h"
#include "missions/mission_system_manager.h"
#include "state/level_counters.h"

namespace kalvette {

void BakeryKitchenManager::CollectCoins(platform::Node& pile) {
  auto* value = pile.GetComponent<CoinValue>();
  const int place = value ? value->placeID : -1;
  if (!CollectCoinPile(pile)) return;
  CountRun(place);
  // No lesson waits on a pile here: the first cake's lesson goes on to the
  // waffle iron, and piles are collected during any step.
}

void BakeryKitchenManager::CountRun(int place) {
  if (place != coinIndex - 1) {
    coinIndex = 4;
    return;
  }
  coinIndex = place;
  if (coinIndex != 0) return;
  Global::TotalNoOfCoinsCollectedFromRTtoLT += 1;
  // A finished run starts the next one from the last place again.
  coinIndex = 4;
  MissionSystemManager::CheckMissions();
}

}  // namespace kalvette
