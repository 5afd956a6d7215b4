// The sandwich kitchen's set-up for a level: what is unlocked shows, the
// plates, grills, cola machine and soup bowls in use open, the empty-grill
// watch runs, and a level left behind empties.

#include "kitchens/sandwich/sandwich_kitchen_manager.h"

#include <algorithm>
#include <set>

#include "appliances/appliance_steps.h"
#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "appliances/potato_wedges_manager.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/sandwich/sandwich_plate_rules.h"
#include "kitchens/sandwich/sandwich_rows.h"
#include "kitchens/sandwich/sandwich_sounds.h"
#include "missions/mission_system_manager.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

using namespace sandwich;

namespace {

void Show(const NodeList& list, int index, bool on = true) {
  if (index >= 0 && index < static_cast<int>(list.size()))
    if (platform::Node* n = list[static_cast<std::size_t>(index)].Get()) n->SetActive(on);
}

// Shows entry `level` of a by-level list and hides the others.
void ShowOnly(const NodeList& list, int level, bool on = true) {
  for (int i = 0; i < static_cast<int>(list.size()); ++i) Show(list, i, on && i == level);
}

ProductManager* DishOf(platform::Node& place) {
  return place.ChildCount() > 0 ? place.Child(0)->GetComponent<ProductManager>() : nullptr;
}

// Every grill empty for this many whole seconds in a row raises the level's flag.
constexpr int kEmptyGrillSeconds = 5;
// Four coin piles inside this many seconds of the first meet the coins mission.
constexpr double kCoinRunSeconds = 1;
constexpr int kCoinRunPiles = 4;

}  // namespace

SandwichKitchenManager::SandwichKitchenManager(const Street& street) : PlateGroupKitchen(street, PlaceRules()) {}

SandwichKitchenManager* SandwichKitchenManager::instance() { return platform::Instance<SandwichKitchenManager>::Get(); }

void SandwichKitchenManager::Awake() {
  Kitchen::Awake();
  if (!platform::Instance<SandwichKitchenManager>::Get()) platform::Instance<SandwichKitchenManager>::Set(this);
  look.heldOrder = 20;
  look.refillButtonName = "RefillCookiesButton";
  look.customerGrowthNear = look.customerGrowthFar = 0.035f;
  platesOrignalScale = 1;
  maxScaledSizeOfDeliveryItem = 0.15f;
  scaleOnDrag = 1.15f;
  Global::isTapped = false;
  if (platform::Node* body = fryingPanParentObj.Get()) body->SetActive(true);
}

const PanCooking* SandwichKitchenManager::GrillRules() {
  if (!grillRules_) grillRules_ = std::make_shared<SandwichGrilling>(*this);
  return grillRules_.get();
}

std::string SandwichKitchenManager::Tray(const char* prefix, int ingredient) const {
  return prefix + std::to_string(EffectiveLevel(IngredientRow(RowOf(ingredient))));
}

const NodeList* SandwichKitchenManager::TrayList(int ingredient) const {
  switch (ingredient) {
    case kBread:
      return &bread;
    case kCheese:
      return &cheese;
    case kAvocado:
      return &avocado;
    case kTomato:
      return &tomato;
    case kLettuce:
      return &lettuce;
    case kHam:
      return &ham;
    case kOnion:
      return &onion;
    default:
      return nullptr;
  }
}

// The street's own counters and windows start each level afresh, so that one
// left open by a level that ended early counts nothing into the next.
void SandwichKitchenManager::OnLevelStart() {
  counterForEmptyGrill = 0;
  coinIndex = 0;
  coinPickStartTime = 0;
}

void SandwichKitchenManager::ShowUnlocked(int levelNo) {
  (void)levelNo;
  struct Source {
    const NodeList* list;
    int ingredient;
    bool unlocked;
  };
  const Source trays[] = {
      {&bread, kBread, true},
      {&cheese, kCheese, true},
      {&avocado, kAvocado, ItemUnlocked(Global::SandwichAvocadoUnlocked)},
      {&tomato, kTomato, ItemUnlocked(Global::SandwichTomatoUnlocked)},
      {&lettuce, kLettuce, ItemUnlocked(Global::SandwichLettuceUnlocked)},
      {&ham, kHam, ItemUnlocked(Global::SandwichHamUnlocked)},
      {&onion, kOnion, ItemUnlocked(Global::SandwichOnionUnlocked)},
  };
  for (const Source& s : trays) ShowOnly(*s.list, EffectiveLevel(IngredientRow(RowOf(s.ingredient))), s.unlocked);
  const bool soup = ItemUnlocked(Global::SoupUnlocked);
  if (platform::Node* pot = soupPot.Get()) pot->SetActive(soup);
  ShowOnly(soupLadles, EffectiveLevel(ProductRow(kSoupRow)), soup);
  // The bowls past the pot's capacity stand covered.
  const int bowls = Capacity(ApplianceRow(kSoupPot));
  for (int i = 0; i < static_cast<int>(soupBowls.size()); ++i) {
    platform::Node* place = soupBowls[static_cast<std::size_t>(i)].Get();
    if (!place) continue;
    place->SetActive(soup);
    if (platform::Node* cover = place->Find("Cover")) cover->SetActive(i >= bowls);
  }
}

