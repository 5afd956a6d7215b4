// The taco kitchen's set-up for a level: what is unlocked shows, the plates,
// makers and appliances in use open, and a level left behind empties and
// stops its cookers.

#include "kitchens/taco/taco_kitchen_manager.h"

#include <algorithm>

#include "appliances/dessert_stand.h"
#include "appliances/pan_cooking_rows.h"
#include "appliances/plate_batch_cooker.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchens/taco/taco_cooking.h"
#include "kitchens/taco/taco_lessons.h"
#include "kitchens/taco/taco_plate_rules.h"
#include "kitchens/taco/taco_product_ids.h"
#include "kitchens/taco/taco_rice_cooker.h"
#include "kitchens/taco/taco_rows.h"
#include "kitchens/taco/taco_sounds.h"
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
#include "state/stored_guides.h"
#include "state/stored_progress.h"
#include "state/stored_street_counters.h"
#include "state/stored_unlocks.h"

namespace kalvette {

using namespace taco;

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
// seven seconds of the first.
constexpr double kCustomerRushSeconds = 7;

// What each level's play unlocks, in the order the street lists them: the
// flag is stored once the level reaches the row's unlock level.
struct UnlockRow {
  const Stored<ScrambledA>* flag;
  Row row;
};
const UnlockRow kUnlocks[] = {
    {&Global::TacoFlanUnlocked, ProductRow(kFlanRow)},
    {&Global::TacoPlainTortillaUnlocked, IngredientRow(RowOf(kPlainTortilla))},
    {&Global::TacoGuacamoleUnlocked, IngredientRow(RowOf(kGuacamole))},
    {&Global::TacoCheeseUnlocked, IngredientRow(RowOf(kCheese))},
    {&Global::TacoSalsaUnlocked, IngredientRow(RowOf(kSalsa))},
    {&Global::TacoMexicanRiceUnlocked, IngredientRow(RowOf(kMexicanRice))},
    {&Global::TacoEmpanadaUnlocked, IngredientRow(RowOf(kEmpanada))},
    {&Global::TacoRefriedBeansUnlocked, IngredientRow(RowOf(kRefriedBeans))},
    {&Global::TacoHardShellTacoMakerUnlocked, ApplianceRow(kHardShellMakers)},
    {&Global::TacoChipsMakerUnlocked, ApplianceRow(kChipsMaker)},
    {&Global::TacoBowlMakerUnlocked, ApplianceRow(kBowlMakers)},
    {&Global::TacoMexicanaRiceMakerUnlocked, ApplianceRow(kRiceMaker)},
    {&Global::TacoEmpanadaOvenUnlocked, ApplianceRow(kEmpanadaOven)},
    {&Global::TacoTableTopPlatesUnlocked, ApplianceRow(kTableTopPlates)},
};

int UnlockLevelOf(Row row) {
  switch (row.kind) {
    case RowKind::ingredient:
      if (const auto* r = rows::Ingredient(row.index, kCity)) return r->unlockLevel;
      break;
    case RowKind::appliance:
      if (const auto* r = rows::Appliance(row.index, kCity)) return r->unlockLevel;
      break;
    case RowKind::product:
      if (const auto* r = rows::Product(row.index, kCity)) return r->unlockLevel;
      break;
  }
  return 1;
}

TacoCooking* CookerOf(const platform::Ref<platform::Node>& ref) {
  return ref ? ref->GetComponent<TacoCooking>() : nullptr;
}

}  // namespace

TacoKitchenManager::TacoKitchenManager(const Street& street) : PlateGroupKitchen(street, PlaceRules()) {}

TacoKitchenManager* TacoKitchenManager::instance() { return platform::Instance<TacoKitchenManager>::Get(); }

void TacoKitchenManager::Awake() {
  Kitchen::Awake();
  taco_lessons::AddSteps();
  if (!platform::Instance<TacoKitchenManager>::Get()) platform::Instance<TacoKitchenManager>::Set(this);
  look.heldOrder = 22;
  look.refillButtonName = "RefillFlanButton";
  look.coinLessonPiles = 3;
  look.customerGrowthNear = look.customerGrowthFar = 0.035f;  // every customer grows alike under a match
  platesOrignalScale = 1;
  maxScaledSizeOfDeliveryItem = 0.15f;
  scaleOnDrag = 1.15f;
  Global::isTapped = false;
}

