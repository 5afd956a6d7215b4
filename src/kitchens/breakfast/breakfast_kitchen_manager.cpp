#include "kitchens/breakfast/breakfast_kitchen_manager.h"

#include <algorithm>

#include "kitchen/dish_layer_orders.h"
#include "kitchens/breakfast/breakfast_cooker.h"
#include "kitchens/breakfast/breakfast_product_ids.h"
#include "kitchens/breakfast/breakfast_sounds.h"
#include "kitchens/breakfast/breakfast_storage_timer.h"
#include "missions/mission_system_manager.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"

namespace kalvette {

namespace {

using K = BreakfastKitchenManager;

PanPlateRoles MakeRoles() {
  using C = StationList::Capacity;
  PanPlateRoles r;
  r.dishes = BreakfastProductIds::dishes;
  // Each main's pan row counts its pans from the main's first slot.
  r.mains = {{
      {"Eggs", "Ingredient_Egg_Raw_", 51, K::eggRow, 0, K::eggPans, C::count, "E", "Egg_Burnt"},
      {"Bacon", "Ingredient_Bacon_Raw_", 54, K::baconRow, 4, K::baconPans, C::count, "B"},
      {"Sausage", "Ingredient_Sausage_Raw_", 55, K::sausageRow, 8, K::sausagePans, C::count, "Ss"},
  }};
  r.sides = {{
      {"Tomatoes_", 52, K::tomatoesRow, "Ft"},
      {"Toast_", 53, K::toastRow, "Tt"},
      {"Beans_", 56, K::beansRow, "Bn"},
  }};
  // Pans set going and sides shown on plates both count as ingredients served.
  r.sidesPlated = &Global::NoOfBreakfastIngredientsServed;
  r.drink = BreakfastProductIds::orangeJuice;
  r.appetizer = BreakfastProductIds::pancake;
  r.dessert = BreakfastProductIds::danishPastry;
  r.panStartSound = SoundState::SFX_FRY_BREAKFAST;
  r.keepSound = BreakfastSound::SFX_BREAKFAST_COSTER;
  r.plateRow = K::plateCounter;
  r.plateLookRow = K::plateLook;
  r.warmerRow = K::foodWarmer;
  r.drinkRow = K::juicePress;
  r.drinkProductRow = K::juiceRow;
  r.dessertProductRow = K::danishRow;
  r.appetizerRow = K::pancakePlates;
  r.appetizerProductRow = K::pancakeRow;
  // A glass of juice is held a little smaller than it stands; the pancake as it lies.
  r.drinkPickScale = std::nullopt;
  r.drinkHeldScale = {0.9f, 0.9f, 1};
  r.appetizerPickScale = 1.0f;
  r.dessertPickScale = 0.8f;
  r.pickExemptMain = 1;
  r.pickExemptStored = false;
  // Bacon and the sides rest the first half of the plates, eggs and sausage the fourth plate on.
  r.plateRest = {PlateRest::fromThree, PlateRest::firstHalf, PlateRest::fromThree,
                 PlateRest::firstHalf, PlateRest::firstHalf, PlateRest::firstHalf};
  r.dessertNeedsUnlock = true;
  r.idleTray = "SpecialItem1";
  r.appetizerTrayStored = false;
  r.dessertPictureStored = true;
  r.tableTopFlag = &Global::isFillTheTabletopWithDifferentDishesInBreakfastCity;
  r.checkMissionsOnlyTillTableTop = true;
  return r;
}

}  // namespace

const PanPlateRoles& BreakfastKitchenManager::Roles() {
  static const PanPlateRoles roles = MakeRoles();
  return roles;
}

BreakfastKitchenManager::BreakfastKitchenManager(const Street& street) : PanPlateKitchen(street, Roles()) {
  platesOrignalScale = 1.0f;
  look.refillButtonName = "DanishPastryRefillButton";
}

BreakfastKitchenManager* BreakfastKitchenManager::instance() {
  return platform::Instance<BreakfastKitchenManager>::Get();
}

// A lifted plate: the egg and the sausage on top, the bacon under them, the
// beans, tomatoes and toast below. Once it moves, the tomatoes come up to the
// egg and the sausage over both.
void BreakfastKitchenManager::HeldSortingOrder(platform::Node& held) {
  static constexpr DishLayerOrder kLifted[] = {{"Bn", 17}, {"E", 19}, {"Ft", 16}, {"Tt", 15}, {"B", 18}, {"Ss", 19}};
  static constexpr DishLayerOrder kCarried[] = {{"Bn", 17}, {"E", 19}, {"Ft", 19}, {"Tt", 15}, {"B", 18}, {"Ss", 20}};
  PanPlateKitchen::HeldSortingOrder(held);
  if (moved) {
    OrderDishLayers(held, kCarried);
  } else {
    OrderDishLayers(held, kLifted);
  }
}

void BreakfastKitchenManager::Awake() {
  PanPlateKitchen::Awake();
  if (!platform::Instance<BreakfastKitchenManager>::Get()) platform::Instance<BreakfastKitchenManager>::Set(this);
  PlaceCooker();
}

bool BreakfastKitchenManager::MainShown(int main) const {
  switch (main) {
    case 0:
      return true;
    case 1:
      return ItemUnlocked(Global::BaconUnlocked);
    case 2:
      return ItemUnlocked(Global::SausageUnlocked);
    default:
      return false;
  }
}

bool BreakfastKitchenManager::SideShown(int side) const { return side != 2 || ItemUnlocked(Global::BakedBeanUnlocked); }

bool BreakfastKitchenManager::DessertShown() const { return Global::BreakfastDanishPastryUnlock.Get() == 1; }

bool BreakfastKitchenManager::AppetizerShown() const { return ItemUnlocked(Global::PancakeUnlocked); }

bool BreakfastKitchenManager::UsesCooker() const { return BreakfastCookerMenu().Enabled(); }

int BreakfastKitchenManager::DessertStock() const { return Global::BreakfastDanishPastryCount.Get(); }

// Every pan set going counts as one more breakfast ingredient served.
void BreakfastKitchenManager::OnPanStarted(int, bool started) {
  if (started) Global::NoOfBreakfastIngredientsServed.Set(Global::NoOfBreakfastIngredientsServed.Get() + 1);
}

// The coin rush: the first tap opens a five-second window, every tap in it
// counts, and when it closes the exact count is handed to the mission. The
// next tap after that opens a new window.
void BreakfastKitchenManager::OnCoinTapped() {
  Window(coinIndex, kCoinRushSeconds, [this] {
    Global::noOfBreakfastCoinsCollectFrom5CustomerIn5Seconds = coinIndex;
    coinIndex = 0;
    MissionSystemManager::CheckTimedServe("CheckNoOfBreakfastCoinsCollectFrom5CustomerIn5Seconds");
  }).Count(*this);
}

// A sausage kept on the hot plate notes the first touch after it was laid.
TapRules BreakfastKitchenManager::Taps() {
  TapRules rules = PanPlateKitchen::Taps();
  for (TapRule& rule : rules) {
    rule.action = [action = std::move(rule.action)](platform::Node& touched) {
      if (auto* timer = touched.GetComponent<StorageTimer>()) timer->Touched();
      if (action) action(touched);
    };
  }
  return rules;
}

// Each main's pans wear the picture of their own row's level.
void BreakfastKitchenManager::PrepareStations() {
  PanPlateKitchen::PrepareStations();
  for (int k = 0; k < 3; ++k) {
    const PanPlateMain& m = Roles().mains[static_cast<std::size_t>(k)];
    const int level = std::clamp(EffectiveLevel(ApplianceRow(m.panRow)), 0, 3);
    for (int i = m.firstPan; i < m.firstPan + 4 && i < static_cast<int>(fryingPan.size()); ++i) {
      platform::Node* pan = fryingPan[static_cast<std::size_t>(i)].Get();
      auto* picture = pan ? pan->GetComponent<platform::SpriteRenderer>() : nullptr;
      if (picture) picture->sprite = fryingPanSprites[static_cast<std::size_t>(4 * k + level)];
    }
  }
}

void BreakfastKitchenManager::StartPreparingMainBeverage() {
  PanPlateKitchen::StartPreparingMainBeverage();
  Global::isBreakfastEggPanEmptyFor6Sec = false;
  counterForEmptyGrill = 0;
  StartRoutine(WatchEggPans());
}

}  // namespace kalvette
