// The barbecue kitchen's set-up for a level: what is unlocked shows, the
// plates, trays, pans and taps in use open, and a level left behind empties.

#include "kitchens/barbecue/bbq_kitchen_manager.h"

#include "appliances/dessert_stand.h"
#include "appliances/drink_dispenser.h"
#include "appliances/frying_pan_details.h"
#include "appliances/plate_batch_cooker.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/node_lists.h"
#include "kitchen/plate_details.h"
#include "kitchen/product_details.h"
#include "kitchen/product_manager.h"
#include "kitchen/products.h"
#include "kitchens/barbecue/bbq_lessons.h"
#include "kitchens/barbecue/bbq_plate_rules.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "kitchens/barbecue/bbq_sounds.h"
#include "kitchens/barbecue/bbq_stations.h"
#include "level/play_mode.h"
#include "missions/mission_system_manager.h"
#include "platform/scene.h"
#include "shell/sound_state.h"
#include "state/level_counters.h"
#include "state/run_context.h"
#include "state/stored_cookers.h"
#include "state/stored_desserts.h"
#include "state/stored_progress.h"
#include "state/stored_unlocks.h"

namespace kalvette {

using namespace bbq;

namespace {

// Grill pans busy at once that meet the street's pans mission.
constexpr int kPansForMission = 9;

}  // namespace

BBQKitchenManager::BBQKitchenManager(const Street& street) : PlateGroupKitchen(street, PlaceRules()) {}

BBQKitchenManager* BBQKitchenManager::instance() { return platform::Instance<BBQKitchenManager>::Get(); }

void BBQKitchenManager::Awake() {
  Kitchen::Awake();
  bbq_lessons::AddSteps();
  if (!platform::Instance<BBQKitchenManager>::Get()) platform::Instance<BBQKitchenManager>::Set(this);
  look.heldOrder = 20;
  look.refillButtonName = "RefillKeyLimePieButton";
  platesOrignalScale = 1;
  // Two coin piles left on the counters are enough for the collect-them-all lesson here.
  look.coinLessonPiles = 2;
  // A customer who would take the held item stands out the same at every place.
  look.customerGrowthNear = look.customerGrowthFar = 0.035f;
  // The street's timed challenges: serves inside a window opened by the first
  // one; when it closes its mission check looks at the count and either
  // completes the mission or starts the count over.
  struct Rule {
    std::vector<int> products;
    int* counter;
    double seconds;
    const char* check;
  };
  const Rule rules[] = {
      {{223, 233},
       &Global::noOfBBQPork_N_ZucchiniServedIn10Seconds,
       10,
       "CheckNoOfBBQPork_N_ZucchiniServedIn10Seconds"},
      {{kRb, kRbMc}, &Global::noOfBBQRootBeersServe3In6Seconds, 6, "CheckNoOfBBQRootBeersServe3In6Seconds"},
      {{kCd, kCdGz}, &Global::noOfBBQCornDogsServe3In6Seconds, 6, "CheckNoOfBBQCornDogsServe3In6Seconds"},
      {{kMc, kRbMc}, &Global::noOfBBQMac_N_CheeseServe3In6Seconds, 6, "CheckNoOfBBQMac_N_CheeseServe3In6Seconds"},
  };
  for (const Rule& c : rules) AddChallenge(c.products, *c.counter, c.seconds, c.check);
}

bool BBQKitchenManager::UsesAutoOven() {
  return Global::isAutoOvenEnabledForBBQ.Get() && !PlayMode::Current().ChefKitchen();
}

std::string BBQKitchenManager::RawChops() const {
  return "PorkChopsRaw_" + std::to_string(StoredLevel(IngredientRow(RowOf(kPorkChop))));
}

std::string BBQKitchenManager::Side(const char* prefix, int ingredient) const {
  return prefix + std::to_string(EffectiveLevel(IngredientRow(RowOf(ingredient))));
}

std::string BBQKitchenManager::Merch(const char* prefix, int productRow) const {
  return prefix + std::to_string(EffectiveLevel(ProductRow(productRow)));
}

bool BBQKitchenManager::IsOwnItem(const platform::Node& held) const {
  return held.name == "PorkChops_Cooked" || held.name.find("PorkChops_Burnt") != std::string::npos;
}

void BBQKitchenManager::ShowUnlocked(int levelNo) {
  (void)levelNo;
  ShowOnly(rawChops, StoredLevel(IngredientRow(RowOf(kPorkChop))));
  struct Source {
    NodeList* list;
    int ingredient;
    bool unlocked;
  };
  const Source sides[] = {
      {&mashedPotato, kMashedPotato, true},
      {&hushPuppies, kHushPuppies, true},
      {&grilledCorn, kGrilledCorn, ItemUnlocked(Global::BBQGrilledCornUnlock)},
      {&grilledZuchhini, kZucchini, ItemUnlocked(Global::BBQGrilledZucchiniUnlock)},
      {&bread, kBread, ItemUnlocked(Global::BBQBreadUnlock)},
      {&bakedBeans, kBakedBeans, ItemUnlocked(Global::BBQBakedBeansUnlock)},
  };
  for (const Source& s : sides) ShowOnly(*s.list, EffectiveLevel(IngredientRow(RowOf(s.ingredient))), s.unlocked);
  struct Merchandise {
    NodeList* list;
    int row;
    bool unlocked;
  };
  const Merchandise merch[] = {
      {&cottonCandy, kCottonCandy, true},
      {&lollipop, kLollipop, ItemUnlocked(Global::BBQLollipopUnlock)},
      {&mugs, kMug, ItemUnlocked(Global::BBQMugsUnlock)},
      {&caps, kCap, ItemUnlocked(Global::BBQCapsUnlock)},
  };
  for (const Merchandise& m : merch) ShowOnly(*m.list, EffectiveLevel(ProductRow(m.row)), m.unlocked);

  // The oven: the automatic one when it is owned and switched on, else the manual one.
  const bool mac = ItemUnlocked(Global::BBQMacCheeseUnlock);
  const bool autoOven = mac && UsesAutoOven();
  if (platform::Node* oven = macNCheeseOven.Get()) oven->SetActive(mac);
  if (platform::Node* oven = macNCheeseAutoOven.Get()) oven->SetActive(autoOven);
  if (PlateBatchCooker* cooker = MacNCheeseManager.Get()) cooker->automatic = autoOven;
  if (platform::Node* fryer = cornDogFryer.Get()) fryer->SetActive(ItemUnlocked(Global::BBQCornDogUnlock));
}

void BBQKitchenManager::PrepareStations() {
  ApplyLevelLooks();
  OpenPlaces(mainPlates, slabLock, ApplianceRow(kPlates));
  OpenPlaces(tray, trayLock, ApplianceRow(kSideTrays));
  OpenPlaces(fryingPan, fryingPanLock, ApplianceRow(kGrillPans));
  ArmPans(fryingPan, PanRules());
  // The trays stand ready with their base price; a main plate waits to be set out.
  StandReady(tray);
  BeverageManager* taps = BeverageManager::instance();
  if (taps) taps->node().SetActive(ItemUnlocked(Global::BBQRootBeerUnlock));
  if (taps && ItemUnlocked(Global::BBQRootBeerUnlock)) {
    const int spouts = std::min(Capacity(ApplianceRow(kRootBeerTaps)), taps->SpoutCount());
    for (int i = 0; i < spouts; ++i) {
      if (platform::Node* stand = taps->colaDispencer[static_cast<std::size_t>(i)]->node().Parent())
        stand->SetActive(true);
      taps->SetMainBeverageDispenser(i);
    }
  }
  ShowDessertStand(ItemUnlocked(Global::BBQKeyLimePieUnlock));
  for (PlateBatchCooker* cooker : {MacNCheeseManager.Get(), cornDogManager.Get()}) {
    if (!cooker) continue;
    const bool unlocked = cooker->node().ActiveSelf();
    for (int i = 0; i < static_cast<int>(cooker->plates.size()); ++i) {
      platform::Node* dish = At(cooker->plates, i);
      if (dish && dish->Parent()) dish->Parent()->SetActive(unlocked && i < cooker->InUse());
    }
  }
}

void BBQKitchenManager::StartPreparingMainBeverage() {
  if (BeverageManager* taps = BeverageManager::instance()) {
    for (int i = 0; i < taps->SpoutCount(); ++i) {
      platform::Node* stand = taps->colaDispencer[static_cast<std::size_t>(i)]->node().Parent();
      if (stand && stand->ActiveSelf()) taps->StartNow(i);
    }
  }
  // The automatic oven bakes from the start; the chef challenge keeps to the manual one.
  if (PlateBatchCooker* oven = MacNCheeseManager.Get(); oven && oven->automatic) oven->StartNow();
}

void BBQKitchenManager::ResetStations() { ResetPlaces(fryingPan); }

std::vector<PlateBatchCooker*> BBQKitchenManager::Cookers() { return {MacNCheeseManager.Get(), cornDogManager.Get()}; }

void BBQKitchenManager::Update() { TidyPlaces(); }

// Each time the finger lifts: enough grill pans busy at once meet the pans mission.
void BBQKitchenManager::AfterRelease() {
  if (HowManyPansAreFilled() < kPansForMission) return;
  Global::IsAsianNinePanAreUsedOnce.Set(true);
  MissionSystemManager::CheckMissions();
}

// A pie slice carried back settles onto its shelf with the light pick before
// its own sound; one only tapped was put back at the release.
std::vector<SoundState> BBQKitchenManager::PutDownSounds(const platform::Node& held) const {
  const auto* product = held.GetComponent<ProductDetails>();
  if (product && product->ID == kPie && itemSelected) return {SoundState::SFX_PICK1, SoundState::SFX_SELECT_APPETIZER};
  return Kitchen::PutDownSounds(held);
}

// A plate or tray dish taken back rattles; merchandise and the pie each have their own sound.
std::optional<SoundState> BBQKitchenManager::PutDownSound(const platform::Node& held) const {
  if (held.GetComponent<ProductManager>()) {
    const bool appliancePlate =
        held.name.find("MacNCheesePlate") != std::string::npos || held.name.find("CornDogPlate") != std::string::npos;
    return appliancePlate ? std::nullopt : std::optional(SoundState::SFX_SOUP_RETURN);
  }
  // The root beer cup clinks back by its shadow, so only while the cup still
  // stands behind the copy (a tap has already put it back); bread and hush
  // puppies that were carried go back onto their trays with the light pick.
  if (const auto* part = held.GetComponent<IngredientDetails>()) {
    if (part->ID == kRootBeer && itemSelected) return SoundState::SFX_GLASS_RETURN;
    if ((part->ID == kBread || part->ID == kHushPuppies) && shouldPlaySFX) return SoundState::SFX_PICK1;
    return std::nullopt;
  }
  const auto* product = held.GetComponent<ProductDetails>();
  if (!product) return std::nullopt;
  switch (product->ID) {
    case kPie:
      return SoundState::SFX_SELECT_APPETIZER;
    case kLollipopItem:
    case kCottonCandyItem:
      return BbqSound::SFX_BBQ_LOLLIPOP_RETURN;
    case kMugItem:
      return BbqSound::SFX_MUG_RETURN;
    default:
      return std::nullopt;
  }
}

}  // namespace kalvette
