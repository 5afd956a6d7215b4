// Pictures of the space street's galley: an early level, a busy one with
// every row bought, the first lesson's hand, the level map and the exterior.

#include <glm/glm.hpp>

#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_street.h"
#include "level/game_manager.h"
#include "shell/menu_system.h"
#include "state/city_arrays.h"
#include "state/stored_progress.h"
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

using kalvette::SpaceStreetKitchenManager;
// Puts the galley into set situations: cooking under way, a lesson on screen, or a level already
// won. Playing starts a level with chosen customers, and the cooking shots then work the trays,
// plates and storage by node name. The result shots go through Result instead, which starts a
// level and forces its ending without any cooking. Lesson and prize flags are global, so the shots
// store the ones they depend on before the level begins.
constexpr int kCity = kalvette::SpaceStreet::kCity;

// id, item count, patience, arrival second, order: one customer, for a level ended at once.
const std::vector<kalvette::LevelData::CustomerRow> kEarlyResult = {{"0", "1", "90", "0", "650"}};

// A level of the street entered, the goal panel gone and these customers let in.
bool Playing(Driver& d, int number, const std::vector<kalvette::LevelData::CustomerRow>& customers,
             std::string* error) {
  // The level number has to be in place before EnterLevel. The rows come after it, replacing those
  // the level holds at that moment, and maxCustomer is kept equal to their number.
  kalvette::Global::levelNumber = number;
  if (!EnterLevel(d, false, error, kCity)) return false;
  d.Wait(1.2);
  kalvette::LevelData::level = customers;
  kalvette::LevelData::maxCustomer = static_cast<int>(customers.size());
  d.Wait(3.3);
  kalvette::GameManager* level = kalvette::GameManager::instance();
  // Success promises a live level and an existing kitchen; Result and the shots dereference those
  // instances on the strength of it.
  if (level && level->node().ActiveInHierarchy() && SpaceStreetKitchenManager::instance()) return true;
  if (error) *error = "the space street level did not start";
  return false;
}

// A level of the street ended with three stars, on its result screen; with
// `allStars`, every level of the street holds three.
bool Result(Driver& d, int number, bool allStars, std::string* error) {
  if (!Playing(d, number, kEarlyResult, error)) return false;
  // Fills the whole per-level array, so the level just entered counts as three-starred too. It
  // happens before the result screen opens.
  if (allStars) kalvette::Global::starsAchievedPerLevel.fill(3);
  kalvette::GameManager& level = *kalvette::GameManager::instance();
  // The third target, index 2, becomes the score, so the score exactly meets the three-star mark.
  // The coins are set to the same amount. Both must be written before the state changes to the
  // result.
  kalvette::GameManager::score = kalvette::LevelData::levelTarget[2];
  kalvette::GameManager::coinsCollected = kalvette::GameManager::score;
  for (std::size_t i = 0; i < level.goldStar.size(); ++i) {
    // An entry may hold no node, and such entries are skipped.
    if (platform::Node* star = level.goldStar[i].Get()) star->SetActive(true);
  }
  // The forced change of state stands in for the level running out; the wait after it gives the
  // result screen time to appear.
  kalvette::MenuSystem::instance()->changeState(kalvette::StateID::LevelResultState, false);
  d.Wait(1.6);
  return true;
}

// Shared by the cooking shots; the pause lets one tap take effect before the next, which matters
// when the same node is tapped several times in a row.
bool Tap(Driver& d, const std::string& node, std::string* error) {
  if (!d.Tap(node, error)) return false;
  d.Wait(0.3);
  return true;
}

// id, item count, patience, arrival second, order.
const std::vector<kalvette::LevelData::CustomerRow> kEarly = {
    {"0", "1", "90", "0", "650"}, {"1", "2", "90", "0", "651|649"}, {"2", "1", "90", "1", "652"}};
// Each order lists its items between bars, and the second field is their number: 650, 660 and 649
// make 3 for the last customer.
const std::vector<kalvette::LevelData::CustomerRow> kBusy = {{"0", "2", "90", "0", "657|649"},
                                                             {"1", "1", "90", "0", "663"},
                                                             {"2", "2", "90", "1", "672|648"},
                                                             {"3", "3", "90", "1", "650|660|649"}};

