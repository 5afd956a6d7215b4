// Pictures of the waffle parlour: a stack on the board and plated waffles with
// their fruit, a busy counter with and without every row bought, the upgrade
// screens and the level map.

#include "kitchens/waffle/waffle_street.h"
#include "playtest/exterior_shots.h"
#include "playtest/level_shots.h"
#include "playtest/map_shots.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "state/run_context.h"
#include "state/stored_guides.h"

namespace playtest {
namespace {

constexpr int kCity = kalvette::WaffleStreet::kCity;

// A waffle level started with a counter of customers: early with the first
// items, or late with every row at its top level.
ShotPlan WaffleInPlay(std::string name, int number, bool top, std::function<bool(Driver&, std::string*)> act) {
  return {std::move(name), [number, top, act](Driver& d, std::string* error) {
            kalvette::ConfigResponse::LoadBalanceDocument();
            for (const auto* done : {&kalvette::Global::isLevel_1_OnboardingInWaffleStreetDone,
                                     &kalvette::Global::isLevel_5_OnboardingInWaffleStreetDone,
                                     &kalvette::Global::isLevel_15_OnboardingInWaffleStreetDone,
                                     &kalvette::Global::isLevel_25_OnboardingInWaffleStreetDone})
              done->Set(true);
            if (top) TopUpgrades(kCity);
            kalvette::Global::levelNumber = number;
            if (!EnterLevel(d, false, error, kCity)) return false;
            d.Wait(1.2);
            const std::vector<kalvette::LevelData::CustomerRow> early = {
                {"0", "1", "90", "0", "272"}, {"1", "2", "90", "0", "273|368"}, {"2", "1", "90", "1", "274"}};
            const std::vector<kalvette::LevelData::CustomerRow> busy = {{"0", "2", "90", "0", "337|369"},
                                                                        {"1", "1", "90", "0", "312"},
                                                                        {"2", "2", "90", "1", "361|371"},
                                                                        {"3", "2", "90", "1", "298|370"}};
            kalvette::LevelData::level = top ? busy : early;
            kalvette::LevelData::maxCustomer = static_cast<int>(kalvette::LevelData::level.size());
            d.Wait(3.3);
            if (act && !act(d, error)) return false;
            d.Wait(0.5);
            return true;
          }};
}

// A waffle from the maker laid on the board with the syrup named, the stack
// put on the plate named (set out from the pile first), then the fruit named.
bool PlateWaffle(Driver& d, const std::string& syrup, const std::string& plate, const std::vector<std::string>& fruit,
                 const std::string& level, std::string* error) {
  if (!d.Tap("WaffleMaker", error)) return false;
  if (!d.Until("Waffle_0", 20, error)) return false;
  d.Wait(0.3);
  if (!DragOnto(d, "Waffle_2", "WaffleSlab", error) && !DragOnto(d, "Waffle_1", "WaffleSlab", error) &&
      !DragOnto(d, "Waffle_0", "WaffleSlab", error))
    return false;
  if (!DragOnto(d, syrup + level, "WaffleSlab", error)) return false;
  if (!d.Tap("PlateChunk_" + level, error)) return false;
  d.Wait(0.3);
  if (!DragOnto(d, "WaffleSlab", plate, error)) return false;
  for (const std::string& f : fruit) {
    if (!DragOnto(d, f + level, plate, error)) return false;
  }
  return true;
}

std::vector<ShotPlan> WaffleShots() {
  return {
      WaffleInPlay("waffle_level_play_0", 5, false,
                   [](Driver& d, std::string* error) {
                     // A plated waffle with banana, and the next stack on the board.
                     if (!PlateWaffle(d, "ChocolateSyrup_", "Plate0", {"Banana_"}, "0", error)) return false;
                     if (!DragOnto(d, "Waffle_1", "WaffleSlab", error) && !DragOnto(d, "Waffle_0", "WaffleSlab", error))
                       return false;
                     return DragOnto(d, "ChocolateSyrup_0", "WaffleSlab", error);
                   }),
      WaffleInPlay("waffle_level_busy_none", 36, false,
                   [](Driver& d, std::string*) {
                     d.Wait(6);
                     return true;
                   }),
      WaffleInPlay("waffle_level_play_max", 36, true,
                   [](Driver& d, std::string* error) {
                     // Plated waffles with their fruit, an ice cream dish, and a stack under a dome.
                     if (!PlateWaffle(d, "StrawberrySyrup_", "Plate0", {"Banana_", "StrawBerry_"}, "3", error))
                       return false;
                     if (!d.Tap("IceCream_3", error)) return false;
                     d.Wait(0.3);
                     if (!DragOnto(d, "BlueberrySyrup_3", "WaffleSlab", error)) return false;
                     if (!d.Tap("PlateChunk_3", error)) return false;
                     d.Wait(0.3);
                     if (!DragOnto(d, "WaffleSlab", "Plate1", error)) return false;
                     if (!DragOnto(d, "Blackberry_3", "Plate1", error)) return false;
                     // The next waffle of the batch kept under a dome.
                     if (!DragOnto(d, "Waffle_1", "WaffleSlab", error) && !DragOnto(d, "Waffle_0", "WaffleSlab", error))
                       return false;
                     if (!DragOnto(d, "MapleSyrup_3", "WaffleSlab", error)) return false;
                     return DragOnto(d, "WaffleSlab", "Storage0", error);
                   }),
      OnUpgrades("waffle_upgrade_appliances", kalvette::StateID::UpgradeMenuState,
                 [](Driver&) { kalvette::Global::cityID = kCity; }),
      OnUpgrades(
          "waffle_upgrade_ingredients", kalvette::StateID::UpgradeMenuState,
          [](Driver&) { kalvette::Global::cityID = kCity; }, [](Driver& d) { TapOrFail(d, "UpgradeTab1"); }),
      StreetLevelMap("waffle_level_map", kCity, 5),
      FullyDressedExterior("waffle_exterior_max", kCity),
  };
}

const bool added = AddStreetShots(kCity, WaffleShots);

}  // namespace
}  // namespace playtest
