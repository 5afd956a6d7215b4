// The sandwich street's kitchen, products, levels and result, as shared code asks.

#include "kitchens/sandwich/sandwich_street.h"

#include "analytics/analytics_event_name.h"
#include "kitchen/street_levels.h"
#include "kitchens/sandwich/sandwich_kitchen_manager.h"
#include "kitchens/sandwich/sandwich_plate_rules.h"
#include "kitchens/sandwich/sandwich_rows.h"
#include "kitchens/sandwich/sandwich_scene.h"
#include "kitchens/sandwich/sandwich_serve_profile.h"
#include "platform/node.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

using namespace sandwich;

namespace {

constexpr AnalyticsEventName kCompleted[] = {street_completed_sandwich_street};

}  // namespace

const StreetLevels& SandwichStreet::Levels() const {
  static const StreetLevels kLevels{.completedReports = kCompleted};
  return kLevels;
}

int SandwichStreet::FirstProduct() const { return kFirstProduct; }
int SandwichStreet::ProductCount() const { return kProductCount; }

Kitchen& SandwichStreet::AddKitchen(platform::Node& node) const {
  return node.AddComponent<SandwichKitchenManager>(*this);
}

void SandwichStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
  BuildSandwichKitchen(scene, kitchen);
}

ProductKind SandwichStreet::KindOf(int productId) const {
  if (productId == kCola) return ProductKind::mainBeverage;
  if (productId == kSoup) return ProductKind::appetizer;
  if (productId == kCookies) return ProductKind::dessert;
  return ProductKind::dish;
}

const ServeProfile& SandwichStreet::Serves() const { return SandwichServeProfile(); }

std::shared_ptr<const PlateRules> SandwichStreet::Plates() const { return sandwich::Plates(); }

// Bread and cheese are there from the start; avocado has no unlock level and
// opens at the first check, whatever its row says; the rest by their rows' levels. The unlocks add nothing to the
// count of items unlocked.
const UnlockTable& SandwichStreet::Unlocks() const {
  static const UnlockTable table{
      UnlockPolicy::storeByLevel,
      {
          UnlockFlag(ProductRow(kSoupRow), Global::SoupUnlocked, 0),
          UnlockFromStart(IngredientRow(RowOf(kAvocado)), Global::SandwichAvocadoUnlocked, 0),
          UnlockFlag(IngredientRow(RowOf(kTomato)), Global::SandwichTomatoUnlocked, 0),
          UnlockFlag(IngredientRow(RowOf(kLettuce)), Global::SandwichLettuceUnlocked, 0),
          UnlockFlag(IngredientRow(RowOf(kHam)), Global::SandwichHamUnlocked, 0),
          UnlockFlag(IngredientRow(RowOf(kOnion)), Global::SandwichOnionUnlocked, 0),
          UnlockFlag(ProductRow(kCookiesRow), Global::CookiesUnlocked, 0),
      }};
  return table;
}

}  // namespace kalvette