void TacoKitchenManager::OnDestroy() {
  // The cookers count on the level timer's beat; none may count on after the kitchen.
  for (TacoCooking* c : Makers()) c->StopTimers();
  if (platform::Instance<TacoKitchenManager>::Get() == this) platform::Instance<TacoKitchenManager>::Set(nullptr);
}

bool TacoKitchenManager::UsesAutoCooker() { return TacoCooking::AutoCookerInUse(); }

std::vector<TacoCooking*> TacoKitchenManager::Makers() const {
  std::vector<TacoCooking*> all;
  for (const NodeList* list : {&appliance_HardShellTacoMaker, &appliance_BowlTacoMaker})
    for (const auto& ref : *list)
      if (TacoCooking* c = CookerOf(ref)) all.push_back(c);
  if (platform::Node* cooker = autoCooker.Get())
    for (const auto& child : cooker->Children())
      if (auto* c = child->GetComponent<TacoCooking>()) all.push_back(c);
  return all;
}

std::vector<TacoCooking*> TacoKitchenManager::CookersInUse() const {
  std::vector<TacoCooking*> used;
  for (TacoCooking* c : Makers())
    if (c->automaticInScene == UsesAutoCooker()) used.push_back(c);
  return used;
}

std::string TacoKitchenManager::Source(const char* prefix, int ingredient) const {
  return prefix + std::to_string(EffectiveLevel(IngredientRow(RowOf(ingredient))));
}

bool TacoKitchenManager::IsOwnItem(const platform::Node& held) const {
  return held.name == "HardTacoCooked" || held.name == "BowlTacoCooked" || held.name == "Taco_Burned" ||
         held.name == "BowlTaco_Burned";
}

// Each level's window counters start from nothing, so that a count left
// open by a level or a game ended early never runs into the next one.
void TacoKitchenManager::OnLevelStart() {
  Global::NoOfCustomersServedIn7SecondsTaco.Set(0);
  Global::TotalNoOfGlucamoleServedin5Second = 0;
  Global::noOfCustomersGaveTipInALevel = 0;
  rushPending_ = false;
  // The lessons of the tortilla tray and the makers cannot be played while
  // the automatic cooker stands in for them: they count as done.
  if (UsesAutoCooker()) {
    Global::isTacoStreetLevel1TacoOnBoardingDone.Set(true);
    Global::tacoLevel7OnBoardingDone.Set(true);
  }
}

void TacoKitchenManager::CountCustomer() {
  const int served = Global::NoOfCustomersServedIn7SecondsTaco.Get();
  if (served == 0 && !rushPending_) {
    rushPending_ = true;
    StartRoutine(CustomerRushAfter());
  }
  Global::NoOfCustomersServedIn7SecondsTaco.Set(served + 1);
}

platform::Routine TacoKitchenManager::CustomerRushAfter() {
  co_await platform::Seconds(kCustomerRushSeconds);
  rushPending_ = false;
  MissionSystemManager::CheckTimedServe("Serve4CustomerIn7SecondsTaco");
}

