// Pictures of the taco stand: an early level with shells on the makers and a
// taco under way, a busy one with every row bought, one with the automatic
// cooker, the level map and the exterior.

#include "kitchens/taco/taco_kitchen_manager.h"
#include "kitchens/taco/taco_street.h"
#include "level/game_manager.h"
#include "playtest/exterior_shots.h"
#include "playtest/level_shots.h"
#include "playtest/map_shots.h"
#include "playtest/shots.h"
#include "startup/level_data.h"
#include "state/run_context.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace playtest {
namespace {

using kalvette::TacoKitchenManager;
// Works the taco stand's makers, plates and fillings to reach set moments of play, with lessons
// either finished or pending. Playing sets every lesson flag itself before it enters a level, so a
// shot that needs one particular lesson must change that flag after Playing returns. The automatic
// cooker is a global switch, and each level shot sets it before the level starts. Shells have to
// be cooked on a maker before they can be dragged to a plate, which is why the order of taps and
// waits matters.
constexpr int kCity = kalvette::TacoStreet::kCity;

// Sets all the street's lesson flags to one value, so a shot does not inherit a mix of finished
// and pending lessons from an earlier one.
void Lessons(bool done) {
  using namespace kalvette::Global;
  for (const auto* flag :
       {&isTacoStreetLevel1TacoOnBoardingDone, &isTacoStreetLevel1ChipsOnBoardingDone, &tacoLevel7OnBoardingDone,
        &isTacoStreetLevel14MexicanRiceOnBoardingDone, &tacoLevel18OnBoardingDone})
    flag->Set(done);
}

// Leaves lessons finished unless told otherwise. The rows are assigned to LevelData::level before
// this returns, so a caller may pass a braced list that lives only for the call.
bool Playing(Driver& d, int number, const std::vector<kalvette::LevelData::CustomerRow>& customers, std::string* error,
             bool lessonsDone = true) {
  // Must come before EnterLevel, so the level starts with the flags already as asked.
  Lessons(lessonsDone);
  kalvette::Global::levelNumber = number;
  if (!EnterLevel(d, false, error, kCity)) return false;
  d.Wait(1.2);
  // The chosen customers replace the level's own after it has been entered, and maxCustomer is
  // matched to them.
  kalvette::LevelData::level = customers;
  kalvette::LevelData::maxCustomer = static_cast<int>(customers.size());
  d.Wait(3.3);
  kalvette::GameManager* level = kalvette::GameManager::instance();
  // The shots fetch the kitchen again after true and dereference it unchecked, so a missing
  // kitchen or an inactive level counts as failure.
  if (level && level->node().ActiveInHierarchy() && TacoKitchenManager::instance()) return true;
  if (error) *error = "the taco street level did not start";
  return false;
}

bool Tap(Driver& d, const std::string& node, std::string* error) {
  if (!d.Tap(node, error)) return false;
  d.Wait(0.3);
  return true;
}

// A tortilla laid on a maker and the maker started.
bool StartMaker(Driver& d, TacoKitchenManager& k, const std::string& maker, std::string* error) {
  // Both steps are needed in this order, since a maker is loaded first and started by the tap. If
  // the drag fails, the tap is skipped and the error is the drag's.
  return DragOnto(d, k.Source("PlainTortilla_", 124), maker, error) && Tap(d, maker, error);
}

// Fields are id, item count, patience, arrival second and order. The last customer, id 2, arrives
// at second 1 and wants two items, 706 and 705.
const std::vector<kalvette::LevelData::CustomerRow> kEarly = {
    {"0", "1", "90", "0", "705"}, {"1", "1", "90", "0", "724"}, {"2", "2", "90", "1", "706|705"}};
const std::vector<kalvette::LevelData::CustomerRow> kBusy = {{"0", "2", "90", "0", "710|724"},
                                                             {"1", "1", "90", "0", "721"},
                                                             {"2", "2", "90", "1", "727|713"},
                                                             {"3", "3", "90", "1", "707|726|716"}};

// Opens the fillings, the makers, the oven and the table plates, and stocks eight flans, since the
// dessert has a count besides its unlock. Call it before Playing, as the shots do.
void UnlockAll() {
  using namespace kalvette::Global;
  for (const auto* flag :
       {&TacoFlanUnlocked, &TacoPlainTortillaUnlocked, &TacoGuacamoleUnlocked, &TacoCheeseUnlocked, &TacoSalsaUnlocked,
        &TacoMexicanRiceUnlocked, &TacoEmpanadaUnlocked, &TacoRefriedBeansUnlocked, &TacoHardShellTacoMakerUnlocked,
        &TacoChipsMakerUnlocked, &TacoBowlMakerUnlocked, &TacoMexicanaRiceMakerUnlocked, &TacoEmpanadaOvenUnlocked,
        &TacoTableTopPlatesUnlocked})
    flag->Set(1);
  TacoFlanCount.Set(8);
}

std::vector<ShotPlan> TacoShots() {
  return {
      {"taco_level_play_0",
       [](Driver& d, std::string* error) {
         kalvette::Global::IsAutoCookerEnabledForTacoStreet.Set(false);
         if (!Playing(d, 3, kEarly, error)) return false;
         TacoKitchenManager& k = *TacoKitchenManager::instance();
         // The shell and the chips start together, and the eight seconds below cover the shell's
         // cooking; the guacamole goes on only after the shell is on the plate.
         if (!StartMaker(d, k, "HardShellTacoMaker 0", error)) return false;
         if (!Tap(d, "TacoPlatesChunk", error) || !Tap(d, "Chips_Maker", error)) return false;
         d.Wait(8);
         if (!DragOnto(d, "HardTacoCooked", "Taco Plate 0", error) ||
             !DragOnto(d, k.Source("Guacamole_", 125), "Taco Plate 0", error))
           return false;
         d.Wait(1);
         return true;
       }},
      {"taco_level_play_max",
       [](Driver& d, std::string* error) {
         kalvette::Global::IsAutoCookerEnabledForTacoStreet.Set(false);
         UpgradesAt(kCity, 3);
         UnlockAll();
         if (!Playing(d, 30, kBusy, error)) return false;
         TacoKitchenManager& k = *TacoKitchenManager::instance();
         // The rice cooks first, so that its shelf is full by the time the plates are dressed.
         if (!Tap(d, "MexicanRiceMaker", error)) return false;
         d.Wait(7.5);
         // The makers start one after another, three hard shells and one bowl in total once the
         // next line has run.
         for (const char* maker : {"HardShellTacoMaker 0", "HardShellTacoMaker 1", "BowlTacoMaker 0"})
           if (!StartMaker(d, k, maker, error)) return false;
         if (!StartMaker(d, k, "HardShellTacoMaker 2", error)) return false;
         for (int i = 0; i < 3; ++i)
           if (!Tap(d, "TacoPlatesChunk", error)) return false;
         if (!Tap(d, "Chips_Maker", error) || !Tap(d, "Empanada_Oven", error)) return false;
         d.Wait(2.5);
         // Each plate gets its shell first and its fillings after: the bowl with cheese on Plate
         // 1, a hard shell with rice and guacamole on Plate 0, another with salsa on Plate 2. The
         // third hard shell is left on its maker.
         if (!DragOnto(d, "BowlTacoCooked", "Taco Plate 1", error) ||
             !DragOnto(d, k.Source("Cheese_", 126), "Taco Plate 1", error) ||
             !DragOnto(d, "HardTacoCooked", "Taco Plate 0", error) ||
             !DragOnto(d, k.Source("MexicanRice_", 128), "Taco Plate 0", error) ||
             !DragOnto(d, k.Source("Guacamole_", 125), "Taco Plate 0", error) ||
             !DragOnto(d, "HardTacoCooked", "Taco Plate 2", error) ||
             !DragOnto(d, k.Source("Salsa_", 127), "Taco Plate 2", error))
           return false;
         d.Wait(4);
         // The beans go onto the chips, which were started before the 2.5 and 4 second waits and
         // so have had at least 6.5 seconds.
         if (!DragOnto(d, k.Source("RefriedBeans_", 130), "NachoItem", error)) return false;
         d.Wait(1.5);
         return true;
       }},
      {"taco_level_play_auto",
       [](Driver& d, std::string* error) {
         UpgradesAt(kCity, 2);
         UnlockAll();
         kalvette::Global::IsAutoCookerEnabledForTacoStreet.Set(true);
         if (!Playing(d, 20, kBusy, error)) return false;
         // Only a plate is laid by hand; no maker is tapped, and the shells are left to the
         // automatic cooker for the five seconds.
         if (!Tap(d, "TacoPlatesChunk", error)) return false;
         d.Wait(5);
         return true;
       }},
      {"taco_lesson",
       [](Driver& d, std::string* error) {
         // The first lesson: its hello tapped away, the hand leads a tortilla to the maker.
         kalvette::Global::IsAutoCookerEnabledForTacoStreet.Set(false);
         // The final false leaves the lessons pending. The second customer is due only at second
         // 4, after the first.
         if (!Playing(d, 1, {{"0", "1", "90", "0", "705"}, {"1", "1", "90", "4", "724"}}, error, false)) return false;
         d.Wait(5);
         // A press and a release at the same point make one tap, aimed at the screen rather than
         // at a named node.
         d.TouchAt({640, 360}, true);
         d.TouchAt({640, 360}, false);
         d.Wait(1.5);
         return true;
       }},
      {"taco_lesson_rice",
       [](Driver& d, std::string* error) {
         // The rice lesson's end: the rice laid on a plate, waiting for its shell.
         kalvette::Global::IsAutoCookerEnabledForTacoStreet.Set(false);
         UnlockAll();
         if (!Playing(d, 14, {{"0", "1", "90", "0", "708"}}, error, true)) return false;
         // Playing has just marked every lesson done, so clearing this flag any earlier would be
         // undone. The others stay finished and only the rice lesson can start.
         kalvette::Global::isTacoStreetLevel14MexicanRiceOnBoardingDone.Set(false);
         d.Wait(4);
         d.TouchAt({640, 360}, true);
         d.TouchAt({640, 360}, false);
         d.Wait(1.5);
         TacoKitchenManager& k = *TacoKitchenManager::instance();
         const std::string rice = k.Source("MexicanRice_", 128);
         if (!Tap(d, "MexicanRiceMaker", error)) return false;
         d.Wait(1);  // the lesson's batch is a short one
         // Unlike the other shots, the filling goes on a bare plate here, with no shell laid
         // first.
         if (!Tap(d, "TacoPlatesChunk", error) || !DragOnto(d, rice, "Taco Plate 0", error)) return false;
         d.Wait(1);
         return true;
       }},
      StreetLevelMap("taco_level_map", kCity, 7),
      HalfDressedExterior("taco_exterior", kCity),
      FullyDressedExterior("taco_exterior_max", kCity),
  };
}

// Hands over the function that lists the shots; kEarly and kBusy stand above it and are therefore
// built first.
const bool added = AddStreetShots(kCity, TacoShots);

}  // namespace
}  // namespace playtest
