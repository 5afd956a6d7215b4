#include "kitchens/space/space_kitchen_manager.h"

#include "kitchen/dish_layer_orders.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/space/space_cooker.h"
#include "kitchens/space/space_lessons.h"
#include "kitchens/space/space_product_ids.h"
#include "kitchens/space/space_records.h"
#include "missions/mission_system_manager.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "platform/world.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

namespace {

using Ids = SpaceProductIds;

PanPlateRoles MakeRoles() {
  using C = StationList::Capacity;
  using K = SpaceStreetKitchenManager;
  PanPlateRoles r;
  r.DishesFrom(Ids::Ss);
  // The crab's and the burrito's pan capacities are where their run of pans ends.
  r.mains = {{
      {"StarSteak", "Ingredient_StarSteak_Raw_", Ids::starSteak, K::starSteakRow, 0, K::starSteakPans, C::count, "Ss"},
      {"GrilledSpaceCrab", "Ingredient_GrilledSpaceCrab_Raw_", Ids::grilledSpaceCrab, K::grilledSpaceCrabRow, 4,
       K::grilledSpaceCrabPans, C::endIndex, "Gsc"},
      {"AstroBurrito", "Ingredient_AstroBurrito_Raw_", Ids::astroBurrito, K::astroBurritoRow, 8, K::astroBurritoPans,
       C::endIndex, "Ab"},
  }};
  r.sides = {{
      {"RanceSauce_", Ids::ranceSauce, K::ranceSauceRow, "Rs"},
      {"SpaceSalad_", Ids::spaceSalad, K::spaceSaladRow, "Sal"},
      {"WhiteRiceWithChopStick_", Ids::whiteRice, K::whiteRiceRow, "Wr"},
  }};
  r.drink = Ids::neutronZing;
  r.appetizer = Ids::spaceKabab;
  r.dessert = Ids::tessaractChurros;
  r.panStartSound = SoundState::SFX_FRY_MEX;
  r.plateRow = K::plateCounter;
  r.plateLookRow = K::plateLook;
  r.warmerRow = K::foodWarmer;
  r.drinkRow = K::zingMachines;
  r.drinkProductRow = K::neutronZingRow;
  r.dessertProductRow = K::tessaractChurrosRow;
  r.appetizerRow = K::kababPlates;
  r.appetizerProductRow = K::spaceKababRow;
  // The list is the street's own; its count is read from the list, never
  // written over the Tex-Mex street's count.
  r.dishesMadeList = &Global::itemIDSpaceStreet;
  r.dishesMadeCount = nullptr;
  r.tableTopFlag = &Global::isFillTheTabletopWithDifferentDishesInSpaceStreet;
  // Glasses under the machine and mains in the warmer are not left over here.
  r.leftovers = {.cups = false, .warmer = false};
  r.pickExemptStored = true;
  // Under a held star steak the first half of the plates rest; under anything else, the fourth plate on.
  r.plateRest = {PlateRest::firstHalf, PlateRest::fromThree, PlateRest::fromThree,
                 PlateRest::fromThree, PlateRest::fromThree, PlateRest::fromThree};
  r.appetizerTrayStored = true;
  r.dessertPictureStored = false;
  r.chefShowsLockedSets = true;
  r.chefPlatePriceThree = true;
  return r;
}

constexpr double kStarSteakRush = 10;

}  // namespace

const PanPlateRoles& SpaceStreetKitchenManager::Roles() {
  static const PanPlateRoles roles = MakeRoles();
  return roles;
}

SpaceStreetKitchenManager::SpaceStreetKitchenManager(const Street& street) : PanPlateKitchen(street, Roles()) {}

SpaceStreetKitchenManager* SpaceStreetKitchenManager::instance() {
  return platform::Instance<SpaceStreetKitchenManager>::Get();
}

// A lifted plate: the crab and the burrito on top, the rice under them, the
// star steak, the sauce and the salad below.
void SpaceStreetKitchenManager::HeldSortingOrder(platform::Node& held) {
  static constexpr DishLayerOrder kLayers[] = {{"Ss", 17}, {"Gsc", 19}, {"Ab", 19},
                                               {"Rs", 16}, {"Sal", 15}, {"Wr", 18}};
  PanPlateKitchen::HeldSortingOrder(held);
  OrderDishLayers(held, kLayers);
}

void SpaceStreetKitchenManager::Awake() {
  PanPlateKitchen::Awake();
  look.customerGrowthNear = look.customerGrowthFar = 0.035f;  // every customer grows alike under a match
  if (!platform::Instance<SpaceStreetKitchenManager>::Get()) platform::Instance<SpaceStreetKitchenManager>::Set(this);
  PlaceCooker();
}

