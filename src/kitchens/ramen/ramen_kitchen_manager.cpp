// The ramen kitchen's set-up for a level: what is unlocked shows, the bowl
// stations, trays, pans and taps in use open, and a level left behind empties.

#include "kitchens/ramen/ramen_kitchen_manager.h"

#include <algorithm>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "appliances/pan_cooking_rows.h"
#include "appliances/plate_batch_cooker.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/ramen/ramen_lessons.h"
#include "kitchens/ramen/ramen_plate_rules.h"
#include "kitchens/ramen/ramen_rows.h"
#include "kitchens/ramen/ramen_sounds.h"
#include "level/play_mode.h"
#include "missions/mission_system_manager.h"
#include "platform/routine.h"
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

using namespace ramen;

namespace {

void Show(const NodeList& list, int index, bool on = true) {
  if (index >= 0 && index < static_cast<int>(list.size()))
    if (platform::Node* n = list[static_cast<std::size_t>(index)].Get()) n->SetActive(on);
}

// Shows entry `level` of a by-level list and hides the others.
void ShowOnly(const NodeList& list, int level, bool on = true) {
  for (int i = 0; i < static_cast<int>(list.size()); ++i) Show(list, i, on && i == level);
}

// The rush of customers the street's mission counts: four served inside
// eight seconds of the first.
constexpr double kCustomerRushSeconds = 8;

constexpr float kGyozaPlateAlpha = 225.f / 255.f;

}  // namespace

RamenStreetKitchenManager::RamenStreetKitchenManager(const Street& street) : PlateGroupKitchen(street, PlaceRules()) {}

RamenStreetKitchenManager* RamenStreetKitchenManager::instance() {
  return platform::Instance<RamenStreetKitchenManager>::Get();
}

void RamenStreetKitchenManager::Awake() {
  Kitchen::Awake();
  ramen_lessons::AddSteps();
  if (!platform::Instance<RamenStreetKitchenManager>::Get()) platform::Instance<RamenStreetKitchenManager>::Set(this);
  look.heldOrder = 22;
  look.refillButtonName = "RefillMochiButton";
  look.customerGrowthNear = look.customerGrowthFar = 0.035f;  // every customer grows alike under a match
  // The street's coin lesson waits for two piles, and never runs in the chef challenge.
  look.coinLessonPiles = 2;
  look.coinLessonInChef = false;
  platesOrignalScale = 1;
  maxScaledSizeOfDeliveryItem = 0.15f;
  scaleOnDrag = 1.15f;
}

bool RamenStreetKitchenManager::UsesAutoOven() {
  return Global::isAutoOvenEnabledForRamen.Get() && !PlayMode::Current().ChefKitchen();
}

std::string RamenStreetKitchenManager::RawNoodles() const {
  return "NoodlesRaw_" + std::to_string(EffectiveLevel(IngredientRow(RowOf(kNoodles))));
}

std::string RamenStreetKitchenManager::Side(const char* prefix, int ingredient) const {
  return prefix + std::to_string(EffectiveLevel(IngredientRow(RowOf(ingredient))));
}

std::string RamenStreetKitchenManager::Merch(const char* prefix, int productRow) const {
  return prefix + std::to_string(EffectiveLevel(ProductRow(productRow)));
}

bool RamenStreetKitchenManager::IsOwnItem(const platform::Node& held) const {
  return held.name == "Noodles_Cooked" || held.name == "Noodles_Burnt";
}

// Each level's stored rush counter starts from nothing, so that a rush left
// open by a level or a game ended early never counts into the next one.
void RamenStreetKitchenManager::OnLevelStart() {
  Global::noOfCustomerServerdInRamenStreetIn8Secs.Set(0);
  rushPending_ = false;
  ingredientSetOnPlate = false;
}

void RamenStreetKitchenManager::CountCustomer() {
  const int served = Global::noOfCustomerServerdInRamenStreetIn8Secs.Get();
  if (served == 0 && !rushPending_) {
    rushPending_ = true;
    StartRoutine(CustomerRushAfter());
  }
  Global::noOfCustomerServerdInRamenStreetIn8Secs.Set(served + 1);
}

platform::Routine RamenStreetKitchenManager::CustomerRushAfter() {
  co_await platform::Seconds(kCustomerRushSeconds);
  rushPending_ = false;
  MissionSystemManager::CheckTimedServe("Serve4CustomerIn8SecondsRamenStreet");
}

