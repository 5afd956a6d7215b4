// The fish-and-chips kitchen's set-up for a level: what is unlocked shows,
// the plates, pans, batter trays and cider taps in use open, and a level
// left behind empties.

#include "kitchens/fishandchips/fishandchips_kitchen_manager.h"

#include <utility>

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/node_lists.h"
#include "kitchen/plate_pouring.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/fishandchips/fishandchips_lessons.h"
#include "kitchens/fishandchips/fishandchips_plate_rules.h"
#include "kitchens/fishandchips/fishandchips_stations.h"
#include "platform/collider.h"
#include "platform/scene.h"
#include "shell/sound_state.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

using namespace fishandchips;
namespace Rows = FishAndChipsRows;

namespace {

// An appliance that stays in sight while locked, but takes touches only once open.
void Touchable(platform::Node* node, bool on) {
  if (!node) return;
  node->SetActive(true);
  Kitchen::SetPicture(*node, on);
  if (auto* box = node->GetComponent<platform::BoxCollider>()) box->SetEnabled(on);
}

}  // namespace

FishAndChipsKitchenManager::FishAndChipsKitchenManager(const Street& street)
    : PlateGroupKitchen(street, PlaceRules()) {}

FishAndChipsKitchenManager* FishAndChipsKitchenManager::instance() {
  return platform::Instance<FishAndChipsKitchenManager>::Get();
}

void FishAndChipsKitchenManager::Awake() {
  Kitchen::Awake();
  fishandchips_lessons::AddSteps();
  if (!platform::Instance<FishAndChipsKitchenManager>::Get()) platform::Instance<FishAndChipsKitchenManager>::Set(this);
  look.refillButtonName = "CherryTartRefillButton";
  platesOrignalScale = 1;
  look.coinLessonPiles = 3;
  look.customerGrowthNear = look.customerGrowthFar = 0.035f;
  // Items glide all but onto their place, and a plate swells only a little under a held item.
  look.glideArrival = 0.05f;
  look.plateGrowth = 0.05f;
}

std::string FishAndChipsKitchenManager::PlateStack() const {
  return "PlateChunk_" + std::to_string(EffectiveLevel(ApplianceRow(Rows::kPlateStack)));
}

std::string FishAndChipsKitchenManager::CodTray() const {
  return "CodChunk_" + std::to_string(EffectiveLevel(IngredientRow(Rows::kCod)));
}

std::string FishAndChipsKitchenManager::Pot(const char* prefix, int ingredient) const {
  return prefix + std::to_string(EffectiveLevel(IngredientRow(RowOf(ingredient))));
}

int FishAndChipsKitchenManager::BatteredCod() const {
  const int trays = EffectiveLevel(ApplianceRow(Rows::kBeerBatterTrays)) + 1;
  int n = 0;
  for (int i = 0; i < trays; ++i)
    if (platform::Node* cod = At(beerBatterCodRaw, i); cod && cod->ActiveSelf()) ++n;
  return n;
}

const PanCooking* FishAndChipsKitchenManager::CodRules() {
  if (!codRules_) codRules_ = std::make_shared<CodPanCooking>(cookedCodSprites, burntCodSprites);
  return codRules_.get();
}

bool FishAndChipsKitchenManager::IsOwnItem(const platform::Node& held) const {
  return held.name == kCooked || held.name == kBurnt;
}