void SpaceStreetKitchenManager::OnLevelStart() {
  PanPlateKitchen::OnLevelStart();
  space_lessons::LevelStart();
  starSteakRushSeconds = 0;
  piles_.Reset();
  Global::isFillTheTabletopWithDifferentDishesInSpaceStreet = false;
}

void SpaceStreetKitchenManager::Update() { TickStarSteakRush(platform::Time::deltaTime()); }

// The rush clock runs in game time, and only while the rush has begun.
void SpaceStreetKitchenManager::TickStarSteakRush(double seconds) {
  if (Global::noOfStartSteakServedIn10Seconds < 2) return;
  starSteakRushSeconds += seconds;
  if (starSteakRushSeconds <= kStarSteakRush) return;
  Global::noOfStartSteakServedIn10Seconds = 0;
  starSteakRushSeconds = 0;
}

bool SpaceStreetKitchenManager::MainShown(int main) const {
  switch (main) {
    case 0:
      return true;
    case 1:
      return ItemUnlocked(Global::GrilledSpaceCrabUnlocked);
    case 2:
      return ItemUnlocked(Global::AstroBurritoUnlocked);
    default:
      return false;
  }
}

bool SpaceStreetKitchenManager::SideShown(int side) const {
  return side != 2 || ItemUnlocked(Global::WhiteRiceWithChopStickUnlocked);
}

bool SpaceStreetKitchenManager::UsesCooker() const { return SpaceCookerMenu().Enabled(); }

bool SpaceStreetKitchenManager::AppetizerShown() const { return ItemUnlocked(Global::SpaceKababUnlocked); }

bool SpaceStreetKitchenManager::DessertShown() const { return ItemUnlocked(Global::TessaractChurrosUnlocked); }

int SpaceStreetKitchenManager::DessertStock() const { return Global::TessaractChurrosCount.Get(); }

// The piles of the four places taken from left to right, one after another.
// Any other pile breaks the run and starts nothing.
void SpaceStreetKitchenManager::OnCoinPile(int place) {
  if (!piles_.Taken(place)) return;
  Global::isCollectMoneyOf4PeopleFromLeftToRightSpaceStreet = true;
  MissionSystemManager::CheckMissions();
}

void SpaceStreetKitchenManager::PrepareStations() {
  PanPlateKitchen::PrepareStations();
  for (int k = 0; k < 3; ++k) {
    const PanPlateMain& m = roles().mains[static_cast<std::size_t>(k)];
    const SpriteList& pictures = groupPanSprites[static_cast<std::size_t>(k)];
    const int level = EffectiveLevel(ApplianceRow(m.panRow));
    if (level < 0 || level >= static_cast<int>(pictures.size())) continue;
    for (int i = m.firstPan; i < m.firstPan + 4 && i < static_cast<int>(fryingPan.size()); ++i) {
      platform::Node* pan = fryingPan[static_cast<std::size_t>(i)].Get();
      if (auto* r = pan ? pan->GetComponent<platform::SpriteRenderer>() : nullptr)
        r->sprite = pictures[static_cast<std::size_t>(level)];
    }
  }
}

void SpaceCooking::PanCooked(int main) const {
  if (main == 0) space_lessons::StarSteakCooked();
}

void SpaceStreetKitchenManager::OnPanStarted(int main, bool) {
  if (main == 0) space_lessons::StarSteakTapped();
}
void SpaceStreetKitchenManager::OnPlateLaid(int, bool) { space_lessons::PlateLaid(); }
void SpaceStreetKitchenManager::OnMainPlated(int main, bool fromPan) {
  if (main == 0) space_lessons::StarSteakPlated(fromPan);
}
void SpaceStreetKitchenManager::OnCustomerDrop(bool offered) { space_lessons::DishOffered(offered); }
LessonGate SpaceStreetKitchenManager::TapLessons(PanPlateTap tap) const { return space_lessons::TapGate(tap); }
bool SpaceStreetKitchenManager::DropAllowed(PanPlateDrop) const { return space_lessons::WarmerOpen(); }

void SpaceStreetKitchenManager::OnLevelOver() {
  Global::isDontLeaveAnyDishOrIngredienBehindAtEndOfLevelInSpaceStreet = CheckForDishRemainAtLevelEnd();
  MissionSystemManager::CheckMissions();
}

}  // namespace kalvette
