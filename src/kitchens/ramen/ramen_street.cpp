// The ramen street's kitchen, products, levels and result, as shared code asks.

#include "kitchens/ramen/ramen_street.h"

#include "analytics/analytics_event_name.h"
#include "analytics/swrve_manager.h"
#include "kitchen/street_levels.h"
#include "kitchens/ramen/ramen_art_names.h"
#include "kitchens/ramen/ramen_kitchen_manager.h"
#include "kitchens/ramen/ramen_plate_rules.h"
#include "kitchens/ramen/ramen_rows.h"
#include "kitchens/ramen/ramen_scene.h"
#include "kitchens/ramen/ramen_serve_profile.h"
#include "platform/node.h"
#include "state/stored_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

using namespace ramen;

namespace {

// Static storage keeps this array alive for as long as the table in Levels that names it.
constexpr AnalyticsEventName kCompleted[] = {street_completed_ramen_street};

}  // namespace

// The table is built once, on the first call. Its noLossEnds entry is the address of the stored
// counter, so users of the table reach the counter itself and not a number taken at that moment.
const StreetLevels& RamenStreet::Levels() const {
  static const StreetLevels kLevels{
      .dessertRefill = DessertRefillGate::kUnlockedNotZero,
      .completedReports = kCompleted,
      .noLossEnds = &Global::noOfLevelsClearedWithoutLosingCustomerConsecutivelyRamenStreet};
  return kLevels;
}

int RamenStreet::FirstProduct() const { return kFirstProduct; }
int RamenStreet::ProductCount() const { return kProductCount; }

// The component's type matters: the serve profile finds this kitchen by casting Kitchen::Current()
// to RamenStreetKitchenManager, and skips its customer count and oven restart when the cast gives
// null.
Kitchen& RamenStreet::AddKitchen(platform::Node& node) const {
  return node.AddComponent<RamenStreetKitchenManager>(*this);
}

void RamenStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
  BuildRamenKitchen(scene, kitchen);
}

// Whatever is not the tea, the mochi or merchandise counts as a dish, including an id the street
// does not know. Gyoza with its tea, kKtGy, is therefore a dish and not a beverage, and the serve
// profile's dish entry counts its drink separately. A new drink or dessert needs its own test here
// as well as its id in that profile.
ProductKind RamenStreet::KindOf(int productId) const {
  if (productId == kKt) return ProductKind::mainBeverage;
  if (productId == kMochi) return ProductKind::dessert;
  if (IsMerchandise(productId)) return ProductKind::merchandise;
  return ProductKind::dish;
}

const ServeProfile& RamenStreet::Serves() const { return RamenServeProfile(); }

// The ramen:: prefix is needed: a plain Plates() would find this member first and call itself
// without end.
std::shared_ptr<const PlateRules> RamenStreet::Plates() const { return ramen::Plates(); }

// This street's unlocks add nothing to the count of items unlocked.
const UnlockTable& RamenStreet::Unlocks() const {
  // Pairs each row with the stored flag for its unlock. Ingredients go through RowOf to turn an id
  // into a row, while products use row constants directly, so an id such as kMochi must not be put
  // where kMochiRow stands. Things without an entry, such as the noodles, have no flag in this
  // table.
  static const UnlockTable table{UnlockPolicy::storeByLevel,
                                 {
                                     UnlockFlag(IngredientRow(RowOf(kBoiledEgg)), Global::RamenBoiledEggUnlock, 0),
                                     UnlockFlag(IngredientRow(RowOf(kKombuchaTea)), Global::RamenKombuchaTeaUnlock, 0),
                                     UnlockFlag(IngredientRow(RowOf(kNori)), Global::RamenNoriUnlock, 0),
                                     UnlockFlag(IngredientRow(RowOf(kGyoza)), Global::RamenGyozaUnlock, 0),
                                     UnlockFlag(IngredientRow(RowOf(kKatsu)), Global::RamenKatsuUnlock, 0),
                                     UnlockFlag(IngredientRow(RowOf(kSoySauce)), Global::RamenSoySauceUnlock, 0),
                                     UnlockFlag(IngredientRow(RowOf(kTakoyaki)), Global::RamenTakoyakiUnlock, 0),
                                     UnlockFlag(ProductRow(kMochiRow), Global::RamenMochiUnlock, 0),
                                     UnlockFlag(ProductRow(kChocolateSticksRow), Global::RamenChocolatesticksUnlock, 0),
                                     UnlockFlag(ProductRow(kKitsuneMaskRow), Global::RamenKitsuneMaskUnlock, 0),
                                     UnlockFlag(ProductRow(kFanRow), Global::RamenJapaneseFanUnlock, 0),
                                 }};
  return table;
}

std::string_view RamenStreet::KitchenArt() const { return ramen_art::kBundle; }
// The backdrop comes from the same bundle as the kitchen art, copied into a string because this
// override returns one by value.
std::string RamenStreet::BackdropArt() const { return std::string(ramen_art::kBundle); }

// With no SwrveManager in existence the street counts as off. The answer is asked for anew on each
// call, so it can change while the game runs.
bool RamenStreet::SwitchedOn() const {
  SwrveManager* swrve = SwrveManager::Existing();
  return swrve && swrve->RamenEnabled();
}

}  // namespace kalvette
