// The taco street's kitchen, products, levels and result, as shared code asks.

#include "kitchens/taco/taco_street.h"

#include "analytics/swrve_manager.h"
#include "kitchen/street_levels.h"
#include "kitchens/taco/taco_art_names.h"
#include "kitchens/taco/taco_kitchen_manager.h"
#include "kitchens/taco/taco_lessons.h"
#include "kitchens/taco/taco_plate_rules.h"
#include "kitchens/taco/taco_rows.h"
#include "kitchens/taco/taco_scene.h"
#include "kitchens/taco/taco_serve_profile.h"
#include "platform/node.h"
#include "state/stored_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_progress.h"
#include "state/stored_unlocks.h"

namespace kalvette {

using namespace taco;

namespace {

// The screen ratios where this kitchen is framed unlike most.
constexpr FramingRow kFramingRows[] = {{"1.6", 6.0f}};
// Levels() stores this object's address in a table that lasts as long as the program, so it has to
// stay at namespace scope or be static. A local one would leave that pointer dangling.
const KitchenFraming kFraming{.rows = kFramingRows};

}  // namespace

// The table is built on the first call and the same object is returned from then on, so callers
// may keep the reference. It holds the address of the no-loss counter, not a copy of its value.
const StreetLevels& TacoStreet::Levels() const {
  // The flan stand offers its refill as soon as it is empty.
  static const StreetLevels kLevels{
      .dessertRefill = DessertRefillGate::kStocked,
      .framing = &kFraming,
      .noLossEnds = &Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyTacoStreet};
  return kLevels;
}

int TacoStreet::FirstProduct() const { return kFirstProduct; }
int TacoStreet::ProductCount() const { return kProductCount; }

// The street passes itself to the new manager, so the kitchen works with this very street object
// and the caller gets the component back as a plain Kitchen.
Kitchen& TacoStreet::AddKitchen(platform::Node& node) const { return node.AddComponent<TacoKitchenManager>(*this); }

void TacoStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
  BuildTacoKitchen(scene, kitchen);
}

// There is no range check here: an id that is not the flan counts as a dish, even one outside this
// street's products. A new dessert or drink needs its own case.
ProductKind TacoStreet::KindOf(int productId) const {
  if (productId == kFlan) return ProductKind::dessert;
  return ProductKind::dish;
}

const ServeProfile& TacoStreet::Serves() const { return TacoServeProfile(); }

// The taco:: prefix is needed: inside this member a bare Plates() would find the member itself and
// call it without end.
std::shared_ptr<const PlateRules> TacoStreet::Plates() const { return taco::Plates(); }

const UnlockTable& TacoStreet::Unlocks() const {
  using namespace Global;
  // Each row pairs a catalogue row with the stored flag that opens it. Ingredient ids go through
  // RowOf first, while the appliance constants and kFlanRow are already rows. The chips basket and
  // the serving spots have no entry here; the basket's upgrade card follows the chips maker's flag
  // instead.
  static const UnlockTable table{UnlockPolicy::storeByLevel,
                                 {
                                     UnlockFlag(ProductRow(kFlanRow), TacoFlanUnlocked),
                                     UnlockFlag(IngredientRow(RowOf(kPlainTortilla)), TacoPlainTortillaUnlocked),
                                     UnlockFlag(IngredientRow(RowOf(kGuacamole)), TacoGuacamoleUnlocked),
                                     UnlockFlag(IngredientRow(RowOf(kCheese)), TacoCheeseUnlocked),
                                     UnlockFlag(IngredientRow(RowOf(kSalsa)), TacoSalsaUnlocked),
                                     UnlockFlag(IngredientRow(RowOf(kMexicanRice)), TacoMexicanRiceUnlocked),
                                     UnlockFlag(IngredientRow(RowOf(kEmpanada)), TacoEmpanadaUnlocked),
                                     UnlockFlag(IngredientRow(RowOf(kRefriedBeans)), TacoRefriedBeansUnlocked),
                                     UnlockFlag(ApplianceRow(kHardShellMakers), TacoHardShellTacoMakerUnlocked),
                                     UnlockFlag(ApplianceRow(kChipsMaker), TacoChipsMakerUnlocked),
                                     UnlockFlag(ApplianceRow(kBowlMakers), TacoBowlMakerUnlocked),
                                     UnlockFlag(ApplianceRow(kRiceMaker), TacoMexicanaRiceMakerUnlocked),
                                     UnlockFlag(ApplianceRow(kEmpanadaOven), TacoEmpanadaOvenUnlocked),
                                     UnlockFlag(ApplianceRow(kTableTopPlates), TacoTableTopPlatesUnlocked),
                                 }};
  return table;
}

std::string_view TacoStreet::KitchenArt() const { return taco_art::kBundle; }
std::string TacoStreet::BackdropArt() const { return std::string(taco_art::kBundle); }

bool TacoStreet::SwitchedOn() const {
  // The manager may not exist yet, and asking for the existing one does not create it. Until it is
  // there the street counts as switched off.
  SwrveManager* swrve = SwrveManager::Existing();
  return swrve && swrve->TacoEnabled();
}

// A level played again waits for its second customer again, from empty plates.
void TacoStreet::LevelRetried() const {
  // This flag is global and outlives the kitchen, so it is cleared even when no kitchen manager
  // exists. The plates can only be reset through a live manager.
  Global::tacoSecondCustomerCame.Set(false);
  if (TacoKitchenManager* taco = TacoKitchenManager::instance()) taco->ResetProgress();
}

// Unlike a retry, this leaves tacoSecondCustomerCame as it was: if the second customer had come
// before the player left, the flag stays set.
void TacoStreet::LevelAbandoned() const {
  if (TacoKitchenManager* taco = TacoKitchenManager::instance()) taco->ResetProgress();
}

void TacoStreet::StartLevelLessons() const { taco_lessons::LevelStarted(); }

}  // namespace kalvette
