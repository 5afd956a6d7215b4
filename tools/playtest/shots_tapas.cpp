// Pictures of the tapas bar: an early level with a plate under way, a busy
// one with every row bought and tapas kept in the warmer, its appliances'
// upgrade cards, the level map and the exterior.

#include "kitchens/tapas/tapas_kitchen_manager.h"
#include "kitchens/tapas/tapas_rows.h"
#include "level/game_manager.h"
#include "playtest/exterior_shots.h"
#include "playtest/level_shots.h"
#include "playtest/map_shots.h"
#include "playtest/shots.h"
#include "shell/menu_system.h"
#include "startup/level_data.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace playtest {

namespace {

using kalvette::TapasKitchenManager;
// The street's number, taken from the kitchen's own constant so that the level, the upgrades, the
// map and the registration below agree on one street.
constexpr int kCity = kalvette::tapas::kCity;

// A level of the street entered, the goal panel gone and these customers let in.
bool Playing(Driver& d, int number, const std::vector<kalvette::LevelData::CustomerRow>& customers,
             std::string* error) {
  // Set ahead of EnterLevel, which is given the street but no level number, so the number has to
  // be in place when the scene starts.
  kalvette::Global::levelNumber = number;
  if (!EnterLevel(d, false, error, kCity)) return false;
  d.Wait(1.2);
  // The rows go in after the level is entered, so they replace whatever rows the start put there.
  // The count is taken from the same list: kEarly gives 3 and kBusy gives 4, and a count that
  // differed from the rows would not describe this counter.
  kalvette::LevelData::level = customers;
  kalvette::LevelData::maxCustomer = static_cast<int>(customers.size());
  d.Wait(3.3);
  kalvette::GameManager* level = kalvette::GameManager::instance();
  // The kitchen manager is part of the test because the shots dereference
  // TapasKitchenManager::instance() straight after a true return. A caller must not touch it after
  // false.
  if (level && level->node().ActiveInHierarchy() && TapasKitchenManager::instance()) return true;
  if (error) *error = "the tapas street level did not start";
  return false;
}

// Every item of the street unlocked, the food warmer too.
void UnlockAll() {
  // The list holds addresses, so Set reaches the stored flags themselves and not copies of them. A
  // new item of the street has to be added here to appear in the busy picture and on the upgrade
  // cards.
  for (const auto* flag :
       {&kalvette::Global::IsTapasLemonSliceUnlock, &kalvette::Global::IsTapasPineappleFrescaUnlock,
        &kalvette::Global::IsTapasChorizoUnlock, &kalvette::Global::IsTapasTamarindFrescaUnlock,
        &kalvette::Global::IsTapasWatermelonFrescaUnlock, &kalvette::Global::IsTapasPadronPepperUnlock,
        &kalvette::Global::IsTapasChilliAioliUnlock, &kalvette::Global::IsTapasCroquetteUnlock,
        &kalvette::Global::IsTapasBechamelSauceUnlock, &kalvette::Global::IsTapasTresLechesCakeUnlock})
    flag->Set(1);
  // The busy picture drags food onto Storage0 and Storage3, so the warmer has to be owned before
  // that level starts.
  kalvette::Global::isTapasFoodWormerUnlocked.Set(true);
}

// Taps and then gives the game 0.3 seconds to act on it, so taps in a row are not run together. A
// failed tap returns at once, with the driver's error passed on.
bool Tap(Driver& d, const std::string& node, std::string* error) {
  if (!d.Tap(node, error)) return false;
  d.Wait(0.3);
  return true;
}

// id, item count, patience, arrival second, order.
const std::vector<kalvette::LevelData::CustomerRow> kEarly = {
    {"0", "1", "90", "0", "593"}, {"1", "2", "90", "0", "594|643"}, {"2", "1", "90", "1", "595"}};
// The second column agrees with the number of ids between the bars: "638|644" is 2 and
// "620|641|645" is 3, which makes 8 items over the four customers.
const std::vector<kalvette::LevelData::CustomerRow> kBusy = {{"0", "2", "90", "0", "638|644"},
                                                             {"1", "1", "90", "0", "642"},
                                                             {"2", "2", "90", "1", "615|646"},
                                                             {"3", "3", "90", "1", "620|641|645"}};

// Builds the street's plans. The level plans stop at their first failed step and return false, so
// no picture is taken of a counter half set out.
std::vector<ShotPlan> TapasShots() {
  return {
      {"tapas_level_play_0",
       [](Driver& d, std::string* error) {
         // Has to come before the line below, which dereferences the kitchen that Playing has
         // checked for.
         if (!Playing(d, 3, kEarly, error)) return false;
         TapasKitchenManager& k = *TapasKitchenManager::instance();
         if (!Tap(d, k.RawTray(0), error) || !Tap(d, k.RawTray(1), error)) return false;
         if (!DragOnto(d, k.Bowl("MarinatedOlive_", kalvette::tapas::kMarinatedOlive), "Tapas Plate 0", error))
           return false;
         // Time for the food from the trays to cook. The calamari is looked up by name only after
         // this, when it is ready to be dragged.
         d.Wait(8);
         if (!DragOnto(d, "Calamari", "Tapas Plate 0", error)) return false;
         d.Wait(1);
         return true;
       }},
      {"tapas_level_play_max",
       [](Driver& d, std::string* error) {
         // Upgrades, unlocks and the cake count all go in before Playing, so the kitchen starts
         // with them instead of having them change under it.
         UpgradesAt(kCity, 3);
         UnlockAll();
         kalvette::Global::TapasTresLechesCakeCount.Set(8);
         if (!Playing(d, 34, kBusy, error)) return false;
         TapasKitchenManager& k = *TapasKitchenManager::instance();
         // Two portions from each of the four trays. With 0.3 seconds after a tap, the first
         // portion has had about 8.7 seconds when the serving below begins (2.4 here, 0.3 for the
         // fryer, then 6) and the last about 6.6.
         for (int g = 0; g < 4; ++g) {
           if (!Tap(d, k.RawTray(g), error) || !Tap(d, k.RawTray(g), error)) return false;
         }
         if (!Tap(d, "Croquette Fryer", error)) return false;
         d.Wait(6);
         using namespace kalvette::tapas;
         if (!DragOnto(d, "Calamari", "Tapas Plate 1", error) ||
             !DragOnto(d, "PatatasBravas", "Tapas Plate 1", error) || !DragOnto(d, "Chorizo", "Tapas Plate 0", error) ||
             !DragOnto(d, "PadronPepper", "Tapas Plate 0", error) ||
             !DragOnto(d, k.Bowl("ChilliAioli_", kChilliAioli), "Tapas Plate 0", error) ||
             !DragOnto(d, k.Bowl("LemonSlice_", kLemonSlice), "Tapas Plate 1", error) ||
             !DragOnto(d, k.Bowl("MarinatedOlive_", kMarinatedOlive), "Tapas Plate 2", error))
           return false;
         // A fresh calamari and chorizo fried and kept in the warmer.
         if (!Tap(d, k.RawTray(0), error) || !Tap(d, k.RawTray(2), error)) return false;
         // The new calamari gets about 5.1 seconds and the chorizo 4.8, counting the pauses after
         // their taps.
         d.Wait(4.5);
         if (!DragOnto(d, "Calamari", "Storage0", error) || !DragOnto(d, "Chorizo", "Storage3", error)) return false;
         d.Wait(5);
         // The croquettes were started before the plates were filled, so they have had over 16
         // seconds by now and are on their plate to take the sauce.
         if (!DragOnto(d, k.Bowl("BechamelSauce_", kBechamelSauce), "CroquettePlate", error)) return false;
         d.Wait(1.5);
         return true;
       }},
      OnUpgrades("tapas_upgrade_appliances", kalvette::StateID::UpgradeMenuState,
                 [](Driver&) {
                   // The screen shows the appliances of the street in cityID, so the street is
                   // chosen here, in the step handed to OnUpgrades.
                   kalvette::Global::cityID = kCity;
                   UnlockAll();
                 }),
      StreetLevelMap("tapas_level_map", kCity, 7),
      HalfDressedExterior("tapas_exterior", kCity),
      FullyDressedExterior("tapas_exterior_max", kCity),
  };
}

// Exists for its initialiser, which joins the street's pictures to the table during static
// initialisation. The function itself is handed over, not its result, so the plans are not built
// on this line.
const bool added = AddStreetShots(kCity, TapasShots);

}  // namespace

}  // namespace playtest
