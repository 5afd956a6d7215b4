// The tapas street's descriptor: its kitchen, products, unlocks, bubbles,
// people, levels and missions about a whole level.

#include "kitchens/tapas/tapas_street.h"

#include <algorithm>

#include "analytics/analytics_event_name.h"
#include "customers/customer_street.h"
#include "customers/order_icon_layout.h"
#include "kitchen/ingredient_details.h"
#include "kitchen/kitchen.h"
#include "kitchens/tapas/tapas_kitchen_manager.h"
#include "kitchens/tapas/tapas_plate_rules.h"
#include "kitchens/tapas/tapas_rows.h"
#include "kitchens/tapas/tapas_scene.h"
#include "kitchens/tapas/tapas_serve_profile.h"
#include "platform/node.h"
#include "state/stored_counters.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

using namespace tapas;

int TapasStreet::City() const { return kCity; }
int TapasStreet::FirstProduct() const { return kFirstProduct; }
int TapasStreet::ProductCount() const { return kProductCount; }

Kitchen& TapasStreet::AddKitchen(platform::Node& node) const { return node.AddComponent<TapasKitchenManager>(*this); }

void TapasStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
  BuildTapasKitchen(scene, kitchen);
}

ProductKind TapasStreet::KindOf(int productId) const {
  if (IsFresca(productId)) return ProductKind::mainBeverage;
  if (productId == kCake) return ProductKind::dessert;
  return ProductKind::dish;
}

const ServeProfile& TapasStreet::Serves() const { return TapasServeProfile(); }

std::shared_ptr<const kalvette::PlateRules> TapasStreet::Plates() const { return tapas::PlateRules(); }

const UnlockTable& TapasStreet::Unlocks() const {
  // In the order the kitchen looks at them; each adds what it always added
  // to the count of items unlocked (a main or an appliance two, the rest one).
  static const UnlockTable table{
      UnlockPolicy::storeByLevel,
      {
          UnlockFlag(IngredientRow(RowOf(kLemonSlice)), Global::IsTapasLemonSliceUnlock, 1),
          UnlockFlag(ProductRow(kPineappleRow), Global::IsTapasPineappleFrescaUnlock, 1),
          UnlockFlag(IngredientRow(RowOf(kChorizo)), Global::IsTapasChorizoUnlock, 2),
          UnlockFlag(ProductRow(kTamarindRow), Global::IsTapasTamarindFrescaUnlock, 1),
          UnlockFlag(ProductRow(kWatermelonRow), Global::IsTapasWatermelonFrescaUnlock, 1),
          UnlockFlag(IngredientRow(RowOf(kPadronPeppers)), Global::IsTapasPadronPepperUnlock, 1),
          UnlockFlag(IngredientRow(RowOf(kChilliAioli)), Global::IsTapasChilliAioliUnlock, 1),
          UnlockFlag(IngredientRow(RowOf(kCroquette)), Global::IsTapasCroquetteUnlock, 2),
          UnlockFlag(IngredientRow(RowOf(kBechamelSauce)), Global::IsTapasBechamelSauceUnlock, 2),
          UnlockFlag(ProductRow(kCakeRow), Global::IsTapasTresLechesCakeUnlock, 1),
          // The food warmer is an appliance the counter does not count.
          UnlockFlag(ApplianceRow(kFoodWarmer), Global::isTapasFoodWormerUnlocked, 0),
      }};
  return table;
}

namespace {

bool IsCroquettePlate(const platform::Node& icon) {
  return std::ranges::any_of(icon.Children(), [](const std::unique_ptr<platform::Node>& part) {
    const auto* details = part->GetComponent<IngredientDetails>();
    return details && details->ID == kCroquette;
  });
}

// A tapas plate on the serving plate the player has bought, as in the
// kitchen; the croquettes keep their own dish, and the foods on the plates
// have one picture for every level.
void RepaintPlate(platform::Node& icon, const OrderPictures& pictures) {
  if (icon.ChildCount() == 0 || IsCroquettePlate(icon)) return;
  Paint(icon, pictures, LevelPicture("plate", ChallengeLevel(UpgradeTable::kAppliance, kServingPlates)));
}

// A fresca in the cup of its own product row's level.
void DressFresca(const Fresca& fresca, platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures,
        LevelPicture(std::string(fresca.art) + "Cup", ChallengeLevel(UpgradeTable::kProduct, fresca.productRow)));
}

}  // namespace

const OrderIconLayout& TapasOrderIcons() {
  static const OrderIconLayout layout = [] {
    OrderIconLayout l;
    l.firstProduct = kFirstProduct;
    l.y = {0.764f, -0.025f, -0.775f};
    l.rules = {
        {.firstId = kCalamariAlone, .lastId = kCrBs, .scale = 0.55f, .dx = -0.2f, .repaint = true},
    };
    for (const Fresca& fresca : kFrescas) {
      l.rules.push_back({.firstId = fresca.product,
                         .lastId = fresca.product,
                         .scale = 0.7f,
                         .dx = -0.2f,
                         .sortingOrder = 9,
                         .dress = [&fresca](platform::Node& icon, const OrderPictures& pictures) {
                           DressFresca(fresca, icon, pictures);
                         }});
    }
    l.repaint = RepaintPlate;
    l.desserts = {{.productId = kCake,
                   .templateIndex = kCake - kFirstProduct,
                   .name = "SpecialItem2",
                   .shrink = 0.1f,
                   .dress = [](platform::Node& icon, const OrderPictures& pictures) {
                     const int level = std::min(PlainLevel(UpgradeTable::kProduct, kCakeRow), 2);
                     Paint(icon, pictures, LevelPicture("tresLeches", level));
                   }}};
    return l;
  }();
  return layout;
}

const OrderIconLayout* TapasStreet::OrderIcons() const { return &TapasOrderIcons(); }

const CustomerStreet& TapasStreet::Customers() const {
  static const CustomerStreet customers = [] {
    CustomerStreet street;
    // An evening crowd at a tapas bar. Six names keep the kinds the daily
    // quests count (officer, grandmother, builder, office worker, skater,
    // artist), in the street's own order.
    street.cast = {{"Guitarist_", false, false, false, Age::middle},
                   {"Skating_Plaza_Kid_", false, true, false, Age::child},
                   {"Office_Notary_", true, false, false, Age::old},
                   {"Artist_Flamenco_", false, false, true, Age::young},
                   {"Fisherwoman_", true, false, true, Age::middle},
                   {"Waiter_Off_Duty_", false, false, false, Age::middle},
                   {"Grand_Mother_Mantilla_", false, false, true, Age::old},
                   {"Police_Guardia_", false, false, false, Age::middle},
                   {"Construction_Tiler_", false, false, false, Age::middle},
                   {"Fan_Girl_", false, true, true, Age::child}};
    // The level has no refill for an empty stand, so nobody waits for a slice that cannot come.
    street.dessertUnlocked = [] {
      return Global::IsTapasTresLechesCakeUnlock.Get() != 0 && Global::TapasTresLechesCakeCount.Get() > 0;
    };
    street.pickDessert = [] { return static_cast<int>(kCake); };
    street.lessonsDone = [] { return true; };
    return street;
  }();
  return customers;
}

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_tapas_street};

}  // namespace

const StreetLevels& TapasStreet::Levels() const {
  static const StreetLevels kLevels{.dessertRefill = DessertRefillGate::kUnlockedNotZero,
                                    .completedReports = kCompleted,
                                    .noLossEnds = &Global::noOfLevelsClearedWithoutLosingCustomerTapas};
  return kLevels;
}

}  // namespace kalvette
