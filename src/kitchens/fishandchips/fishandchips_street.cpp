// The fish-and-chips street's descriptor: its kitchen, products, unlocks,
// bubbles, people and levels.

#include "kitchens/fishandchips/fishandchips_street.h"

#include <algorithm>

#include "analytics/analytics_event_name.h"
#include "customers/customer_street.h"
#include "customers/order_icon_layout.h"
#include "kitchen/kitchen.h"
#include "kitchens/fishandchips/fishandchips_kitchen_manager.h"
#include "kitchens/fishandchips/fishandchips_plate_rules.h"
#include "kitchens/fishandchips/fishandchips_rows.h"
#include "kitchens/fishandchips/fishandchips_scene.h"
#include "kitchens/fishandchips/fishandchips_serve_profile.h"
#include "kitchens/fishandchips/fishandchips_step_ids.h"
#include "platform/node.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette {

using namespace fishandchips;
namespace Rows = FishAndChipsRows;

int FishAndChipsStreet::City() const { return kCity; }
int FishAndChipsStreet::FirstProduct() const { return kFirstProduct; }
int FishAndChipsStreet::ProductCount() const { return kProductCount; }

Kitchen& FishAndChipsStreet::AddKitchen(platform::Node& node) const {
  return node.AddComponent<FishAndChipsKitchenManager>(*this);
}

void FishAndChipsStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
  BuildFishAndChipsKitchen(scene, kitchen);
}

ProductKind FishAndChipsStreet::KindOf(int productId) const {
  switch (productId) {
    case kCider:
      return ProductKind::mainBeverage;
    case kCrumpet:
      return ProductKind::appetizer;
    case kTart:
      return ProductKind::dessert;
    default:
      return ProductKind::dish;
  }
}

const ServeProfile& FishAndChipsStreet::Serves() const { return FishAndChipsServeProfile(); }

std::shared_ptr<const kalvette::PlateRules> FishAndChipsStreet::Plates() const { return fishandchips::PlateRules(); }

const UnlockTable& FishAndChipsStreet::Unlocks() const {
  // In the kitchen's order; each adds what it always added to the count of
  // items unlocked (an appliance two, the rest one).
  static const UnlockTable table{
      UnlockPolicy::storeByLevel,
      {
          UnlockFlag(ProductRow(Rows::kCrumpet), Global::FishAndChipsCrumpetUnlock, 2),
          UnlockFlag(ProductRow(Rows::kCherryTart), Global::FishAndChipsCherryTratUnlock, 1),
          UnlockFlag(IngredientRow(Rows::kMustard), Global::FishAndChipsMustardUnlock, 1),
          UnlockFlag(IngredientRow(Rows::kMushyBeans), Global::FishAndChipsMushyBeansUnlock, 1),
          UnlockFlag(IngredientRow(Rows::kHandCutChips), Global::FishAndChipsHandCutChipsUnlock, 2),
          UnlockFlag(ApplianceRow(Rows::kFoodWarmer), Global::FishAndChipsFoodWarmerUnlock, 2),
      }};
  return table;
}

const OrderIconLayout& FishAndChipsOrderIcons() {
  static const OrderIconLayout layout = [] {
    OrderIconLayout l;
    l.firstProduct = kFirstProduct;
    l.y = {0.764f, -0.025f, -0.775f};
    l.rules = {
        {.firstId = kCodAlone, .lastId = kCodLast, .scale = 0.55f, .dx = -0.2f},
        {.firstId = kCrumpet, .lastId = kCrumpet, .scale = 0.6f, .dx = -0.2f},
        {.firstId = kCider, .lastId = kCider, .scale = 0.7f, .dx = -0.2f, .sortingOrder = 9},
    };
    l.desserts = {{.productId = kTart,
                   .templateIndex = kTart - kFirstProduct,
                   .name = "SpecialItem2",
                   .shrink = 0.1f,
                   .dress = [](platform::Node& icon, const OrderPictures& pictures) {
                     const int level = std::min(PlainLevel(UpgradeTable::kProduct, Rows::kCherryTart), 2);
                     Paint(icon, pictures, LevelPicture("CherryTart", level));
                   }}};
    // The first level's first cod is the street's lesson.
    l.lessons = {{.productId = kCodAlone,
                  .done = &Global::Islevel_1_FishAndOnboardingDone,
                  .stepIndex = FirstCustomerFishAndChips,
                  .onlyOnLevel = 1}};
    return l;
  }();
  return layout;
}

const OrderIconLayout* FishAndChipsStreet::OrderIcons() const { return &FishAndChipsOrderIcons(); }

const CustomerStreet& FishAndChipsStreet::Customers() const {
  static const CustomerStreet customers = [] {
    CustomerStreet street;
    // A seafront crowd at a chip shop. The first six names keep the kinds the
    // daily quests count (officer, grandmother, builder, office worker,
    // skater, artist).
    street.cast = {{"Police_Coastguard_"},
                   {"Grand_Mother_Headscarf_", true, false, true},
                   {"Construction_Pier_Painter_"},
                   {"Office_Bowler_Hat_", true},
                   {"Skating_Pier_Kid_", false, true},
                   {"Artist_Seascape_", false, false, true},
                   {"Bucket_Spade_Kid_", false, true, true},
                   {"Surfer_"},
                   {"Trawlerman_"},
                   {"Flat_Cap_Pensioner_"}};
    street.dessertUnlocked = [] {
      return Global::FishAndChipsCherryTratUnlock.Get() != 0 && Global::FishAndChipsCherryTratCount.Get() > 0;
    };
    street.pickDessert = [] { return static_cast<int>(kTart); };
    street.lessonsDone = [] { return Global::Islevel_1_FishAndOnboardingDone.Get(); };
    street.lessonPlace = 1;
    return street;
  }();
  return customers;
}

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_fish_n_chips_street};

}  // namespace

const StreetLevels& FishAndChipsStreet::Levels() const {
  static const StreetLevels kLevels{.dessertRefill = DessertRefillGate::kUnlockedNotZero,
                                    .completedReports = kCompleted};
  return kLevels;
}

}  // namespace kalvette
