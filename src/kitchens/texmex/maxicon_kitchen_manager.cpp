#include "kitchens/texmex/maxicon_kitchen_manager.h"

#include "kitchen/dish_layer_orders.h"
#include "kitchen/products.h"
#include "kitchens/texmex/texmex_cooker.h"
#include "kitchens/texmex/texmex_product_ids.h"
#include "kitchens/texmex/texmex_records.h"
#include "missions/mission_system_manager.h"
#include "platform/scene.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

namespace {

PanPlateRoles MakeRoles() {
  using C = StationList::Capacity;
  using K = MaxiconKitchenManager;
  PanPlateRoles r;
  r.DishesFrom(TexMexProductIds::Q);
  // The chicken steak and chimichanga pans' capacities are where their run of pans ends.
  r.mains = {{
      {"Quesadilla", "Ingredient_Quesadilla_Raw_", 14, K::quesadillaRow, 0, K::quesadillaPans, C::count, "Q"},
      {"ChickenSteak", "Ingredient_ChickenSteak_Raw_", 15, K::chickenSteakRow, 4, K::chickenSteakPans, C::endIndex,
       "Cs"},
      {"Chimichanga", "Ingredient_Chimichanga_Raw_", 16, K::chimichangaRow, 8, K::chimichangaPans, C::endIndex, "Cc"},
  }};
  r.sides = {{
      {"SourCream_", 17, K::sourCreamRow, "Sc"},
      {"Salad_", 18, K::saladRow, "S"},
      {"Rice_", 19, K::riceRow, "R"},
  }};
  r.drink = TexMexProductIds::strawberrySmoothie;
  r.appetizer = TexMexProductIds::corn;
  r.dessert = TexMexProductIds::churros;
  r.panStartSound = SoundState::SFX_FRY_MEX;
  r.plateRow = K::plateCounter;
  r.plateLookRow = K::plateLook;
  r.warmerRow = K::foodWarmer;
  r.drinkRow = K::smoothieBlenders;
  r.drinkProductRow = K::smoothieRow;
  r.dessertProductRow = K::churrosRow;
  r.appetizerRow = K::cornPlates;
  r.appetizerProductRow = K::cornRow;
  r.appetizerTrayStored = true;  // the corn basket of the player's own level, also in the chef challenge
  r.tableTopFlag = &Global::isFillTheTabletopWithDifferentDishes;
  r.mainDishMadeFlag = &Global::isMainDishMadeInKitchen;
  r.dishesMadeList = &Global::itemIDTexMex;
  r.dishesMadeCount = &Global::MakeEverySingleDish;
  return r;
}

}  // namespace

const PanPlateRoles& MaxiconKitchenManager::Roles() {
  static const PanPlateRoles roles = MakeRoles();
  return roles;
}

MaxiconKitchenManager::MaxiconKitchenManager(const Street& street) : PanPlateKitchen(street, Roles()) {}

MaxiconKitchenManager* MaxiconKitchenManager::instance() { return platform::Instance<MaxiconKitchenManager>::Get(); }

void MaxiconKitchenManager::Awake() {
  PanPlateKitchen::Awake();
  look.customerGrowthNear = look.customerGrowthFar = 0.035f;  // every customer grows alike under a match
  Global::TexMexDishesMade();  // a figure an earlier build kept apart comes over before any dish is counted
  if (!platform::Instance<MaxiconKitchenManager>::Get()) platform::Instance<MaxiconKitchenManager>::Set(this);
  PlaceCooker();
}

// A lifted plate: the chicken steak or chimichanga on top, the rice and the
// quesadilla under them, the sour cream and the salad below.
void MaxiconKitchenManager::HeldSortingOrder(platform::Node& held) {
  static constexpr DishLayerOrder kLayers[] = {{"Q", 17}, {"Cs", 19}, {"Cc", 19}, {"Sc", 16}, {"S", 15}, {"R", 18}};
  PanPlateKitchen::HeldSortingOrder(held);
  OrderDishLayers(held, kLayers);
}

bool MaxiconKitchenManager::MainShown(int main) const {
  switch (main) {
    case 0:
      return true;
    case 1:
      return ItemUnlocked(Global::ChickenSteakUnlocked);
    case 2:
      return ItemUnlocked(Global::ChimichangaUnlocked);
    default:
      return false;
  }
}

bool MaxiconKitchenManager::SideShown(int side) const { return side != 2 || ItemUnlocked(Global::RiceUnlocked); }

bool MaxiconKitchenManager::UsesCooker() const { return TexMexCookerMenu().Enabled(); }

bool MaxiconKitchenManager::AppetizerShown() const { return ItemUnlocked(Global::CornUnlocked); }

bool MaxiconKitchenManager::DessertShown() const { return ItemUnlocked(Global::ChurrosUnlocked); }

int MaxiconKitchenManager::DessertStock() const { return Global::ChurrosCount.Get(); }

// The piles of the four places taken from left to right, one after another.
// Any other pile breaks the run, and that pile starts nothing: the next run
// begins with the next pile of the first place.
void MaxiconKitchenManager::OnCoinPile(int place) {
  if (!piles_.Taken(place)) return;
  Global::isCollectMoneyOf4PeopleFromLeftToRight = true;
  MissionSystemManager::CheckMissions();
}

// Food still in the kitchen when the clock ran out.
void MaxiconKitchenManager::OnLevelOver() {
  Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevel = CheckForDishRemainAtLevelEnd();
  MissionSystemManager::CheckMissions();
}

}  // namespace kalvette