void SandwichKitchenManager::PrepareStations() {
  ApplyLevelLooks();
  OpenPlaces(plates, slabLock, ApplianceRow(kPlates));
  OpenPlaces(fryingPan, fryingPanLock, ApplianceRow(kGrills));
  for (auto& ref : fryingPan) {
    if (auto* pan = ref ? ref->GetComponent<FryingPanDetails>() : nullptr) {
      pan->isUnlocked = true;
      pan->cooking = GrillRules();
    }
  }
  // A plate in use stands ready for its bread.
  for (auto& ref : plates) {
    platform::Node* place = ref.Get();
    ProductManager* dish = place ? DishOf(*place) : nullptr;
    if (!dish) continue;
    dish->node().SetActive(true);
    dish->canPutIngredients = true;
  }
  BeverageManager* machine = BeverageManager::instance();
  if (machine) {
    const int spouts = std::min(Capacity(ApplianceRow(kColaMachine)), machine->SpoutCount());
    for (int i = 0; i < spouts; ++i) {
      if (platform::Node* stand = machine->colaDispencer[static_cast<std::size_t>(i)]->node().Parent())
        stand->SetActive(true);
      machine->SetMainBeverageDispenser(i);
    }
  }
  // Cookies are not played in the chef challenge.
  ShowDessertStand(ItemUnlocked(Global::CookiesUnlocked));
}

void SandwichKitchenManager::StartPreparingMainBeverage() {
  if (BeverageManager* machine = BeverageManager::instance()) {
    for (int i = 0; i < machine->SpoutCount(); ++i) {
      platform::Node* stand = machine->colaDispencer[static_cast<std::size_t>(i)]->node().Parent();
      if (stand && stand->ActiveSelf()) machine->StartNow(i);
    }
  }
  counterForEmptyGrill = 0;
  StartRoutine(CheckEmptyGrill());
}

platform::Routine SandwichKitchenManager::CheckEmptyGrill() {
  while (!Global::isGrillEmptyFor5Sec) {
    co_await platform::Seconds(1);
    CheckItemGrill();
  }
}

void SandwichKitchenManager::CheckItemGrill() {
  for (auto& ref : fryingPan) {
    platform::Node* grill = ref.Get();
    const ProductManager* sandwich = grill ? DishOf(*grill) : nullptr;
    if (sandwich && sandwich->productID != -1) {
      counterForEmptyGrill = 0;
      return;
    }
  }
  if (++counterForEmptyGrill >= kEmptyGrillSeconds) Global::isGrillEmptyFor5Sec = true;
}

bool SandwichKitchenManager::CheckTableTopForDifferentDishes() const {
  std::set<int> dishes;
  for (const auto& ref : plates) {
    platform::Node* place = ref.Get();
    const ProductManager* dish = place ? DishOf(*place) : nullptr;
    if (dish && dish->productID != -1) dishes.insert(dish->productID);
  }
  return !plates.empty() && static_cast<int>(dishes.size()) == static_cast<int>(plates.size());
}

void SandwichKitchenManager::CountCoinPile() {
  const double now = appliance_steps::Now();
  if (coinIndex == 0 || now - coinPickStartTime > kCoinRunSeconds) {
    coinIndex = 0;
    coinPickStartTime = now;
  }
  if (++coinIndex < kCoinRunPiles) return;
  coinIndex = 0;
  if (!Global::is4CoinsPickedInASec) {
    Global::is4CoinsPickedInASec = true;
    MissionSystemManager::CheckMissions();
  }
}

void SandwichKitchenManager::ResetStations() {
  ResetPlaces(fryingPan);
  // The soup bowls stand empty for the next level.
  if (PotatoWedgesManager* pot = soupManager.Get())
    for (auto& bowl : pot->potatoWedges)
      if (bowl) bowl->SetActive(false);
}

void SandwichKitchenManager::SettleGrills() {
  const platform::Node* lent = itemSelected.Get();
  for (auto& ref : fryingPan) {
    auto* pan = ref ? ref->GetComponent<FryingPanDetails>() : nullptr;
    if (!pan || !pan->isIngredientInHand || &pan->Item() == lent) continue;
    // The sandwich is back on its grill, or gone: the grill's clock runs again.
    pan->ResetAfterPuttingInWrongPlace();
    if (!pan->isEmpty) pan->Item().SetActive(true);
  }
}

void SandwichKitchenManager::Update() {
  TidyPlaces();
  SettleGrills();
}

// A toasted sandwich rattles back onto the plate it came off; a raw one, or
// one going back to its grill, settles without a sound. The cup clinks back
// by its shadow, the soup bowl and the cookie have their own sounds.
std::optional<SoundState> SandwichKitchenManager::PutDownSound(const platform::Node& held) const {
  if (const auto* sandwich = held.GetComponent<ProductManager>()) {
    const platform::Node* source = itemSelected.Get();
    const bool offPlate = source && source->Parent() && source->Parent()->GetComponent<PlateDetails>();
    return sandwich->isItemPrepared && offPlate ? std::optional(SoundState::SFX_PLATE_PUT_DOWN) : std::nullopt;
  }
  if (held.name == "Main Beverage") return SoundState::SFX_GLASS_RETURN;
  if (held.name == "Appetizer") return SoundState::SFX_SOUP_RETURN;
  if (held.name == "SpecialItem2") return SoundState::SFX_PICK1;
  return std::nullopt;
}

}  // namespace kalvette
