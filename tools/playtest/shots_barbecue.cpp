#include <optional>

#include "kitchen/kitchen.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "kitchens/barbecue/bbq_step_ids.h"
#include "level/game_manager.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "playtest/exterior_shots.h"
#include "playtest/map_shots.h"
#include "playtest/shots.h"
#include "shell/menu_system.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_ids.h"

namespace playtest {
namespace {

constexpr int kCity = kalvette::bbq::kCity;

void SetLevels(int level) {
  kalvette::ConfigResponse::LoadBalanceDocument();
  using Kind = kalvette::KitchenUpgradeKind;
  for (Kind kind : {Kind::kIngredient, Kind::kProduct, Kind::kAppliance}) {
    for (int row = 0; int* stored = kalvette::UpgradeManager::StoredLevel(kind, kCity, row); ++row) *stored = level;
  }
  kalvette::UpgradeManager::SaveUpgradeLevel();
}

// A level of the street with every lesson seen but `lesson`, when one is given.
bool Playing(Driver& d, int number, const std::vector<kalvette::LevelData::CustomerRow>& customers, std::string* error,
             const kalvette::Stored<kalvette::Flag>* lesson = nullptr) {
  kalvette::MenuSystem::ResetRunStatics();
  for (const auto* done :
       {&kalvette::Global::isGrilledCornOnBoardingDone, &kalvette::Global::isMashPotatoOnBoardingDone,
        &kalvette::Global::isMacNCheeseOnBoardingDone, &kalvette::Global::isCornDogOnBoardingDone})
    done->Set(done != lesson);
  kalvette::Global::isGamePlayState = true;
  kalvette::Global::cityID = kCity;
  kalvette::Global::levelNumber = number;
  kalvette::UpgradeManager::LoadUpgradeLevel();
  kalvette::UpgradeManager::UpdateUpgradeLevelIngredients();
  kalvette::UpgradeManager::UpdateUpgradeLevelProduct();
  kalvette::UpgradeManager::UpdateUpgradeLevelAppliance();
  platform::SceneManager::Load("City7");
  d.Frames(2);
  d.Wait(1.2);
  kalvette::LevelData::level = customers;
  kalvette::LevelData::maxCustomer = static_cast<int>(customers.size());
  d.Wait(3.3);
  kalvette::GameManager* level = kalvette::GameManager::instance();
  if (level && level->node().ActiveInHierarchy()) return true;
  if (error) *error = "the barbecue level did not start";
  return false;
}

// Does what the guide's hand shows, or taps where a step waits for any tap,
// until `step` shows.
bool FollowHandTo(Driver& d, int step, std::string* error) {
  for (int turn = 0; turn < 60; ++turn) {
    const kalvette::OnBoarding* guide = kalvette::OnBoarding::Instance();
    const kalvette::GuideFigure* figure = kalvette::GuideFigure::Instance();
    if (!guide || !figure) break;
    if (guide->currentBoardingID == step) {
      d.Wait(1);  // the hand on its way
      return true;
    }
    const auto hand = figure->Pointer();
    std::optional<glm::vec2> at;
    if (hand && hand->kind == kalvette::HandKind::tap) at = hand->from;
    if (!hand && figure->WantsAnyTap()) at = figure->AnyTapPoint();
    if (at) {
      d.TouchAt(*at, true);
      d.TouchAt(*at, false);
    }
    d.Wait(1);
  }
  if (error) *error = "the lesson did not reach step " + std::to_string(step);
  return false;
}

bool Tap(Driver& d, const std::string& name, std::string* error) {
  if (!d.Tap(name, error)) return false;
  d.Wait(0.3);
  return true;
}

// Customers all due at the start: id, item count, patience, arrival second, order.
const std::vector<kalvette::LevelData::CustomerRow> kEarly = {
    {"0", "1", "90", "0", "217"}, {"1", "2", "90", "0", "216|218"}, {"2", "1", "90", "1", "222"}};
const std::vector<kalvette::LevelData::CustomerRow> kBusy = {{"0", "2", "90", "0", "234|220"},
                                                             {"1", "1", "90", "0", "239"},
                                                             {"2", "2", "90", "1", "232|241"},
                                                             {"3", "2", "90", "1", "231|223"}};

// The kitchen upgrade screen of a player half way along the street.
bool OnUpgrades(Driver& d, int tab, std::string* error,
                kalvette::StateID screen = kalvette::StateID::UpgradeMenuState) {
  platform::SceneManager::Load("MainMenu");
  d.Frames(2);
  d.Wait(0.5);
  SetLevels(0);
  kalvette::Global::cityID = kCity;
  kalvette::GameManager::SetTC(2500);
  kalvette::GameManager::SetTG(12);
  for (const auto* flag : {&kalvette::Global::BBQGrilledCornUnlock, &kalvette::Global::BBQRootBeerUnlock,
                           &kalvette::Global::BBQMacCheeseUnlock, &kalvette::Global::BBQCapsUnlock})
    flag->Set(1);
  kalvette::UpgradeManager::UpdateUpgradeLevelIngredients();
  kalvette::UpgradeManager::UpdateUpgradeLevelProduct();
  kalvette::UpgradeManager::UpdateUpgradeLevelAppliance();
  kalvette::MenuSystem::instance()->changeState(screen, true);
  d.Wait(0.5);
  if (tab == 1 && !d.Tap("UpgradeTab1", error)) return false;
  d.Wait(0.6);
  return true;
}

// Every item open, as on a late level: items open by level, whatever was bought.
void EverythingOpen() {
  for (const auto* flag :
       {&kalvette::Global::BBQGrilledCornUnlock, &kalvette::Global::BBQRootBeerUnlock,
        &kalvette::Global::BBQGrilledZucchiniUnlock, &kalvette::Global::BBQMacCheeseUnlock,
        &kalvette::Global::BBQBreadUnlock, &kalvette::Global::BBQBakedBeansUnlock, &kalvette::Global::BBQCornDogUnlock,
        &kalvette::Global::BBQLollipopUnlock, &kalvette::Global::BBQMugsUnlock, &kalvette::Global::BBQCapsUnlock,
        &kalvette::Global::BBQKeyLimePieUnlock})
    flag->Set(1);
  kalvette::Global::BBQKeyLimePieCount.Set(6);
}

// A lesson's first customer orders `order` on level `number`; the shot is of
// `step`, reached by following the hand.
ShotPlan LessonShot(std::string name, int number, const char* order, const kalvette::Stored<kalvette::Flag>& lesson,
                    int step) {
  return {std::move(name), [number, order, &lesson, step](Driver& d, std::string* error) {
            SetLevels(0);
            return Playing(d, number, {{"0", "1", "90", "0", order}}, error, &lesson) && FollowHandTo(d, step, error);
          }};
}

std::vector<ShotPlan> BarbecueShots() {
  using kalvette::Global::isCornDogOnBoardingDone;
  using kalvette::Global::isMacNCheeseOnBoardingDone;
  using kalvette::Global::isMashPotatoOnBoardingDone;
  return {
      // The first customer's mashed potato is ordered, then the hand drags it to a tray.
      LessonShot("barbecue_lesson_first_order", 1, "217", isMashPotatoOnBoardingDone,
                 kalvette::customerOrderMashPotato),
      LessonShot("barbecue_lesson_first", 1, "217", isMashPotatoOnBoardingDone, kalvette::tapOnMashPotato),
      // The first mac and cheese: once baked, the hand drags a root beer onto it.
      LessonShot("barbecue_lesson_mac", 11, "232", isMacNCheeseOnBoardingDone, kalvette::tapOnRootBeer),
      // The first corn dog: once fried, the hand drags grilled zucchini onto it.
      LessonShot("barbecue_lesson_corndog", 27, "231", isCornDogOnBoardingDone, kalvette::tapOnGrilledPotatos),
      {"barbecue_upgrade_appliances", [](Driver& d, std::string* error) { return OnUpgrades(d, 0, error); }},
      {"barbecue_upgrade_ingredients", [](Driver& d, std::string* error) { return OnUpgrades(d, 1, error); }},
      {"barbecue_exterior",
       [](Driver& d, std::string* error) { return OnUpgrades(d, 0, error, kalvette::StateID::ExteriorUpgradeState); }},
      {"barbecue_level_play_0",
       [](Driver& d, std::string* error) {
         SetLevels(0);
         if (!Playing(d, 3, kEarly, error)) return false;
         // A chop on the grill, a plate set out, mash in a tray.
         if (!Tap(d, "PorkChopsRaw_0", error) || !Tap(d, "PorkChopsPlatesChunk", error)) return false;
         if (!DragOnto(d, "MashedPotato_0", "Side Tray 0", error)) return false;
         d.Wait(6);
         return true;
       }},
      // The first level with grilled corn announces it.
      {"barbecue_lesson_corn",
       [](Driver& d, std::string* error) {
         SetLevels(0);
         if (!Playing(d, 3, kEarly, error, &kalvette::Global::isGrilledCornOnBoardingDone)) return false;
         d.Wait(2);
         return true;
       }},
      // The busy counter of the shot below with nothing bought.
      {"barbecue_level_busy_none",
       [](Driver& d, std::string* error) {
         SetLevels(0);
         EverythingOpen();
         if (!Playing(d, 30, kBusy, error)) return false;
         d.Wait(6);
         return true;
       }},
      {"barbecue_level_play_max",
       [](Driver& d, std::string* error) {
         SetLevels(3);
         EverythingOpen();
         if (!Playing(d, 30, kBusy, error)) return false;
         for (int i = 0; i < 4; ++i) {
           if (!Tap(d, "PorkChopsRaw_3", error)) return false;
         }
         for (int i = 0; i < 3; ++i) {
           if (!Tap(d, "PorkChopsPlatesChunk", error)) return false;
         }
         if (!Tap(d, "Mac n cheese oven", error) || !Tap(d, "Corn Dog Fryer", error)) return false;
         for (const char* side : {"MashedPotato_3", "HushPuppies_3", "BakedBeans_3", "Bread_3"}) {
           if (!DragOnto(d, side, "Side Tray 0", error)) return false;
         }
         if (!DragOnto(d, "MashedPotato_3", "Side Tray 1", error)) return false;
         if (!DragOnto(d, "GrilledCorn_3", "Chop plate 0", error)) return false;
         if (!DragOnto(d, "Bread_3", "Chop plate 1", error)) return false;
         d.Wait(1);
         if (!DragOnto(d, "PorkChops_Cooked", "Chop plate 0", error)) return false;
         d.Wait(1);
         return true;
       }},
      StreetLevelMap("barbecue_level_map", kCity, 9),
      // The half-dressed exterior is the upgrade screens' "barbecue_exterior" above.
      FullyDressedExterior("barbecue_exterior_max", kCity),
  };
}

const bool added = AddStreetShots(kCity, BarbecueShots);

}  // namespace
}  // namespace playtest
