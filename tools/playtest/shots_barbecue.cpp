#include "playtest/shots_barbecue.h"

#include "kitchen/kitchen.h"
#include "level/game_manager.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "shell/menu_system.h"
#include "startup/config_response.h"
#include "startup/level_data.h"
#include "startup/upgrade_manager.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace playtest {
namespace {

constexpr int kCity = 6;

void SetLevels(int level) {
  kalvette::ConfigResponse::LoadBalanceDocument();
  using Kind = kalvette::KitchenUpgradeKind;
  for (Kind kind : {Kind::kIngredient, Kind::kProduct, Kind::kAppliance}) {
    for (int row = 0; int* stored = kalvette::UpgradeManager::StoredLevel(kind, kCity, row); ++row) *stored = level;
  }
  kalvette::UpgradeManager::SaveUpgradeLevel();
}

// A level of the street; the grilled corn announcement counts as seen unless
// `lesson`, the first mashed potato and chop lesson unless `firstDish`.
bool Playing(Driver& d, int number, const std::vector<kalvette::LevelData::CustomerRow>& customers, std::string* error,
             bool lesson = false, bool firstDish = false) {
  kalvette::MenuSystem::ResetRunStatics();
  kalvette::Global::isGrilledCornOnBoardingDone.Set(!lesson);
  kalvette::Global::isMashPotatoOnBoardingDone.Set(!firstDish);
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

}  // namespace

std::vector<ShotPlan> BarbecueShots() {
  return {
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
         if (!Playing(d, 3, kEarly, error, true)) return false;
         d.Wait(2);
         return true;
       }},
      // The first customer's mashed potato, once its order was tapped away: the hand drags it to a tray.
      {"barbecue_lesson_first",
       [](Driver& d, std::string* error) {
         SetLevels(0);
         if (!Playing(d, 1, {{"0", "1", "90", "0", "217"}}, error, false, true)) return false;
         d.Wait(2);
         d.TouchAt({640, 360}, true);
         d.TouchAt({640, 360}, false);
         d.Wait(1.5);
         return true;
       }},
      {"barbecue_level_play_max",
       [](Driver& d, std::string* error) {
         SetLevels(3);
         for (const auto* flag : {&kalvette::Global::BBQGrilledCornUnlock, &kalvette::Global::BBQRootBeerUnlock,
                                  &kalvette::Global::BBQGrilledZucchiniUnlock, &kalvette::Global::BBQMacCheeseUnlock,
                                  &kalvette::Global::BBQBreadUnlock, &kalvette::Global::BBQBakedBeansUnlock,
                                  &kalvette::Global::BBQCornDogUnlock, &kalvette::Global::BBQLollipopUnlock,
                                  &kalvette::Global::BBQMugsUnlock, &kalvette::Global::BBQCapsUnlock,
                                  &kalvette::Global::BBQKeyLimePieUnlock})
           flag->Set(1);
         kalvette::Global::BBQKeyLimePieCount.Set(6);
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
  };
}

}  // namespace playtest