void TacoKitchenManager::ShowUnlocked(int levelNo) {
  // The stored flags are set by the street's unlock table; in the chef
  // challenge everything up to the reference level is lent for the level.
  if (PlayMode::Current().ChefKitchen()) levelNo = Global::referenceLevelForSuperChef;
  auto open = [levelNo](const UnlockRow& u) {
    return PlayMode::Current().ChefKitchen() ? levelNo >= UnlockLevelOf(u.row) : u.flag->Get() != 0;
  };
  auto unlocked = [&](const Stored<ScrambledA>& flag) {
    for (const UnlockRow& u : kUnlocks)
      if (u.flag == &flag) return open(u);
    return false;
  };
  const bool makers = !UsesAutoCooker();
  if (platform::Node* p = tacoMaker_FryingPanParentObj.Get()) p->SetActive(makers);
  if (platform::Node* a = autoCooker.Get()) a->SetActive(!makers);
  ShowOnly(plainTortilla, EffectiveLevel(IngredientRow(RowOf(kPlainTortilla))),
           makers && unlocked(Global::TacoPlainTortillaUnlocked));
  struct Tub {
    NodeList* list;
    int ingredient;
    bool on;
  };
  const bool rice = unlocked(Global::TacoMexicanRiceUnlocked) && unlocked(Global::TacoMexicanaRiceMakerUnlocked);
  const Tub tubs[] = {
      {&guacamole, kGuacamole, unlocked(Global::TacoGuacamoleUnlocked)},
      {&cheese, kCheese, unlocked(Global::TacoCheeseUnlocked)},
      {&salsa, kSalsa, unlocked(Global::TacoSalsaUnlocked)},
      {&refriedBeans, kRefriedBeans, unlocked(Global::TacoRefriedBeansUnlocked)},
  };
  for (const Tub& t : tubs) ShowOnly(*t.list, EffectiveLevel(IngredientRow(RowOf(t.ingredient))), t.on);
  if (platform::Node* corner = riceCorner.Get()) corner->SetActive(rice);
  if (MexicanRiceCooker* cooker = mexicanRiceManager.Get()) {
    ShowOnly(cooker->appliance_MexicanaRiceMaker, EffectiveLevel(ApplianceRow(kRiceMaker)), rice);
    for (int i = 0; i < static_cast<int>(cooker->potatoWedges.size()); ++i)
      Show(cooker->potatoWedges, i, rice && i < Capacity(ApplianceRow(kRiceMaker)));
    if (!cooker->Busy()) cooker->ShowIdle();
  }
  if (platform::Node* stack = plateStack.Get()) stack->SetActive(unlocked(Global::TacoTableTopPlatesUnlocked));
  if (platform::Node* chips = chipsMaker.Get()) chips->SetActive(unlocked(Global::TacoChipsMakerUnlocked));
  if (platform::Node* oven = empanadaOven.Get())
    oven->SetActive(unlocked(Global::TacoEmpanadaOvenUnlocked) && unlocked(Global::TacoEmpanadaUnlocked));
  const bool hard = unlocked(Global::TacoHardShellTacoMakerUnlocked);
  const bool bowl = unlocked(Global::TacoBowlMakerUnlocked);
  const int hardCount = Capacity(ApplianceRow(kHardShellMakers));
  const int bowlCount = Capacity(ApplianceRow(kBowlMakers));
  for (int i = 0; i < static_cast<int>(appliance_HardShellTacoMaker.size()); ++i)
    Show(appliance_HardShellTacoMaker, i, hard && i < hardCount);
  for (int i = 0; i < static_cast<int>(appliance_BowlTacoMaker.size()); ++i)
    Show(appliance_BowlTacoMaker, i, bowl && i < bowlCount);
  if (platform::Node* a = autoCooker.Get()) {
    // The automatic cooker's bowl side waits for the bowls like the makers do.
    for (const auto& child : a->Children())
      if (auto* c = child->GetComponent<TacoCooking>(); c && !c->IsHardShell()) child->SetActive(bowl);
  }
}

void TacoKitchenManager::PrepareStations() {
  ApplyLevelLooks();
  OpenPlaces(tacoPlates, slabLock, ApplianceRow(kServingSpots));
  ShowDessertStand(Global::TacoFlanUnlocked.Get() != 0);
  for (PlateBatchCooker* cooker : Cookers()) {
    if (!cooker) continue;
    const bool unlocked = cooker->node().ActiveSelf();
    for (int i = 0; i < static_cast<int>(cooker->plates.size()); ++i) {
      platform::Node* dish = cooker->plates[static_cast<std::size_t>(i)].Get();
      if (dish && dish->Parent()) dish->Parent()->SetActive(unlocked && i < cooker->InUse());
    }
  }
}

// The level has begun: the automatic cooker starts its first shells.
void TacoKitchenManager::StartPreparingMainBeverage() {
  if (!UsesAutoCooker()) return;
  for (TacoCooking* c : CookersInUse())
    if (c->node().ActiveInHierarchy()) c->StartCooking();
}