void RamenStreetKitchenManager::ShowUnlocked(int levelNo) {
  (void)levelNo;
  ShowOnly(rawNoodles, EffectiveLevel(IngredientRow(RowOf(kNoodles))));
  struct Source {
    NodeList* list;
    int ingredient;
    bool unlocked;
  };
  const Source sides[] = {
      {&onigiri, kOnigiri, true},
      {&eggRolls, kEggRolls, true},
      {&boiledEgg, kBoiledEgg, ItemUnlocked(Global::RamenBoiledEggUnlock)},
      {&nori, kNori, ItemUnlocked(Global::RamenNoriUnlock)},
      {&katsu, kKatsu, ItemUnlocked(Global::RamenKatsuUnlock)},
      {&soySauce, kSoySauce, ItemUnlocked(Global::RamenSoySauceUnlock)},
  };
  for (const Source& s : sides) ShowOnly(*s.list, EffectiveLevel(IngredientRow(RowOf(s.ingredient))), s.unlocked);
  struct Merchandise {
    NodeList* list;
    int row;
    bool unlocked;
  };
  const Merchandise merch[] = {
      {&kawaiiPlushies, kKawaiiRow, true},
      {&chocolateSticks, kChocolateSticksRow, ItemUnlocked(Global::RamenChocolatesticksUnlock)},
      {&kitsuneMask, kKitsuneMaskRow, ItemUnlocked(Global::RamenKitsuneMaskUnlock)},
      {&japaneseFan, kFanRow, ItemUnlocked(Global::RamenJapaneseFanUnlock)},
  };
  for (const Merchandise& m : merch) {
    ShowOnly(*m.list, EffectiveLevel(ProductRow(m.row)), m.unlocked);
    // The display is priced at the row's bought level, also in the chef challenge.
    for (auto& ref : *m.list) {
      if (auto* product = ref ? ref->GetComponent<ProductDetails>() : nullptr)
        product->price = rows::PriceAtStored(rows::Product(m.row, kCity));
    }
  }

  // The gyoza oven: the automatic one when it is owned and switched on, else the manual one.
  const bool gyoza = ItemUnlocked(Global::RamenGyozaUnlock);
  const bool autoOven = gyoza && UsesAutoOven();
  if (platform::Node* oven = gyozaOven.Get()) oven->SetActive(gyoza);
  if (platform::Node* oven = gyozaAutoOven.Get()) oven->SetActive(autoOven);
  if (PlateBatchCooker* cooker = gyozaManager.Get()) cooker->automatic = autoOven;
  if (platform::Node* maker = takoyakiFryer.Get()) maker->SetActive(ItemUnlocked(Global::RamenTakoyakiUnlock));
}

void RamenStreetKitchenManager::PrepareStations() {
  ApplyLevelLooks();
  OpenPlaces(bowls, slabLock, ApplianceRow(kBowls));
  OpenPlaces(tray, trayLock, ApplianceRow(kSideTrays));
  OpenPlaces(fryingPan, fryingPanLock, ApplianceRow(kNoodlePans));
  ArmPans(fryingPan, PanRules());
  // A tray in use stands ready at its base price.
  StandReady(tray);
  BeverageManager* taps = BeverageManager::instance();
  const bool tea = ItemUnlocked(Global::RamenKombuchaTeaUnlock);
  if (taps) taps->node().SetActive(tea);
  if (taps && tea) {
    const int spouts = std::min(Capacity(ApplianceRow(kKombuchaTaps)), taps->SpoutCount());
    for (int i = 0; i < spouts; ++i) {
      if (platform::Node* stand = taps->colaDispencer[static_cast<std::size_t>(i)]->node().Parent())
        stand->SetActive(true);
      taps->SetMainBeverageDispenser(i);
    }
  }
  ShowDessertStand(ItemUnlocked(Global::RamenMochiUnlock));
  for (PlateBatchCooker* cooker : {gyozaManager.Get(), takoyakiManager.Get()}) {
    if (!cooker) continue;
    const bool unlocked = cooker->node().ActiveSelf();
    // The gyoza plates are a touch see-through, the takoyaki plates solid.
    const float alpha = cooker == gyozaManager.Get() ? kGyozaPlateAlpha : 1.f;
    for (int i = 0; i < static_cast<int>(cooker->plates.size()); ++i) {
      platform::Node* dish = cooker->plates[static_cast<std::size_t>(i)].Get();
      if (dish && dish->Parent()) dish->Parent()->SetActive(unlocked && i < cooker->InUse());
      if (auto* picture = dish ? dish->GetComponent<platform::SpriteRenderer>() : nullptr)
        picture->color = platform::Color::White().WithAlpha(alpha);
    }
  }
}