void FishAndChipsKitchenManager::ShowUnlocked(int levelNo) {
  (void)levelNo;
  const bool mustard = ItemUnlocked(Global::FishAndChipsMustardUnlock);
  const bool peas = ItemUnlocked(Global::FishAndChipsMushyBeansUnlock);
  ShowOnly(ketchupChunk, EffectiveLevel(IngredientRow(Rows::kKetchup)));
  ShowOnly(mustardChunk, EffectiveLevel(IngredientRow(Rows::kMustard)), mustard);
  ShowOnly(mushyBeansChunk, EffectiveLevel(IngredientRow(Rows::kMushyBeans)), peas);
  ShowOnly(mushybeansOnBowlSpoon, EffectiveLevel(IngredientRow(Rows::kMushyBeans)), peas);
  ShowOnly(codChunk, EffectiveLevel(IngredientRow(Rows::kCod)));
  ShowOnly(plateChunk, EffectiveLevel(ApplianceRow(Rows::kPlateStack)));
  // The food warmer: as many places as its level holds, once it is unlocked.
  const bool warmer = ItemUnlocked(Global::FishAndChipsFoodWarmerUnlock);
  if (platform::Node* body = foodWarmer.Get()) body->SetActive(warmer);
  const int places = Capacity(ApplianceRow(Rows::kFoodWarmer));
  for (int i = 0; i < static_cast<int>(storage.size()); ++i) Show(storage, i, warmer && i < places);
  Touchable(deepFryer.Get(), ItemUnlocked(Global::FishAndChipsHandCutChipsUnlock));
  if (platform::Node* pan = crumpetPan.Get()) {
    pan->SetActive(true);
    const bool crumpets = ItemUnlocked(Global::FishAndChipsCrumpetUnlock);
    SetPicture(*pan, crumpets);
    if (platform::Node* lamps = crumpetLamps.Get()) lamps->SetActive(crumpets);
    for (const auto& child : pan->Children()) {
      if (child->name == "Crumpetpan") Touchable(child.get(), crumpets);
    }
  }
}

void FishAndChipsKitchenManager::PrepareStations() {
  ApplyLevelLooks();
  OpenPlaces(servingPlates, slabLock, ApplianceRow(Rows::kServingPlates));
  OpenPlaces(fryingPan, panLocks, ApplianceRow(Rows::kCodPans));
  ArmPans(fryingPan, CodRules());
  // The serving plates wait empty for a plate from the stack.
  for (auto& ref : servingPlates) {
    platform::Node* place = ref.Get();
    if (!place || place->ChildCount() == 0) continue;
    if (auto* dish = place->Child(0)->GetComponent<ProductManager>()) {
      dish->Reset();
      dish->node().SetActive(false);
    }
  }
  // The batter trays: as many as the trays' level and one more.
  const int trayLevel = EffectiveLevel(ApplianceRow(Rows::kBeerBatterTrays));
  for (int t = 0; t < static_cast<int>(beerBatter.size()); ++t) {
    Show(beerBatter, t, true);
    Show(beerBatterlock, t, t > trayLevel);
    Show(beerBatterCodRaw, t, false);
  }
  if (trayLevel >= 0 && trayLevel < static_cast<int>(beerbatter.size())) {
    const Beerbatter& looks = beerbatter[static_cast<std::size_t>(trayLevel)];
    for (std::size_t k = 0; k < looks.beerbatterSprite.size() && k < beerBatter.size(); ++k) {
      if (auto* r = beerBatter[k] ? beerBatter[k]->GetComponent<platform::SpriteRenderer>() : nullptr)
        r->sprite = looks.beerbatterSprite[k];
    }
    for (std::size_t k = 0; k < looks.beerbatterSpriteWithCod.size() && k < beerBatterCodRaw.size(); ++k) {
      if (auto* r = beerBatterCodRaw[k] ? beerBatterCodRaw[k]->GetComponent<platform::SpriteRenderer>() : nullptr)
        r->sprite = looks.beerbatterSpriteWithCod[k];
    }
  }
  if (BeverageManager* taps = ciderTaps.Get()) {
    const int open = Capacity(ApplianceRow(Rows::kCiderTaps));
    for (int i = 0; i < taps->SpoutCount(); ++i) {
      platform::Node* stand = taps->colaDispencer[static_cast<std::size_t>(i)]->node().Parent();
      if (stand) stand->SetActive(i < open);
      if (i < open) taps->SetMainBeverageDispenser(i);
    }
  }
  ShowDessertStand(ItemUnlocked(Global::FishAndChipsCherryTratUnlock));
}