// The result screen is up: no cooker counts on, whichever set is in use.
void TacoKitchenManager::OnLevelOver() {
  for (TacoCooking* c : Makers()) c->StopTimers();
}

void TacoKitchenManager::ResetStations() {
  ResetProgress();
  if (MexicanRiceCooker* cooker = mexicanRiceManager.Get()) cooker->EmptyAll();
}

void TacoKitchenManager::ResetProgress() {
  Global::noOfCustomersGaveTipInALevel = 0;
  Global::NoOfCustomersServedIn7SecondsTaco.Set(0);
  Global::TotalNoOfGlucamoleServedin5Second = 0;
  rushPending_ = false;
  for (auto& ref : slab) {
    platform::Node* place = ref.Get();
    ProductManager* dish = place && place->ChildCount() > 0 ? place->Child(0)->GetComponent<ProductManager>() : nullptr;
    if (dish) {
      dish->Reset();
      dish->productID = -1;
    }
    if (auto* r = place ? place->GetComponent<platform::SpriteRenderer>() : nullptr) r->color = {1, 1, 1, 1};
  }
  for (TacoCooking* c : Makers()) c->StopTimers();
  for (PlateBatchCooker* cooker : Cookers())
    if (cooker) cooker->Clear();
  lentShell_ = {};
}

std::vector<PlateBatchCooker*> TacoKitchenManager::Cookers() { return {chipsManager.Get(), empanadaManager.Get()}; }

void TacoKitchenManager::Update() { TidyPlaces(); }

// A plated dish taken back lands with the soup bowl's sound; a chips plate
// and the empanada plate go back with the pour's sound. Every taco, every
// taco part carried away (the shells and the tortilla too, all but the
// empanada; only tapped, a part goes back quietly) and the flan settle with
// the appetizer's sound; a flan slice first pours back onto its stand. A
// burnt shell goes back to its cooker without a sound.
std::vector<SoundState> TacoKitchenManager::PutDownSounds(const platform::Node& held) const {
  if (held.GetComponent<ProductManager>()) {
    if (held.name.find("NachoItem") != std::string::npos) return {SoundState::SFX_MAIN_BEVERAGE_DELIVERY};
    if (held.name.find("Empanada_Plate") != std::string::npos) return {SoundState::SFX_MAIN_BEVERAGE_DELIVERY};
    return {SoundState::SFX_SOUP_RETURN};
  }
  if (const auto* part = held.GetComponent<IngredientDetails>()) {
    if (shouldPlaySFX && part->ID >= kPlainTortilla && part->ID <= kBowlShell && part->ID != kEmpanada)
      return {SoundState::SFX_SELECT_APPETIZER};
    return {};
  }
  if (const auto* product = held.GetComponent<ProductDetails>()) {
    if (product->ID == TacoProductIds::Taco_Flan)
      return {SoundState::SFX_MAIN_BEVERAGE_DELIVERY, SoundState::SFX_SELECT_APPETIZER};
    if (product->ID >= TacoProductIds::City_17_First_Product && product->ID < TacoProductIds::Taco_Flan)
      return {SoundState::SFX_SELECT_APPETIZER};
  }
  return {};
}

// A shell laid on a plate leaves its cooker empty for the next tortilla.
void TacoKitchenManager::OnLanded(int ingredient, bool ownItem) {
  taco_lessons::Landed(ingredient);
  if (ingredient == kMexicanRice)
    if (MexicanRiceCooker* cooker = mexicanRiceManager.Get()) cooker->UseUp();
  if (!ownItem) return;
  if (platform::Node* shell = lentShell_.Get())
    if (auto* cooker = shell->Parent() ? shell->Parent()->GetComponent<TacoCooking>() : nullptr)
      cooker->ResetAppliance();
  lentShell_ = {};
}

// A release is over: a lesson's drop step still showing asks for its item again.
// A portion of rice that found no plate goes back to its place.
void TacoKitchenManager::AfterDrop(bool fromGlide) {
  if (!fromGlide) taco_lessons::ReleaseEnded();
  if (MexicanRiceCooker* cooker = mexicanRiceManager.Get(); cooker && (fromGlide || !selectedObject)) cooker->PutBack();
}

}  // namespace kalvette
