// Pictures of the pasta kitchen in play: sauces in the pans, pasta on its
// plates, a busy counter with every row bought, and orders of one to three dishes.

#include "kitchen/kitchen_levels.h"
#include "kitchens/pasta/bruschetta_stand.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_street.h"
#include "playtest/level_shots.h"
#include "startup/config_response.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"

namespace playtest {
namespace {

// A tap on the raw sauce tray of that colour starts the first free pan.
bool StartSauce(Driver& d, bool red, std::string* error) {
  kalvette::KitchenManager& kitchen = *kalvette::KitchenManager::instance();
  const int level = kitchen.EffectiveLevel(kalvette::IngredientRow(red ? 1 : 5));
  if (!d.Tap((red ? "Ingredient1_Raw" : "Ingredient5_Raw") + std::to_string(level), error)) return false;
  d.Wait(0.3);
  return true;
}

// A tap on a pasta tray puts its pasta on the first free plate of its row.
bool PlatePasta(Driver& d, bool red, std::string* error) {
  if (!d.Tap(kalvette::KitchenManager::instance()->Tray(red ? 0 : 4), error)) return false;
  d.Wait(0.4);
  return true;
}

// Customers for a busy counter, all due at the start: id, item count, patience, arrival second, order.
const std::vector<kalvette::LevelData::CustomerRow> kBusyCounter = {{"0", "2", "90", "0", "0|4"},
                                                                    {"1", "1", "90", "0", "3"},
                                                                    {"2", "2", "90", "1", "6|7"},
                                                                    {"3", "2", "90", "1", "2|11"}};

// A first street's counter: three customers, one of them for the white pasta.
const std::vector<kalvette::LevelData::CustomerRow> kEarlyCounter = {
    {"0", "1", "90", "0", "0"}, {"1", "2", "90", "0", "0|4"}, {"2", "1", "90", "1", "5"}};

// A player this far into the street has learnt its lessons; none stands over the counter.
void PastaLessonsLearnt() {
  namespace G = kalvette::Global;
  for (const auto* done :
       {&G::isPastaOnBoardingDone, &G::isCoffeeOnBoardingDone, &G::isGarlicBreadOnBoardingDone,
        &G::isBurnedPastaOnBoardingDone, &G::isCollectAllCoinsOnBoardingDone, &G::isWhitePastaOnBoardingDone,
        &G::isBasilUnlockedOnBoardingDone, &G::isCheeseUnlockedOnBoardingDone, &G::isOlivesUnlockedOnBoardingDone,
        &G::isCheeseCakeOnBoardingDone, &G::isRanOutOfCheeseOnBoardingDone, &G::isBruschettaOnBoardingDone})
    done->Set(true);
}

ShotPlan InPlay(std::string name, int number, bool top, std::function<bool(Driver&, std::string*)> act,
                bool busy = false) {
  busy = busy || top;
  return {std::move(name), [number, top, busy, act](Driver& d, std::string* error) {
            if (top) {
              TopUpgrades();
              kalvette::Global::SI_2_Count.Set(8);
              kalvette::Global::IsSpecialItem_2_Unlocked.Set(1);
              kalvette::Global::IsSpecialItem_1_Unlocked.Set(1);
            } else {
              // The kitchen's rows come from the balance document: without it no plate or pan is usable.
              kalvette::ConfigResponse::LoadBalanceDocument();
            }
            // A player this far has been through the street's first lessons.
            PastaLessonsLearnt();
            if (!PlayingLevel(d, number, busy ? &kBusyCounter : &kEarlyCounter, error)) return false;
            if (act && !act(d, error)) return false;
            d.Wait(0.5);
            return true;
          }};
}

std::vector<ShotPlan> PastaShots() {
  return {
      InPlay("level_play_0", 6, false,
             [](Driver& d, std::string* error) {
               // Customers come in while a sauce cooks and a pasta waits on its plate.
               if (!StartSauce(d, true, error) || !PlatePasta(d, true, error)) return false;
               d.Wait(6);
               return true;
             }),
      // The busy counter of the shot below with nothing bought.
      InPlay(
          "level_busy_none", 20, false,
          [](Driver& d, std::string*) {
            d.Wait(6);
            return true;
          },
          true),
      InPlay("level_play_max", 20, true,
             [](Driver& d, std::string* error) {
               // A busy counter: sauces at every stage, dishes on their way, one ready to serve.
               d.Wait(2);
               for (bool red : {true, true, false, true}) {
                 if (!StartSauce(d, red, error)) return false;
               }
               for (int i = 0; i < 3; ++i) {
                 if (!PlatePasta(d, true, error)) return false;
               }
               if (!PlatePasta(d, false, error)) return false;
               d.Wait(4.5);
               kalvette::KitchenManager& kitchen = *kalvette::KitchenManager::instance();
               if (!DragOnto(d, kitchen.CookedRed(), "Plate0", error) ||
                   !DragOnto(d, kitchen.CookedRed(), "Plate1", error) ||
                   !DragOnto(d, kitchen.Tray(2), "Plate0", error) || !DragOnto(d, kitchen.Tray(3), "Plate0", error) ||
                   !DragOnto(d, kitchen.Tray(3), "Plate1", error))
                 return false;
               return StartSauce(d, true, error);
             }),
      {"level_play_bruschetta",
       [](Driver& d, std::string* error) {
         // One of the four asks for bruschetta, and a slice from the board is on its way.
         TopUpgrades();
         PastaLessonsLearnt();
         kalvette::Global::IsSpecialItem_1_Unlocked.Set(1);
         kalvette::Global::IsSpecialItem_2_Unlocked.Set(0);
         if (!PlayingLevel(d, 20, &kBusyCounter, error)) return false;
         d.Wait(7);
         kalvette::SpecialItem1* board = kalvette::SpecialItem1::instance();
         if (!board) return false;
         if (!d.Press(board->node().Path() + "/SpecialItem1", error)) return false;
         d.TouchAt({640, 420}, true);
         d.Frames(2);
         return true;
       }},
      {"level_play_orders",
       [](Driver& d, std::string* error) {
         // Bubbles for one, two and three dishes side by side, with the first-order lessons behind the player.
         TopUpgrades();
         for (const auto* done : {&kalvette::Global::isPastaOnBoardingDone, &kalvette::Global::isCoffeeOnBoardingDone,
                                  &kalvette::Global::isGarlicBreadOnBoardingDone})
           done->Set(true);
         const std::vector<kalvette::LevelData::CustomerRow> orders = {{"0", "1", "90", "0", "0"},
                                                                       {"1", "3", "90", "0", "1|4|7"},
                                                                       {"2", "2", "90", "0", "3|4"},
                                                                       {"3", "3", "90", "1", "5|2|4"}};
         if (!PlayingLevel(d, 20, &orders, error)) return false;
         d.Wait(12);
         return true;
       }},
  };
}

const bool added = AddStreetShots(kalvette::PastaStreet::kCity, PastaShots);

}  // namespace
}  // namespace playtest
