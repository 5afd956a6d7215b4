// Pictures of the bakery: cakes dressed on their plates and baked, the first
// cake's lesson, a busy counter with and without every row bought, the
// upgrade screens, the level map and the exterior.

#include "kitchens/bakery/bakery_step_ids.h"
#include "kitchens/bakery/bakery_street.h"
#include "playtest/exterior_shots.h"
#include "playtest/level_shots.h"
#include "playtest/map_shots.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "state/run_context.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_ids.h"

namespace playtest {
namespace {

constexpr int kCity = kalvette::BakeryStreet::kCity;

// A bakery level started with a counter of cakes and cocoa: early with the
// first items, or late with every topping and every row at its top level.
ShotPlan BakeryInPlay(std::string name, int number, bool top, std::function<bool(Driver&, std::string*)> act,
                      bool lessons = false, bool busy = false) {
  busy = busy || top;
  return {std::move(name), [number, top, busy, act, lessons](Driver& d, std::string* error) {
            kalvette::ConfigResponse::LoadBalanceDocument();
            // The street's lessons are done unless the shot is of one.
            for (const auto* done : {&kalvette::Global::isBakerFirstOrderOnBoardingDone,
                                     &kalvette::Global::isBakerGlazeButterCakeOnBoardingDone,
                                     &kalvette::Global::IsMeringueForGarnishingOnBoardingDone})
              done->Set(!lessons);
            if (top) TopUpgrades(kCity);
            kalvette::Global::levelNumber = number;
            if (!EnterLevel(d, false, error, kCity)) return false;
            d.Wait(1.2);
            const std::vector<kalvette::LevelData::CustomerRow> early = {
                {"0", "1", "90", "0", "66"}, {"1", "2", "90", "0", "66|130"}, {"2", "1", "90", "1", "67"}};
            const std::vector<kalvette::LevelData::CustomerRow> busyCounter = {{"0", "2", "90", "0", "84|130"},
                                                                               {"1", "1", "90", "0", "127"},
                                                                               {"2", "2", "90", "1", "72|103"},
                                                                               {"3", "2", "90", "1", "98|130"}};
            kalvette::LevelData::level = busy ? busyCounter : early;
            kalvette::LevelData::maxCustomer = static_cast<int>(kalvette::LevelData::level.size());
            d.Wait(3.3);
            if (act && !act(d, error)) return false;
            d.Wait(0.5);
            return true;
          }};
}

// Sponges tapped onto plates from the trays named, then toppings dragged on: each pair a tray and a plate.
bool DressCakes(Driver& d, const std::vector<std::string>& sponges,
                const std::vector<std::pair<std::string, std::string>>& toppings, std::string* error) {
  for (const std::string& tray : sponges) {
    if (!d.Tap(tray, error)) return false;
    d.Wait(0.3);
  }
  for (const auto& [tray, plate] : toppings) {
    if (!DragOnto(d, tray, plate, error)) return false;
  }
  return true;
}

std::vector<ShotPlan> BakeryShots() {
  return {
      BakeryInPlay("bakery_level_play_0", 5, false,
                   [](Driver& d, std::string* error) {
                     // A cake dressed while the first customers come in, a second sponge waiting.
                     return DressCakes(
                         d, {"Ingredient_CakeBaseSquare_0", "Ingredient_CakeBaseSquare_0"},
                         {{"ButterCream_0", "Plate0"}, {"Glaze_0", "Plate0"}, {"ButterCream_0", "Plate1"}}, error);
                   }),
      BakeryInPlay("bakery_level_play_waiting", 5, false,
                   [](Driver& d, std::string* error) {
                     // A baked cake taken out of the oven waits on its plate.
                     if (!DressCakes(d, {"Ingredient_CakeBaseSquare_0"}, {{"ButterCream_0", "Plate0"}}, error) ||
                         !DragOnto(d, "Plate0", "Oven0", error))
                       return false;
                     d.Wait(12);
                     return DragOnto(d, "Oven0/Item", "Plate0", error);
                   }),
      // The first cake's lesson: the sponge is on its plate, the hand drags the cream.
      BakeryInPlay(
          "bakery_lesson_cake", 1, false,
          [](Driver& d, std::string* error) {
            auto* guide = kalvette::OnBoarding::Instance();
            for (int i = 0; i < 40 && guide && guide->currentBoardingID != kalvette::TapOnSquareBaseCake; ++i)
              d.Wait(0.25);
            if (!d.Tap("Ingredient_CakeBaseSquare_0", error)) return false;
            d.Wait(1.5);
            return true;
          },
          true),
      BakeryInPlay(
          "bakery_level_busy_none", 36, false,
          [](Driver& d, std::string*) {
            d.Wait(6);
            return true;
          },
          false, true),
      BakeryInPlay("bakery_level_play_max", 36, true,
                   [](Driver& d, std::string* error) {
                     // A busy counter: every plate holds a cake, each with its own toppings;
                     // a waffle waits on its plate and the iron is shut on the next one.
                     if (!d.Tap("Appetizer_Raw", error)) return false;
                     d.Wait(12);
                     if (!d.Tap("Appetizer_Raw", error)) return false;
                     return DressCakes(
                         d,
                         {"Ingredient_CakeBaseSquare_3", "Ingredient_CakeBaseSquare_3", "Ingredient_CakeBaseSquare_3",
                          "Ingredient_CakeBaseRound_3", "Ingredient_CakeBaseRound_3", "Ingredient_CakeBaseRound_3"},
                         {{"ButterCream_3", "Plate0"},
                          {"ButterCream_3", "Plate1"},
                          {"ButterCream_3", "Plate3"},
                          {"ButterCream_3", "Plate4"},
                          {"Glaze_3", "Plate0"},
                          {"Raspberry_3", "Plate0"},
                          {"Cherry_3", "Plate0"},
                          {"Glaze_3", "Plate3"},
                          {"Orange_3", "Plate3"},
                          {"Gems_3", "Plate3"},
                          {"Raspberry_3", "Plate1"},
                          {"Gems_3", "Plate4"}},
                         error);
                   }),
      OnUpgrades("bakery_upgrade_appliances", kalvette::StateID::UpgradeMenuState,
                 [](Driver&) { kalvette::Global::cityID = kCity; }),
      OnUpgrades(
          "bakery_upgrade_ingredients", kalvette::StateID::UpgradeMenuState,
          [](Driver&) { kalvette::Global::cityID = kCity; }, [](Driver& d) { TapOrFail(d, "UpgradeTab1"); }),
      StreetLevelMap("bakery_level_map", kCity, 5),
      HalfDressedExterior("bakery_exterior", kCity),
      FullyDressedExterior("bakery_exterior_max", kCity),
  };
}

const bool added = AddStreetShots(kCity, BakeryShots);

}  // namespace
}  // namespace playtest