void RamenStreetKitchenManager::StartPreparingMainBeverage() {
  if (BeverageManager* taps = BeverageManager::instance()) {
    for (int i = 0; i < taps->SpoutCount(); ++i) {
      platform::Node* stand = taps->colaDispencer[static_cast<std::size_t>(i)]->node().Parent();
      if (stand && stand->ActiveSelf()) taps->StartNow(i);
    }
  }
  // The broth pot simmers through the level.
  Play(RamenSound::SFX_BROTHPOT_HEATING);
  if (PlateBatchCooker* oven = gyozaManager.Get(); oven && oven->automatic) RestartAutoOven();
}

void RamenStreetKitchenManager::RestartAutoOven() {
  PlateBatchCooker* oven = gyozaManager.Get();
  if (!oven || !oven->automatic) return;
  oven->StartNow();
}

void RamenStreetKitchenManager::ResetStations() {
  Global::noOfCustomersGaveTipInALevel = 0;
  ResetPlaces(fryingPan);
  if (platform::Node* steam = gyozaAutoParticle.Get()) steam->SetActive(false);
}

std::vector<PlateBatchCooker*> RamenStreetKitchenManager::Cookers() {
  return {gyozaManager.Get(), takoyakiManager.Get()};
}

void RamenStreetKitchenManager::Update() {
  TidyPlaces();
  // The automatic oven's sizzle shows while it cooks.
  if (platform::Node* steam = gyozaAutoParticle.Get()) {
    const PlateBatchCooker* oven = gyozaManager.Get();
    steam->SetActive(oven && oven->automatic && oven->Busy());
  }
}

// A bowl or tray dish lands back with the soup bowl's sound; a gyoza or
// takoyaki plate goes back quietly. The kombucha cup clinks back by its
// shadow, a katsu or egg-roll piece goes back onto its tray with the light
// pick, and a mochi piece onto its stand before its appetizer sound; the
// merchandise but the fan has that sound too.
std::vector<SoundState> RamenStreetKitchenManager::PutDownSounds(const platform::Node& held) const {
  if (held.GetComponent<ProductManager>()) {
    const bool appliancePlate =
        held.name.find("Gyoza_Plate") != std::string::npos || held.name.find("Takoyaki_Plate") != std::string::npos;
    if (appliancePlate) return {};
    return {SoundState::SFX_SOUP_RETURN};
  }
  if (held.name == "Main Beverage") return {SoundState::SFX_GLASS_RETURN};
  if (const auto* piece = held.GetComponent<IngredientDetails>()) {
    // Only carried away, never when only tapped.
    if (shouldPlaySFX && (piece->ID == kKatsu || piece->ID == kEggRolls)) return {SoundState::SFX_PICK1};
    return {};
  }
  const auto* product = held.GetComponent<ProductDetails>();
  if (!product) return {};
  if (product->ID == kMochi) return {SoundState::SFX_PICK1, SoundState::SFX_SELECT_APPETIZER};
  if (IsMerchandise(product->ID) && product->ID != kJapaneseFan) return {SoundState::SFX_SELECT_APPETIZER};
  return {};
}

}  // namespace kalvette

namespace kalvette {

// The end of every release. Busy noodle pans count for no mission here: the
// nine-pans mission is the Asian street's own, met by its own pans.
void RamenStreetKitchenManager::AfterDrop(bool fromGlide) {
  // An item refused by a place glides home; at its end the lesson asks for it again.
  if (fromGlide) ramen_lessons::ReturnedUnused();
}

void RamenStreetKitchenManager::LessonReturnSwap() {
  if (shouldMove) ramen_lessons::ReturnedUnused();
}

void RamenStreetKitchenManager::OnLanded(int, bool) { ramen_lessons::Landed(); }

void RamenStreetKitchenManager::OnPlayStarted() { ramen_lessons::LevelStarted(); }

}  // namespace kalvette