void FishAndChipsKitchenManager::StartPreparingMainBeverage() {
  BeverageManager* taps = ciderTaps.Get();
  if (!taps) return;
  for (int i = 0; i < taps->SpoutCount(); ++i) {
    platform::Node* stand = taps->colaDispencer[static_cast<std::size_t>(i)]->node().Parent();
    if (stand && stand->ActiveSelf()) taps->StartNow(i);
  }
}

void FishAndChipsKitchenManager::ResetStations() {
  ResetPlaces(fryingPan);
  for (auto& cod : beerBatterCodRaw)
    if (cod) cod->SetActive(false);
  if (HandCutChipsFryer* fryer = chipsFryer.Get()) {
    fryer->EmptyAll();
    for (auto& tissue : fryer->handCutChipsTissue)
      if (tissue) tissue->SetActive(false);
  }
  if (CrumpetPanmaker* pan = crumpetPanmaker.Get()) pan->EmptyAll();
  for (auto& ref : storage) {
    platform::Node* place = ref.Get();
    if (place && place->ChildCount() > 0) FreeWarmerSlot(*place->Child(0));
  }
  heldChips_ = -1;
  warmCod_ = {};
  if (platform::Node* pot = std::exchange(heldSide_, {}).Get()) SetPicture(*pot, true);
}

void FishAndChipsKitchenManager::Update() {
  TidyPlaces();
  // A chips portion that went home unused shows in its cone again.
  if (heldChips_ >= 0 && !Holding()) ChipsBack();
  if (!Holding()) {
    warmCod_ = {};
    if (platform::Node* pot = std::exchange(heldSide_, {}).Get()) SetPicture(*pot, true);
  }
  // A warmer place glows while it keeps a cod.
  for (auto& ref : storage) {
    platform::Node* place = ref.Get();
    if (!place || place->ChildCount() < 2) continue;
    const bool keeps = place->Child(0)->ActiveSelf();
    if (place->Child(1)->ActiveSelf() != keeps) place->Child(1)->SetActive(keeps);
  }
}

void FishAndChipsKitchenManager::PickUpScale(platform::Node& held) {
  if (held.name.find("Crumpet") != std::string::npos) {
    held.SetLocalScale(glm::vec3(0.5f));
  } else if (held.name.find("Main Beverage") != std::string::npos) {
    held.SetLocalScale(glm::vec3(1.f));
  }
}

// A plate taken back rattles; a crumpet goes back onto its pan, the cider glass and the tart have their own sounds.
std::optional<SoundState> FishAndChipsKitchenManager::PutDownSound(const platform::Node& held) const {
  if (held.GetComponent<ProductManager>()) return SoundState::SFX_PLATE_PUT_DOWN;
  if (const auto* product = held.GetComponent<ProductDetails>()) {
    switch (product->ID) {
      case kTart:
        return SoundState::SFX_SELECT_APPETIZER;
      case kCider:
        return SoundState::SFX_GLASS_RETURN;  // after the pour's sound: PutDownSounds
      case kCrumpet:
        return SoundState::SFX_PLATE_PUT_DOWN;
      default:
        return std::nullopt;
    }
  }
  // A sauce or the beans carried away go back with the light pick; only tapped, they go back quietly.
  if (const auto* side = held.GetComponent<IngredientDetails>(); side && shouldPlaySFX) {
    if (side->ID == kKetchup || side->ID == kMustard || side->ID == kMushyBeans) return SoundState::SFX_PICK1;
  }
  return std::nullopt;
}

// The cider glass is set down with the pour's sound before its clink.
std::vector<SoundState> FishAndChipsKitchenManager::PutDownSounds(const platform::Node& held) const {
  const auto* product = held.GetComponent<ProductDetails>();
  if (product && product->ID == kCider) return {SoundState::SFX_MAIN_BEVERAGE_DELIVERY, SoundState::SFX_GLASS_RETURN};
  // A tart slice goes back onto its stand with the light pick before its own sound.
  if (product && product->ID == kTart) return {SoundState::SFX_PICK1, SoundState::SFX_SELECT_APPETIZER};
  return Kitchen::PutDownSounds(held);
}

}  // namespace kalvette
