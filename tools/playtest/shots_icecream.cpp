// Pictures of the ice cream parlour: cones under the makers, one pouring, one
// topped and one kept in the freezer, a busy counter with and without every
// row bought, the upgrade screens, the level map and the parlour's outside.

#include "kitchens/icecream/icecream_street.h"
#include "playtest/exterior_shots.h"
#include "playtest/level_shots.h"
#include "playtest/map_shots.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/run_context.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_progress.h"
#include "state/stored_unlocks.h"

namespace playtest {
namespace {

constexpr int kCity = kalvette::IcecreamStreet::kCity;

// An ice cream level started with a counter of customers: early with the
// first items, or late with every row at its top level.
ShotPlan IcecreamInPlay(std::string name, int number, bool top, std::function<bool(Driver&, std::string*)> act) {
  return {std::move(name), [number, top, act](Driver& d, std::string* error) {
            kalvette::ConfigResponse::LoadBalanceDocument();
            kalvette::Global::IsLevel1_IceCreamStreetOnboardinDone.Set(true);
            if (top) TopUpgrades(kCity);
            kalvette::Global::levelNumber = number;
            if (!EnterLevel(d, false, error, kCity)) return false;
            d.Wait(1.2);
            const std::vector<kalvette::LevelData::CustomerRow> early = {
                {"0", "1", "90", "0", "372"}, {"1", "2", "90", "0", "373|374"}, {"2", "1", "90", "1", "375"}};
            const std::vector<kalvette::LevelData::CustomerRow> busy = {{"0", "2", "90", "0", "387|419"},
                                                                        {"1", "1", "90", "0", "417"},
                                                                        {"2", "2", "90", "1", "400|475"},
                                                                        {"3", "2", "90", "1", "412|396"}};
            kalvette::LevelData::level = top ? busy : early;
            kalvette::LevelData::maxCustomer = static_cast<int>(kalvette::LevelData::level.size());
            d.Wait(3.3);
            if (act && !act(d, error)) return false;
            d.Wait(0.5);
            return true;
          }};
}

// A fresh cone from the candy-floss maker set under maker `slot` ("Slot1" on).
bool ConeUnder(Driver& d, const std::string& slot, std::string* error) {
  for (const char* cone : {"CandyFlawsCone_0 Floss", "CandyFlawsCone_1 Floss", "CandyFlawsCone_2 Floss"}) {
    if (DragOnto(d, cone, slot, error)) return true;
  }
  return false;
}

bool PourAndTop(Driver& d, const std::string& level, std::string* error) {
  // A batch spins for ten seconds at the first level and holds two cones or more.
  if (!d.Tap("CandyFlossMaker", error)) return false;
  d.Wait(11);
  if (!ConeUnder(d, "Slot1", error) || !ConeUnder(d, "Slot2", error)) return false;
  if (!d.Tap("Slot1/IceCreamMaker", error) || !d.Tap("Slot2/IceCreamMaker", error)) return false;
  d.Wait(7);
  // The lavender cone is switched off and topped; the raspberry one pours on.
  if (!d.Tap("Slot1/IceCreamMaker", error)) return false;
  return DragOnto(d, "SourPatch_" + level, "Slot1", error);
}

// The first level's lesson, followed to the step that asks for the maker to be switched off.
bool LessonToMakerOff(Driver& d, std::string* error) {
  kalvette::ConfigResponse::LoadBalanceDocument();
  kalvette::Global::IsLevel1_IceCreamStreetOnboardinDone.Set(false);
  kalvette::Global::levelNumber = 1;
  if (!EnterLevel(d, false, error, kCity)) return false;
  d.Wait(1.2);
  kalvette::LevelData::level = {{"0", "1", "90", "0", "372"}};
  kalvette::LevelData::maxCustomer = 1;
  d.Wait(8);
  if (!d.Tap("CandyFlossMaker", error)) return false;  // the welcome goes at a tap
  d.Wait(1);
  if (!d.Tap("CandyFlossMaker", error)) return false;
  d.Wait(11);
  if (!ConeUnder(d, "Slot1", error) || !d.Tap("Slot1/IceCreamMaker", error)) return false;
  d.Wait(7);
  return true;
}

// The same level with the automatic candy-floss maker bought and switched on.
ShotPlan WithCooker(ShotPlan plan) {
  return {std::move(plan.name), [reach = std::move(plan.reach)](Driver& d, std::string* error) {
            kalvette::Global::isAutoCookerUnlockedForIceCream.Set(true);
            kalvette::Global::isAutoCookerPurchasedForIceCream.Set(true);
            kalvette::Global::isAutoCookerEnabledForIceCream.Set(true);
            return reach(d, error);
          }};
}

std::vector<ShotPlan> IcecreamShots() {
  return {
      {"icecream_lesson_maker_off", LessonToMakerOff},
      IcecreamInPlay("icecream_level_play_0", 5, false,
                     [](Driver& d, std::string* error) { return PourAndTop(d, "0", error); }),
      // The spearmint machine caught pouring, its lever pulled down.
      IcecreamInPlay("icecream_level_busy_none", 36, false,
                     [](Driver& d, std::string* error) {
                       d.Wait(6);
                       return d.Tap("Main Bevrage Dispenser 0", error);
                     }),
      // A forest-berry glass poured while the cone is made stands full.
      IcecreamInPlay("icecream_level_play_max", 36, true,
                     [](Driver& d, std::string* error) {
                       if (!d.Tap("Main Bevrage Dispenser 2", error)) return false;
                       if (!PourAndTop(d, "3", error)) return false;
                       if (!DragOnto(d, "ToffeePopcorn_3", "Slot1", error)) return false;
                       if (!DragOnto(d, "Slot1", "Fridge_0", error)) return false;
                       return DragOnto(d, "WaferCigar_3", "Fridge_0", error);
                     }),
      // The automatic maker spins its cones in the candy-floss maker's place.
      WithCooker(IcecreamInPlay("icecream_level_cooker", 12, false,
                                [](Driver& d, std::string*) {
                                  d.Wait(4);
                                  return true;
                                })),
      OnUpgrades("icecream_upgrade_appliances", kalvette::StateID::UpgradeMenuState,
                 [](Driver&) { kalvette::Global::cityID = kCity; }),
      // The first 28 levels starred open the automatic candy-floss maker's offer.
      OnUpgrades("icecream_upgrade_cooker", kalvette::StateID::UpgradeMenuState,
                 [](Driver&) {
                   kalvette::Global::cityID = kCity;
                   const auto first = static_cast<std::size_t>(kCity * kalvette::Global::totalLevelsPerCity[kCity]);
                   for (std::size_t i = 0; i < 28; ++i) kalvette::Global::starsAchievedPerLevel[first + i] = 2;
                 }),
      OnUpgrades("icecream_upgrade_cooker_owned", kalvette::StateID::UpgradeMenuState,
                 [](Driver&) {
                   kalvette::Global::cityID = kCity;
                   kalvette::Global::isAutoCookerUnlockedForIceCream.Set(true);
                   kalvette::Global::isAutoCookerPurchasedForIceCream.Set(true);
                   kalvette::Global::isAutoCookerEnabledForIceCream.Set(true);
                 }),
      OnUpgrades(
          "icecream_upgrade_ingredients", kalvette::StateID::UpgradeMenuState,
          [](Driver&) { kalvette::Global::cityID = kCity; }, [](Driver& d) { TapOrFail(d, "UpgradeTab1"); }),
      OnUpgrades(
          "icecream_upgrade_refill", kalvette::StateID::UpgradeMenuState,
          [](Driver&) {
            kalvette::Global::cityID = kCity;
            kalvette::Global::CakePopUnlock.Set(1);
            kalvette::Global::CakePopCount.Set(0);
          },
          [](Driver& d) { TapOrFail(d, "UpgradeTab1"); }),
      StreetLevelMap("icecream_level_map", kCity, 5),
      HalfDressedExterior("icecream_exterior", kCity),
      FullyDressedExterior("icecream_exterior_max", kCity),
  };
}

const bool added = AddStreetShots(kCity, IcecreamShots);

}  // namespace
}  // namespace playtest