std::vector<ShotPlan> SpaceShots() {
  return {
      {"space_level_play_0",
       [](Driver& d, std::string* error) {
         kalvette::Global::IsSpaceStreetGamePlayBoardingDone.Set(true);
         if (!Playing(d, 3, kEarly, error)) return false;
         SpaceStreetKitchenManager& k = *SpaceStreetKitchenManager::instance();
         // Two plates are laid but only Plate0 is filled, so the other stays empty in the picture.
         if (!Tap(d, k.PlateStack(), error) || !Tap(d, k.PlateStack(), error) || !Tap(d, k.RawTray(0), error))
           return false;
         d.Wait(8);
         // After eight seconds the steak from raw tray 0 is done and moves to the plate. Tapping
         // the same tray again afterwards puts a fresh one on, which has only the two seconds
         // below to cook.
         if (!DragOnto(d, "StarSteak", "Plate0", error) || !DragOnto(d, k.SideTray(0), "Plate0", error) ||
             !Tap(d, k.RawTray(0), error))
           return false;
         d.Wait(2);
         return true;
       }},
      {"space_level_play_max",
       [](Driver& d, std::string* error) {
         // Upgrades, unlocks and the churros count go in before Playing enters the level.
         UpgradesAt(kCity, 3);
         for (const auto* flag :
              {&kalvette::Global::SpaceKababUnlocked, &kalvette::Global::GrilledSpaceCrabUnlocked,
               &kalvette::Global::AstroBurritoUnlocked, &kalvette::Global::WhiteRiceWithChopStickUnlocked,
               &kalvette::Global::TessaractChurrosUnlocked})
           flag->Set(1);
         kalvette::Global::TessaractChurrosCount.Set(8);
         if (!Playing(d, 28, kBusy, error)) return false;
         SpaceStreetKitchenManager& k = *SpaceStreetKitchenManager::instance();
         for (int i = 0; i < 4; ++i) {
           if (!Tap(d, k.PlateStack(), error)) return false;
         }
         // Trays 0 and 1 are tapped twice and tray 2 once, five pieces in all. Two steaks come
         // from tray 0, one for a plate and one for storage.
         for (int main : {0, 1, 2, 0, 1}) {
           if (!Tap(d, k.RawTray(main), error)) return false;
         }
         if (!Tap(d, "Appetizer_Raw", error)) return false;
         d.Wait(8);
         // Only four of the five cooked pieces are moved, so one is left where it cooked. The
         // mains are placed before any side: Plate0 then takes all three sides, Plate1 side 2 and
         // Plate2 side 1.
         if (!DragOnto(d, "StarSteak", "Plate0", error) || !DragOnto(d, "StarSteak", "Storage0", error) ||
             !DragOnto(d, "GrilledSpaceCrab", "Plate1", error) || !DragOnto(d, "AstroBurrito", "Plate2", error) ||
             !DragOnto(d, k.SideTray(0), "Plate0", error) || !DragOnto(d, k.SideTray(1), "Plate0", error) ||
             !DragOnto(d, k.SideTray(2), "Plate0", error) || !DragOnto(d, k.SideTray(2), "Plate1", error) ||
             !DragOnto(d, k.SideTray(1), "Plate2", error))
           return false;
         d.Wait(1.5);
         return true;
       }},
      // The first level's lesson, its hand on the raw star steaks.
      {"space_lesson_first_steak",
       [](Driver& d, std::string* error) {
         // Upgrades go back to level 0 and the lesson flag is cleared, since other shots in this
         // list set both the other way.
         UpgradesAt(kCity, 0);
         kalvette::Global::IsSpaceStreetGamePlayBoardingDone.Set(false);
         if (!Playing(d, 1, {{"0", "1", "90", "0", "650"}}, error)) return false;
         d.Wait(3);
         return true;
       }},
      // The first result's word from the guide.
      {"space_result_first",
       [](Driver& d, std::string* error) {
         // The play lesson is marked done so that it does not run, and only the result lesson is
         // left pending.
         kalvette::Global::IsSpaceStreetGamePlayBoardingDone.Set(true);
         kalvette::Global::IsSpaceStreetLevelResultBoardingDone.Set(false);
         return Result(d, 1, false, error);
       }},
      // Every level at three stars: the street's prize over the result.
      {"space_result_prize",
       [](Driver& d, std::string* error) {
         kalvette::Global::IsSpaceStreetGamePlayBoardingDone.Set(true);
         kalvette::Global::IsSpaceStreetLevelResultBoardingDone.Set(true);
         // The prize flag is cleared first; Result then gives every level its three stars before
         // opening the result screen, so the street becomes complete with the prize still not
         // given.
         kalvette::Global::IsSpaceStreetAllLevelsCompleted.Set(false);
         return Result(d, 30, true, error);
       }},
      StreetLevelMap("space_level_map", kCity, 7),
      HalfDressedExterior("space_exterior", kCity),
      FullyDressedExterior("space_exterior_max", kCity),
  };
}

// Runs at static initialization, after the rows above it, which the callbacks read directly rather
// than capture.
const bool added = AddStreetShots(kCity, SpaceShots);

}  // namespace
}  // namespace playtest
