// The Alpine kitchen's set-up for a level: what is unlocked shows, the slabs,
// pans and oven plates in use open, the induction lights follow the pans, and
// a level left behind empties.

#include "kitchens/alpine/alpine_kitchen_manager.h"

#include "appliances/cheese_melt.h"
#include "appliances/dessert_stand.h"
#include "appliances/frying_pan_details.h"
#include "appliances/plate_batch_cooker.h"
#include "kitchen/node_lists.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/alpine/alpine_lessons.h"
#include "kitchens/alpine/alpine_plate_rules.h"
#include "kitchens/alpine/alpine_potato_oven.h"
#include "kitchens/alpine/alpine_rows.h"
#include "kitchens/alpine/alpine_sausage_maker.h"
#include "kitchens/alpine/alpine_stations.h"
#include "missions/mission_system_manager.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "shell/sound_state.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"

namespace kalvette {

using namespace alpine;

namespace {

void Light(const platform::Ref<platform::Node>& light, bool on) {
  if (platform::Node* n = light.Get()) n->SetActive(on);
}

}  // namespace

AlpineKitchenManager::AlpineKitchenManager(const Street& street) : PlateGroupKitchen(street, PlaceRules()) {}

AlpineKitchenManager* AlpineKitchenManager::instance() { return platform::Instance<AlpineKitchenManager>::Get(); }

void AlpineKitchenManager::Awake() {
  Kitchen::Awake();
  alpine_lessons::AddSteps();
  if (!platform::Instance<AlpineKitchenManager>::Get()) platform::Instance<AlpineKitchenManager>::Set(this);
  look.heldOrder = 20;
  look.refillButtonName = "RefillBlackForestButton";
  // Under a dish it would take, every customer grows alike and the ordered icon a little.
  look.customerGrowthNear = look.customerGrowthFar = 0.035f;
  scaleOnDrag = 1.07f;
  platesOrignalScale = 0.86f;
  // A plate that would take the held part grows only a little, and an item
  // sent back glides right home before it settles.
  look.plateGrowth = 0.05f;
  look.glideArrival = 0.05f;
}

const PanCooking* AlpineKitchenManager::SausageRules() {
  if (!sausageRules_) sausageRules_ = std::make_shared<AlpinePanCooking>(*this, "Sausage", kSausage, kBratwurstPans);
  return sausageRules_.get();
}

const PanCooking* AlpineKitchenManager::RostiRules() {
  if (!rostiRules_) rostiRules_ = std::make_shared<AlpinePanCooking>(*this, "Rosti", kRosti, kRostiPans);
  return rostiRules_.get();
}

std::string AlpineKitchenManager::Source(const char* prefix, int ingredient) const {
  return prefix + std::to_string(EffectiveLevel(IngredientRow(RowOf(ingredient))));
}

std::string AlpineKitchenManager::Counter(const char* prefix, int productRow) const {
  return prefix + std::to_string(EffectiveLevel(ProductRow(productRow)));
}

bool AlpineKitchenManager::IsOwnItem(const platform::Node& held) const {
  for (const char* name : {"Sausage_Cooked", "Sausage_Burnt", "Rosti_Ready", "Rosti_Burnt"}) {
    if (held.name == name) return true;
  }
  return false;
}

void AlpineKitchenManager::ShowUnlocked(int levelNo) {
  (void)levelNo;
  struct Source {
    NodeList* list;
    int ingredient;
    bool unlocked;
  };
  const Source sources[] = {
      {&pretzelBun, kPretzelBun, true},
      {&ketchup, kKetchup, true},
      {&mustard, kMustard, ItemUnlocked(Global::AlpineMustardSauceUnlock)},
      {&sauerkraut, kSauerkraut, ItemUnlocked(Global::AlpineSauerkrautUnlock)},
      {&rosti, kRosti, ItemUnlocked(Global::AlpineRostiUnlock)},
      {&cheese, kCheese, ItemUnlocked(Global::AlpineCheeseUnlock)},
      {&curry, kCurry, ItemUnlocked(Global::AlpineCurrySauceUnlock)},
  };
  for (const Source& s : sources) ShowOnly(*s.list, EffectiveLevel(IngredientRow(RowOf(s.ingredient))), s.unlocked);
  ShowOnly(schorle, EffectiveLevel(ProductRow(kSchorleRow)), ItemUnlocked(Global::AlpineShorleUnlock));
  ShowOnly(fondue, EffectiveLevel(ProductRow(kFondueRow)), ItemUnlocked(Global::AlpineFondueUnlock));
  // The automatic cooker stands where the sausage maker was once it is switched on.
  const bool automatic = Global::isAutoCookerEnabledForAlpine.Get();
  if (platform::Node* maker = sausageMaker.Get()) maker->SetActive(!automatic);
  if (platform::Node* cooker = autoCooker.Get()) cooker->SetActive(automatic);
}

void AlpineKitchenManager::PrepareStations() {
  ApplyLevelLooks();
  OpenPlaces(plates, slabLock, ApplianceRow(kSlabs));
  OpenPlaces(fryingPan, fryingPanLock, ApplianceRow(kBratwurstPans));
  const bool rostiOpen = ItemUnlocked(Global::AlpineRostiUnlock);
  OpenPlaces(rostiPan, rostiPanLock, ApplianceRow(kRostiPans));
  for (auto& ref : rostiPan) {
    if (ref && !rostiOpen) ref->SetActive(false);
  }
  ArmPans(fryingPan, SausageRules());
  ArmPans(rostiPan, RostiRules(), rostiOpen);
  for (auto& ref : rostiPan) {
    if (auto* pan = ref ? ref->GetComponent<FryingPanDetails>() : nullptr) {
      if (auto* melt = ref->GetComponent<CheeseMelt>()) melt->melted = [this, pan] { CheeseMeltedInto(*pan); };
    }
  }
  if (SausageMaker* maker = sausageMakerUnits.Get()) maker->ChangeSpriteAccordingToUpgrade();
  ShowDessertStand(ItemUnlocked(Global::AlpineBlackForestCakeUnlocked));
  if (PlateBatchCooker* oven = potatoOvenManager.Get()) {
    for (int i = 0; i < static_cast<int>(oven->plates.size()); ++i) {
      platform::Node* dish = At(oven->plates, i);
      if (dish && dish->Parent()) dish->Parent()->SetActive(i < oven->InUse());
    }
  }
  SwitchInductionLights();
}

// The oven bakes by the player's tap; nothing of this kitchen starts by itself.
void AlpineKitchenManager::StartPreparingMainBeverage() {}

// The melted cheese makes the rosti ready to be plated.
void AlpineKitchenManager::CheeseMeltedInto(FryingPanDetails& pan) {
  platform::Node& rosti = pan.Item();
  rosti.name = "Rosti_Ready";
  const int level = EffectiveLevel(IngredientRow(RowOf(kRosti)));
  if (auto* r = rosti.GetComponent<platform::SpriteRenderer>(); r && !rostiSpritesReady.empty())
    r->sprite = rostiSpritesReady[static_cast<std::size_t>(
        std::clamp(level, 0, static_cast<int>(rostiSpritesReady.size()) - 1))];
  alpine_lessons::CheeseMelted();
}

void AlpineKitchenManager::LessonReturnSwap() {
  if (shouldMove) alpine_lessons::ReturnedUnused();
}

void AlpineKitchenManager::AfterDrop(bool fromGlide) {
  if (fromGlide) alpine_lessons::ReturnedUnused();
}

void AlpineKitchenManager::OnLanded(int ingredient, bool) { alpine_lessons::Landed(ingredient); }

void AlpineKitchenManager::ResetStations() {
  BottleBack();
  // A rosti left in its pan would greet the next level half burnt: both groups start empty.
  ResetPlaces(fryingPan);
  if (SausageMaker* maker = sausageMakerUnits.Get()) maker->ResetUnits();
  if (platform::Node* oven = potatoOven.Get())
    if (auto* look = oven->GetComponent<PotatoOven>()) look->Dark();
  for (auto& ref : rostiPan) {
    platform::Node* pan = ref.Get();
    if (!pan) continue;
    if (auto* details = pan->GetComponent<FryingPanDetails>()) details->ResetAfterPuttingInRightPlace();
    if (pan->ChildCount() > 0) pan->Child(0)->SetActive(false);
  }
}

std::vector<PlateBatchCooker*> AlpineKitchenManager::Cookers() { return {potatoOvenManager.Get()}; }

namespace {
constexpr double kPotatoRushSeconds = 5;
constexpr int kPotatoRushCount = 3;
constexpr double kDepartureRushSeconds = 7;
}  // namespace

// Each level's rush counters start from nothing, so that a rush left open by
// a level left early never counts into the next one.
void AlpineKitchenManager::OnLevelStart() {
  potatoSkinsInWindow_ = 0;
  ++potatoWindow_;
  ++departureWindow_;
  departurePending_ = false;
  Global::NoOfCustomersServedIn7SecondsAlpine.Set(0);
}

void AlpineKitchenManager::CountPotatoSkins() {
  if (potatoSkinsInWindow_ == 0) StartRoutine(PotatoSkinsWindow(++potatoWindow_));
  if (++potatoSkinsInWindow_ < kPotatoRushCount) return;
  ++potatoWindow_;  // the open window's own check no longer acts
  potatoSkinsInWindow_ = 0;
  MissionSystemManager::CheckTimedServe("Serve3PotSIn5Seconds");
}

platform::Routine AlpineKitchenManager::PotatoSkinsWindow(int window) {
  co_await platform::Seconds(kPotatoRushSeconds);
  if (window == potatoWindow_) potatoSkinsInWindow_ = 0;
}

void AlpineKitchenManager::CountDeparture() {
  const int served = Global::NoOfCustomersServedIn7SecondsAlpine.Get();
  if (served == 0 && !departurePending_) {
    departurePending_ = true;
    StartRoutine(DepartureWindow(++departureWindow_));
  }
  Global::NoOfCustomersServedIn7SecondsAlpine.Set(served + 1);
}

platform::Routine AlpineKitchenManager::DepartureWindow(int window) {
  co_await platform::Seconds(kDepartureRushSeconds);
  if (window != departureWindow_) co_return;
  departurePending_ = false;
  MissionSystemManager::CheckTimedServe("Serve4ClientsIn7SecondsInAlpine");
}

bool AlpineKitchenManager::AllEmpty(const NodeList& pans) {
  for (const auto& ref : pans) {
    const auto* pan = ref ? ref->GetComponent<FryingPanDetails>() : nullptr;
    if (pan && !pan->isEmpty) return false;
  }
  return true;
}

// Green means that no pan of the group holds anything.
void AlpineKitchenManager::SwitchInductionLights() {
  const bool sausagesIdle = AllEmpty(fryingPan);
  Light(redLightForBratwurstPan, !sausagesIdle);
  Light(greenLightForBratwurstPan, sausagesIdle);
  const bool rostiIdle = AllEmpty(rostiPan);
  Light(redLightForRostiPan, !rostiIdle);
  Light(greenLightForRostiPan, rostiIdle);
}

void AlpineKitchenManager::Update() {
  TidyPlaces();
  SwitchInductionLights();
  if (!Holding()) BottleBack();
}

// A dish lifted off its plate is set down on it again; a bratwurst or a
// rosti goes back into its pan with the pan's sizzle; a cake slice goes back
// onto its stand with the light pick. A schorle, a fondue pot and a
// potato-skins plate go back quietly.
std::optional<SoundState> AlpineKitchenManager::PutDownSound(const platform::Node& held) const {
  if (held.GetComponent<ProductManager>()) {
    const auto* renderer = held.GetComponent<platform::SpriteRenderer>();
    const bool plated = held.name.find("PotatoPlate") == std::string::npos && renderer && renderer->sprite;
    return plated ? std::optional(SoundState::SFX_PLATE_PUT_DOWN) : std::nullopt;
  }
  for (const char* panItem : {"Sausage_Cooked", "Rosti_Ready", "_Burnt"})
    if (held.name.find(panItem) != std::string::npos) return SoundState::SFX_MEX_COSTER;
  const auto* product = held.GetComponent<ProductDetails>();
  if (product && product->ID == kBlackForest) return SoundState::SFX_PICK1;
  return std::nullopt;
}

}  // namespace kalvette
