/*
 * Answers the shared street code's questions about the breakfast diner: which kitchen to add and
 * build, what kind each product is, and which tables hold its rules. The simple answers are
 * constants; the plate rules, unlock table and customers are built on the first call and kept, so
 * later calls give back the same object and do not build it again.
 */
#include "kitchens/breakfast/breakfast_street.h"

#include "customers/customer_street.h"
#include "kitchen/pan_plate_rules.h"
#include "kitchen/products.h"
#include "kitchens/breakfast/breakfast_art_names.h"
#include "kitchens/breakfast/breakfast_kitchen_manager.h"
#include "kitchens/breakfast/breakfast_order_icons.h"
#include "kitchens/breakfast/breakfast_product_ids.h"
#include "kitchens/breakfast/breakfast_scene.h"
#include "kitchens/breakfast/breakfast_serve_profile.h"
#include "platform/node.h"
#include "startup/upgrade_manager.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

Kitchen& BreakfastStreet::AddKitchen(platform::Node& node) const {
  return node.AddComponent<BreakfastKitchenManager>(*this);
}

void BreakfastStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
  BuildBreakfastKitchen(scene, kitchen);
}

std::string BreakfastStreet::BackdropArt() const { return std::string(breakfast_art::kBundle); }
std::string_view BreakfastStreet::KitchenArt() const { return breakfast_art::kBundle; }

int BreakfastStreet::FirstProduct() const { return BreakfastProductIds::first; }
int BreakfastStreet::ProductCount() const { return BreakfastProductIds::count; }

// Names only the exceptions: an id without a case here counts as a dish, so a new drink, appetizer
// or dessert needs its own case.
ProductKind BreakfastStreet::KindOf(int productId) const {
  switch (productId) {
    case BreakfastProductIds::orangeJuice:
      return ProductKind::mainBeverage;
    case BreakfastProductIds::pancake:
      return ProductKind::appetizer;
    case BreakfastProductIds::danishPastry:
      return ProductKind::dessert;
    default:
      return ProductKind::dish;
  }
}

const ServeProfile& BreakfastStreet::Serves() const { return BreakfastServeProfile(); }

std::shared_ptr<const PlateRules> BreakfastStreet::Plates() const {
  // The static keeps one share itself, so the rules outlive a caller that drops its copy.
  static const auto rules = std::make_shared<const PanPlateRules>(kCity, BreakfastKitchenManager::Roles());
  return rules;
}

const UnlockTable& BreakfastStreet::Unlocks() const {
  using K = BreakfastKitchenManager;
  // The pancakes bring two new things to serve; the stand opens full of pastries.
  static const UnlockTable table{
      UnlockPolicy::storeByLevel,
      {
          UnlockFlag(ProductRow(K::pancakeRow), Global::PancakeUnlocked, 2),
          UnlockFlag(IngredientRow(K::sausageRow), Global::SausageUnlocked),
          UnlockFlag(IngredientRow(K::baconRow), Global::BaconUnlocked),
          UnlockFlag(IngredientRow(K::beansRow), Global::BakedBeanUnlocked),
          UnlockRow{.row = ProductRow(K::danishRow),
                    .unlocked = [] { return Global::BreakfastDanishPastryUnlock.Get() != 0; },
                    .unlock =
                        [] {
                          // Unlocking also fills the stand, so running it again would set a
                          // part-used stock back to the full count.
                          Global::BreakfastDanishPastryUnlock.Set(1);
                          Global::BreakfastDanishPastryCount.Set(UpgradeManager::maxCountDanishPastry);
                        }},
      }};
  return table;
}

const OrderIconLayout* BreakfastStreet::OrderIcons() const { return &BreakfastOrderIcons(); }

const CustomerStreet& BreakfastStreet::Customers() const {
  // Kept here so that the returned reference does not point at the temporary
  // BreakfastCustomerStreet makes.
  static const CustomerStreet customers = BreakfastCustomerStreet();
  return customers;
}

}  // namespace kalvette
