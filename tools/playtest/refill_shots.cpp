/*
 * Builds one picture plan for each street that has a kitchen, a dessert with stock and a refill
 * gate other than kNever; each plan later empties that dessert's stock, starts a level there and
 * turns on the refill plus button.
 */
#include "playtest/refill_shots.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/runtime.h"
#include "kitchen/street.h"
#include "level/in_game_state.h"
#include "playtest/level_shots.h"
#include "state/stored_desserts.h"

namespace playtest {
namespace {

constexpr int kLevel = 25;  // past every street's early lessons

const kalvette::Global::Dessert* StockedDessert(int city) {
  const auto& all = kalvette::Global::kDesserts;
  const auto* d = std::find_if(all.begin(), all.end(), [city](const auto& x) { return x.city == city && x.stock; });
  return d == all.end() ? nullptr : d;
}

ShotPlan EmptyStand(const kalvette::Street& street) {
  const int city = street.City();
  return {fmt::format("level_empty_stand_{}", street.SceneName()), [city](Driver& d, std::string* error) {
            // Not checked for null, because RefillShots lists a street only after the same lookup
            // found a dessert.
            const kalvette::Global::Dessert* dessert = StockedDessert(city);
            dessert->unlocked.Set(1);
            dessert->stock->Set(0);
            // Upgrades are saved before the level is entered, since EnterLevel loads the stored
            // levels again.
            TopUpgrades(city);
            if (!PlayingLevel(d, kLevel, nullptr, error, city)) return false;
            kalvette::InGameState::instance()->EnableRefillPlusButton();
            d.Wait(0.5);
            return true;
          }};
}

}  // namespace

std::vector<ShotPlan> RefillShots() {
  // The street list as the game builds it on start, which comes after the pictures are listed.
  if (kalvette::Street::All().empty()) kalvette::RegisterStreets();
  std::vector<ShotPlan> plans;
  for (const kalvette::Street* street : kalvette::Street::All()) {
    if (!street->HasKitchen() || !StockedDessert(street->City())) continue;
    // A street with this gate gets no picture, even when its dessert has stock.
    if (street->Levels().dessertRefill == kalvette::DessertRefillGate::kNever) continue;
    plans.push_back(EmptyStand(*street));
  }
  return plans;
}

}  // namespace playtest
