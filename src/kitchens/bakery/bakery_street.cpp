/*
 * Connects the bakery to the shared game code, which asks the street for its kitchen, scene, rules
 * and tables. Most answers only forward to the bakery's own builders. The tables and rules made
 * here are function statics, created on first use and then shared, so callers may hold on to them;
 * the play mode, in contrast, is read afresh at each call.
 */
#include "kitchens/bakery/bakery_street.h"

#include "customers/customer_street.h"
#include "kitchens/bakery/bakery_kitchen_manager.h"
#include "kitchens/bakery/bakery_lessons.h"
#include "kitchens/bakery/bakery_order_icons.h"
#include "kitchens/bakery/bakery_plate_rules.h"
#include "kitchens/bakery/bakery_scene.h"
#include "kitchens/bakery/bakery_serve_profile.h"
#include "level/play_mode.h"
#include "missions/mission_system_manager.h"
#include "platform/node.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_progress.h"
#include "state/stored_unlocks.h"

namespace kalvette {

void BakeryStreet::Join() const { bakery_lessons::AddSteps(); }

void BakeryStreet::LevelReplayed() const {
  // The counter goes up before the check, so missions see this replay.
  Global::RepetALevelRightAfterPlayingIt.Set(Global::RepetALevelRightAfterPlayingIt.Get() + 1);
  MissionSystemManager::CheckMissions();
}

// The kitchen is handed this street, and the scene's plates later reach Plates() through the
// manager's street().
Kitchen& BakeryStreet::AddKitchen(platform::Node& node) const { return node.AddComponent<BakeryKitchenManager>(*this); }

void BakeryStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
  BuildBakeryKitchen(scene, kitchen);
}

// Any id not listed counts as a cake, so a new product of another kind needs its own case here as
// well as an entry in the serve profile.
ProductKind BakeryStreet::KindOf(int productId) const {
  switch (productId) {
    case kHotChocolate:
      return ProductKind::mainBeverage;
    case kWaffle:
      return ProductKind::appetizer;
    case kDonut:
      return ProductKind::dessert;
    default:
      return ProductKind::dish;
  }
}

bool BakeryStreet::LiftsLevels() const { return PlayMode::Current().Is(PlayModeKind::kCelebrityChef); }

const ServeProfile& BakeryStreet::Serves() const { return BakeryServeProfile(); }

std::shared_ptr<const PlateRules> BakeryStreet::Plates() const {
  // The managers of all six plates point at this one const object, so it is no place for the state
  // of a single cake.
  static const auto rules = std::make_shared<const BakeryPlateRules>();
  return rules;
}

const UnlockTable& BakeryStreet::Unlocks() const {
  using K = BakeryKitchenManager;
  // The waffle brings two new things to serve: the waffle and its iron.
  static const std::vector<UnlockRow> rows{
      UnlockFlag(ProductRow(K::waffleRow), Global::isBakeryWaffleUnlocked, 2),
      UnlockFlag(IngredientRow(K::roundBaseRow), Global::BakeryRoundCakeBaseUnlocked),
      UnlockFlag(IngredientRow(K::glazeRow), Global::BakeryGlazeUnlocked),
      UnlockFlag(IngredientRow(K::raspberryRow), Global::BakeryStrawberryUnlocked),
      UnlockFlag(IngredientRow(K::orangeRow), Global::BakeryPineappleUnlocked),
      UnlockFlag(IngredientRow(K::cherryRow), Global::BakeryCherryUnlocked),
      UnlockFlag(IngredientRow(K::gemsRow), Global::BakeryKiwiUnlocked),
      UnlockFlag(ProductRow(K::donutRow), Global::DonutUnlocked),
  };
  static const UnlockTable table{UnlockPolicy::storeByLevel, rows};
  // A celebrity-chef level unlocks by its reference level and writes no flag.
  static const UnlockTable eventTable{UnlockPolicy::referenceOnly, rows};
  // Both tables exist after the first call and the mode picks one each time, so a reference kept
  // across a change of mode would still show the earlier choice.
  return PlayMode::Current().Is(PlayModeKind::kCelebrityChef) ? eventTable : table;
}

const OrderIconLayout* BakeryStreet::OrderIcons() const { return &BakeryOrderIcons(); }

const CustomerStreet& BakeryStreet::Customers() const {
  static const CustomerStreet customers = BakeryCustomerStreet();
  return customers;
}

}  // namespace kalvette
