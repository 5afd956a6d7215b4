// The tapas kitchen's set-up for a level: what is unlocked shows, the plates,
// pans and dispensers in use open, and a level left behind empties.

#include "kitchens/tapas/tapas_kitchen_manager.h"

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "appliances/plate_batch_cooker.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen_timed_window.h"
#include "kitchen/node_lists.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/tapas/tapas_plate_rules.h"
#include "kitchens/tapas/tapas_stations.h"
#include "level/play_mode.h"
#include "missions/mission_system_manager.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"

namespace kalvette {

using namespace tapas;

namespace {

bool GroupUnlocked(const Kitchen& kitchen, int group) {
  switch (kPanGroups[static_cast<std::size_t>(group)].ingredient) {
    case kChorizo:
      return kitchen.ItemUnlocked(Global::IsTapasChorizoUnlock);
    case kPadronPeppers:
      return kitchen.ItemUnlocked(Global::IsTapasPadronPepperUnlock);
    default:
      return true;
  }
}

}  // namespace

TapasKitchenManager::TapasKitchenManager(const Street& street) : PlateGroupKitchen(street, PlaceRules()) {}

TapasKitchenManager* TapasKitchenManager::instance() { return platform::Instance<TapasKitchenManager>::Get(); }

void TapasKitchenManager::Awake() {
  Kitchen::Awake();
  if (!platform::Instance<TapasKitchenManager>::Get()) platform::Instance<TapasKitchenManager>::Set(this);
  look.heldOrder = 20;
  look.refillButtonName = "TresLechesCakeRefillButton";
  platesOrignalScale = 1;
  look.coinLessonPiles = 3;
  look.customerGrowthNear = look.customerGrowthFar = 0.035f;
  AddChallenge({kCrBs}, bechamelCroquettesIn5Seconds, 5, "Server4CroquetteWithBechamelSauceIn5Secs");
  customersIn8Seconds_ = &Window(customersIn8Seconds, 8, [] {
    MissionSystemManager::CheckTimedServe("Serve4CustomerIn8SecondsTapas");
    // Whatever the check found, the next serve opens a new window.
    customersIn8Seconds = 0;
  });
}

void TapasKitchenManager::CountCustomerServed() {
  if (customersIn8Seconds_) customersIn8Seconds_->Count(*this);
}

bool TapasKitchenManager::UsesAutoFryer() {
  return Global::isAutoCookerEnabledForTapas.Get() && !PlayMode::Current().ChefKitchen();
}

std::string TapasKitchenManager::Bowl(const char* prefix, int ingredient) const {
  return prefix + std::to_string(EffectiveLevel(IngredientRow(RowOf(ingredient))));
}

std::string TapasKitchenManager::RawTray(int group) const {
  const PanGroup& g = kPanGroups[static_cast<std::size_t>(group)];
  return std::string(g.name) + "Raw_" + std::to_string(EffectiveLevel(IngredientRow(RowOf(g.ingredient))));
}

bool TapasKitchenManager::FrescaOpen(int fresca) const {
  switch (fresca) {
    case 1:
      return ItemUnlocked(Global::IsTapasPineappleFrescaUnlock);
    case 2:
      return ItemUnlocked(Global::IsTapasTamarindFrescaUnlock);
    case 3:
      return ItemUnlocked(Global::IsTapasWatermelonFrescaUnlock);
    default:
      return true;
  }
}

bool TapasKitchenManager::IsOwnItem(const platform::Node& held) const {
  for (const PanGroup& g : kPanGroups) {
    if (held.name == g.name || held.name == std::string(g.name) + "_Burnt") return true;
  }
  return false;
}

void TapasKitchenManager::ShowUnlocked(int levelNo) {
  (void)levelNo;
  for (int g = 0; g < 4; ++g) {
    const PanGroup& group = kPanGroups[static_cast<std::size_t>(g)];
    ShowOnly(rawTrays[static_cast<std::size_t>(g)], EffectiveLevel(IngredientRow(RowOf(group.ingredient))),
             GroupUnlocked(*this, g));
  }
  struct Source {
    NodeList* list;
    int ingredient;
    bool unlocked;
  };
  const Source bowls[] = {
      {&marinatedOlive, kMarinatedOlive, true},
      {&lemonSlice, kLemonSlice, ItemUnlocked(Global::IsTapasLemonSliceUnlock)},
      {&chilliAioli, kChilliAioli, ItemUnlocked(Global::IsTapasChilliAioliUnlock)},
      {&bechamelSauce, kBechamelSauce, ItemUnlocked(Global::IsTapasBechamelSauceUnlock)},
  };
  for (const Source& s : bowls) ShowOnly(*s.list, EffectiveLevel(IngredientRow(RowOf(s.ingredient))), s.unlocked);

  // The fryer: the automatic one when it is owned and switched on, else the
  // hand-worked one, which the chef challenge always plays with.
  const bool croquettes = ItemUnlocked(Global::IsTapasCroquetteUnlock);
  const bool autoFryer = croquettes && UsesAutoFryer();
  if (platform::Node* fryer = croquetteFryer.Get()) fryer->SetActive(croquettes);
  if (platform::Node* fryer = croquetteAutoFryer.Get()) fryer->SetActive(autoFryer);
  if (PlateBatchCooker* cooker = croquetteFyerManager.Get()) cooker->automatic = autoFryer;
  ShowWarmer();
}

void TapasKitchenManager::PrepareStations() {
  ApplyLevelLooks();
  // A level starts every timed window over.
  customersIn8Seconds = 0;
  bechamelCroquettesIn5Seconds = 0;
  OpenPlaces(servingPlates, slabLock, ApplianceRow(kServingPlates));
  for (int g = 0; g < 4; ++g) {
    const auto at = static_cast<std::size_t>(g);
    const PanGroup& group = kPanGroups[at];
    if (GroupUnlocked(*this, g)) {
      OpenPlaces(pans[at], panLocks[at], ApplianceRow(group.applianceRow));
    } else {
      for (auto& ref : pans[at])
        if (ref) ref->SetActive(false);
      for (auto& ref : panLocks[at])
        if (ref) ref->SetActive(false);
    }
    ArmPans(pans[at], PanRules(g));
  }
  // The serving plates stand ready, empty, to take a main and its sides.
  StandReady(servingPlates);
  for (int f = 0; f < 4; ++f) {
    BeverageManager* dispenser = frescas[static_cast<std::size_t>(f)].Get();
    if (!dispenser) continue;
    const bool open = FrescaOpen(f);
    dispenser->node().SetActive(open);
    if (!open || dispenser->SpoutCount() == 0) continue;
    if (platform::Node* stand = dispenser->colaDispencer[0]->node().Parent()) stand->SetActive(true);
    dispenser->SetMainBeverageDispenser(0);
  }
  ShowDessertStand(ItemUnlocked(Global::IsTapasTresLechesCakeUnlock));
  if (PlateBatchCooker* cooker = croquetteFyerManager.Get()) {
    const bool unlocked = cooker->node().ActiveSelf();
    for (int i = 0; i < static_cast<int>(cooker->plates.size()); ++i) {
      platform::Node* dish = At(cooker->plates, i);
      if (dish && dish->Parent()) dish->Parent()->SetActive(unlocked && i < cooker->InUse());
    }
  }
}

void TapasKitchenManager::StartPreparingMainBeverage() {
  for (int f = 0; f < 4; ++f) {
    BeverageManager* dispenser = frescas[static_cast<std::size_t>(f)].Get();
    if (!dispenser || !dispenser->node().ActiveSelf() || dispenser->SpoutCount() == 0) continue;
    platform::Node* stand = dispenser->colaDispencer[0]->node().Parent();
    if (stand && stand->ActiveSelf()) dispenser->StartNow(0);
  }
  // The automatic fryer fries from the start; the chef challenge keeps to the hand-worked one.
  if (PlateBatchCooker* fryer = croquetteFyerManager.Get(); fryer && fryer->automatic) fryer->StartNow();
}

void TapasKitchenManager::ResetStations() {
  ResetPlaces(fryingPan);
  // No tapa waits in the warmer for the next level.
  EmptyWarmer();
  // Every dispenser's cup goes back empty, not only the first machine's.
  for (auto& ref : frescas) {
    BeverageManager* dispenser = ref.Get();
    if (!dispenser) continue;
    for (int i = 0; i < dispenser->SpoutCount(); ++i) {
      const auto spout = static_cast<std::size_t>(i);
      if (auto& cup = dispenser->colaDispencer[spout]) cup->node().SetActive(false);
      if (spout < dispenser->colaDrop.size())
        if (auto& drop = dispenser->colaDrop[spout]) drop->node().SetActive(false);
    }
  }
}

std::vector<PlateBatchCooker*> TapasKitchenManager::Cookers() { return {croquetteFyerManager.Get()}; }

void TapasKitchenManager::Update() { TidyPlaces(); }

// A dish set down on its plate, and the croquettes, land with the plate's
// sound; a fresca is set down with the pour's sound before its glass's
// clink; a cake piece goes back onto its stand with the light pick before
// its appetizer sound; the olives, lemon, aioli and bechamel carried away go
// back to their bowls with the light pick, and quietly when only tapped.
std::vector<SoundState> TapasKitchenManager::PutDownSounds(const platform::Node& held) const {
  // A tapa, done or burnt, goes back into its pan with the pan's sizzle; one
  // kept warm sounds as its warmer place takes it back.
  if (IsOwnItem(held)) {
    const platform::Node* home = held.Parent();
    if (home && home->GetComponent<FryingPanDetails>()) return {SoundState::SFX_MEX_COSTER};
    return {};
  }
  if (held.GetComponent<ProductManager>()) {
    const auto* renderer = held.GetComponent<platform::SpriteRenderer>();
    const bool croquettes = held.name.find("CroquettePlate") != std::string::npos;
    if (croquettes || (renderer && renderer->sprite)) return {SoundState::SFX_PLATE_PUT_DOWN};
    return {};
  }
  if (const auto* part = held.GetComponent<IngredientDetails>()) {
    const int id = part->ID;
    if (shouldPlaySFX && (id == kMarinatedOlive || id == kLemonSlice || id == kChilliAioli || id == kBechamelSauce))
      return {SoundState::SFX_PICK1};
    return {};
  }
  const auto* product = held.GetComponent<ProductDetails>();
  if (!product) return {};
  if (product->ID == kCake) return {SoundState::SFX_PICK1, SoundState::SFX_SELECT_APPETIZER};
  if (IsFresca(product->ID)) return {SoundState::SFX_MAIN_BEVERAGE_DELIVERY, SoundState::SFX_GLASS_RETURN};
  return {};
}

}  // namespace kalvette
