// Pictures of the ramen bar: an early level with a tray and a bowl under
// way, a busy one with every row bought, the level map and the exterior.

#include "kitchens/ramen/ramen_kitchen_manager.h"
#include "kitchens/ramen/ramen_street.h"
#include "playtest/exterior_shots.h"
#include "playtest/level_shots.h"
#include "playtest/map_shots.h"
#include "playtest/shots.h"
#include "startup/level_data.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace playtest {
namespace {

using kalvette::RamenStreetKitchenManager;
// Drives the ramen kitchen through taps and drags to reach a few set moments, each a named plan
// whose callback gets a driver and returns false as soon as a step fails. A callback first stores
// the progress it depends on, then has Playing enter the level with fixed customers, and only then
// touches the kitchen. Registration happens during static initialization, while the callbacks run
// later, when a plan is played.
constexpr int kCity = kalvette::RamenStreet::kCity;

// A level of the street entered, the goal panel gone and these customers let in.
bool Playing(Driver& d, int number, const std::vector<kalvette::LevelData::CustomerRow>& customers,
             std::string* error) {
  if (!PlayingLevel(d, number, &customers, error, kCity)) return false;
  // Callers dereference the kitchen's instance without a check once this returns true, so a level
  // without a kitchen has to end here as a failure.
  if (RamenStreetKitchenManager::instance()) return true;
  if (error) *error = "the ramen street level has no kitchen";
  return false;
}

bool Tap(Driver& d, const std::string& node, std::string* error) { return TapAndWait(d, node, error); }

// Marks the street's lessons as done. The shots call it before Playing, so that no lesson is
// pending when the level is entered.
void LessonsDone() {
  for (const auto* flag :
       {&kalvette::Global::isRamenStreetLevel1OnBoardingDone, &kalvette::Global::isRamenStreetLevel3OnBoardingDone,
        &kalvette::Global::isRamenStreetLevel11OnBoardingDone, &kalvette::Global::isRamenStreetLevel27OnBoardingDone})
    flag->Set(true);
}

// id, item count, patience, arrival second, order.
const std::vector<kalvette::LevelData::CustomerRow> kEarly = {
    {"0", "1", "90", "0", "676"}, {"1", "1", "90", "0", "675"}, {"2", "2", "90", "1", "677|675"}};
// The second field must agree with the ids split by bars in the last one: customer 3 wants 682,
// 686 and 702, so its count is 3.
const std::vector<kalvette::LevelData::CustomerRow> kBusy = {{"0", "2", "90", "0", "693|679"},
                                                             {"1", "1", "90", "0", "698"},
                                                             {"2", "2", "90", "1", "691|690"},
                                                             {"3", "3", "90", "1", "682|686|702"}};

std::vector<ShotPlan> RamenShots() {
  return {
      {"ramen_level_play_0",
       [](Driver& d, std::string* error) {
         LessonsDone();
         if (!Playing(d, 3, kEarly, error)) return false;
         RamenStreetKitchenManager& k = *RamenStreetKitchenManager::instance();
         // One portion of noodles goes in and the pot is started; the six seconds further down are
         // its cooking time, after which Noodles_Cooked is there to drag.
         if (!Tap(d, k.RawNoodles(), error) || !Tap(d, "Broth Pot", error)) return false;
         if (!DragOnto(d, "Onigiri_0", "Side Plate 0", error)) return false;
         d.Wait(6);
         if (!DragOnto(d, "Noodles_Cooked", "Bowl 0", error)) return false;
         d.Wait(1);
         return true;
       }},
      {"ramen_level_play_max",
       [](Driver& d, std::string* error) {
         // Upgrades, unlocks and the mochi count are all stored before the level is entered.
         UpgradesAt(kCity, 3);
         LessonsDone();
         for (const auto* flag : {&kalvette::Global::RamenBoiledEggUnlock, &kalvette::Global::RamenKombuchaTeaUnlock,
                                  &kalvette::Global::RamenNoriUnlock, &kalvette::Global::RamenGyozaUnlock,
                                  &kalvette::Global::RamenKatsuUnlock, &kalvette::Global::RamenSoySauceUnlock,
                                  &kalvette::Global::RamenTakoyakiUnlock, &kalvette::Global::RamenMochiUnlock})
           flag->Set(1);
         kalvette::Global::RamenMochiCount.Set(8);
         if (!Playing(d, 30, kBusy, error)) return false;
         RamenStreetKitchenManager& k = *RamenStreetKitchenManager::instance();
         // Three portions are started but only two are dragged into bowls below.
         for (int i = 0; i < 3; ++i) {
           if (!Tap(d, k.RawNoodles(), error) || !Tap(d, "Broth Pot", error)) return false;
         }
         if (!Tap(d, "Gyoza_Oven", error) || !Tap(d, "Takoyaki_Maker", error)) return false;
         d.Wait(3);
         // Noodles go into a bowl before its toppings: Bowl 0 gets the egg, Bowl 1 the nori and
         // the katsu.
         if (!DragOnto(d, "Noodles_Cooked", "Bowl 0", error) ||
             !DragOnto(d, k.Side("BoiledEgg_", 117), "Bowl 0", error) ||
             !DragOnto(d, "Noodles_Cooked", "Bowl 1", error) || !DragOnto(d, k.Side("Nori_", 119), "Bowl 1", error) ||
             !DragOnto(d, k.Side("Katsu_", 121), "Bowl 1", error))
           return false;
         if (!DragOnto(d, k.Side("Onigiri_", 115), "Side Plate 0", error) ||
             !DragOnto(d, k.Side("Katsu_", 121), "Side Plate 0", error) ||
             !DragOnto(d, k.Side("EggRolls_", 116), "Side Plate 1", error))
           return false;
         d.Wait(6);
         // The gyoza and takoyaki were started before the two waits, so they have had at least 3 +
         // 6 = 9 seconds when something is dragged onto their plates.
         if (!DragOnto(d, "Main Beverage", "Gyoza_Plate", error) ||
             !DragOnto(d, k.Side("Nori_", 119), "Takoyaki_Plate", error))
           return false;
         d.Wait(1.5);
         return true;
       }},
      StreetLevelMap("ramen_level_map", kCity, 7),
      HalfDressedExterior("ramen_exterior", kCity),
      FullyDressedExterior("ramen_exterior_max", kCity),
  };
}

// Defined last because objects in one file are initialized in order: kEarly and kBusy already
// exist when this runs.
const bool added = AddStreetShots(kCity, RamenShots);

}  // namespace
}  // namespace playtest
