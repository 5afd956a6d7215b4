/*
 * Answers the shared code's questions about the Asian street: which kitchen runs it, what it
 * sells, how that is plated and served, and what has to be unlocked. The answers are constants,
 * calls passed on to the kitchen's own builders, or tables made on the first call and kept until
 * the program ends. Callers may therefore keep the references and pointers they get, but a table
 * is not built again when a level changes.
 */
#include "kitchens/asian/asian_street.h"

#include "customers/customer_street.h"
#include "kitchen/pan_plate_rules.h"
#include "kitchen/products.h"
#include "kitchens/asian/asian_art_names.h"
#include "kitchens/asian/asian_kitchen_manager.h"
#include "kitchens/asian/asian_order_icons.h"
#include "kitchens/asian/asian_product_ids.h"
#include "kitchens/asian/asian_scene.h"
#include "kitchens/asian/asian_serve_profile.h"
#include "platform/node.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

// The kitchen manager is given this street object as it is created, so the two are tied together
// from the start.
Kitchen& AsianStreet::AddKitchen(platform::Node& node) const { return node.AddComponent<AsianKitchenManager>(*this); }

void AsianStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
  BuildAsianKitchen(scene, kitchen);
}

std::string AsianStreet::BackdropArt() const { return std::string(asian_art::kBundle); }
std::string_view AsianStreet::KitchenArt() const { return asian_art::kBundle; }

int AsianStreet::FirstProduct() const { return AsianProductIds::first; }
int AsianStreet::ProductCount() const { return AsianProductIds::count; }

// Any id not named here counts as a dish, because dishes have many ids, one for each make-up. A
// new drink, appetizer or dessert therefore needs its own case, or it would be taken for a plate
// of food.
ProductKind AsianStreet::KindOf(int productId) const {
  switch (productId) {
    case AsianProductIds::greenTea:
      return ProductKind::mainBeverage;
    case AsianProductIds::dumpling:
      return ProductKind::appetizer;
    case AsianProductIds::pudding:
      return ProductKind::dessert;
    default:
      return ProductKind::dish;
  }
}

const ServeProfile& AsianStreet::Serves() const { return AsianServeProfile(); }

std::shared_ptr<const PlateRules> AsianStreet::Plates() const {
  // The static pointer keeps one share for itself, so the rules outlive every caller that lets go
  // of its own, and all callers share one object.
  static const auto rules = std::make_shared<const PanPlateRules>(kCity, AsianKitchenManager::Roles());
  return rules;
}

const UnlockTable& AsianStreet::Unlocks() const {
  using K = AsianKitchenManager;
  // The dumplings bring two new things to serve, and so do the fish and the steak.
  static const UnlockTable table{UnlockPolicy::storeByLevel,
                                 {
                                     UnlockFlag(ProductRow(K::dumplingRow), Global::DumplingUnlocked, 2),
                                     UnlockFlag(IngredientRow(K::fishRow), Global::FishUnlocked, 2),
                                     UnlockFlag(IngredientRow(K::steakRow), Global::SteakUnlocked, 2),
                                     UnlockFlag(IngredientRow(K::soyGravyRow), Global::SoyGravy),
                                     UnlockFlag(ProductRow(K::puddingRow), Global::AsianPuddingUnlocked),
                                 }};
  return table;
}

const OrderIconLayout* AsianStreet::OrderIcons() const { return &AsianOrderIcons(); }

const CustomerStreet& AsianStreet::Customers() const {
  // AsianCustomerStreet returns a new object by value; keeping it here gives the returned
  // reference something lasting to refer to.
  static const CustomerStreet customers = AsianCustomerStreet();
  return customers;
}

}  // namespace kalvette
