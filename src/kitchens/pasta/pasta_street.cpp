/*
 * Answers what the shared code asks about this street: which kitchen to attach, what kind of thing
 * a product id is, what the reports call it, and which tables hold for its guests, plates and
 * unlocks. The customer, plate and unlock tables are function-local statics, made on the first
 * call and handed out again later, so callers share one copy. The street object has no fields of
 * its own.
 */
#include "kitchens/pasta/pasta_street.h"

#include <array>

#include "kitchen/products.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "kitchens/pasta/pasta_order_icons.h"
#include "kitchens/pasta/pasta_plate_rules.h"
#include "kitchens/pasta/pasta_scene.h"
#include "kitchens/pasta/pasta_serve_profile.h"
#include "platform/node.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {
namespace {

// The street's dishes as the reports name them, by product id.
constexpr std::array<std::string_view, 12> kPastaNames = {"pasta_redsauce",
                                                          "pasta_redsauce_cheese",
                                                          "pasta_redsauce_olive",
                                                          "pasta_redsauce_olive_cheese",
                                                          "expesso_coffee",
                                                          "pasta_whitesauce",
                                                          "pasta_whitesauce_basil",
                                                          "garlic_bread",
                                                          "lemon_iced_tea",
                                                          "peach_iced_tea",
                                                          "bruschetta",
                                                          "cheese_cake"};

}  // namespace

Kitchen& PastaStreet::AddKitchen(platform::Node& node) const { return node.AddComponent<KitchenManager>(*this); }

void PastaStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
  BuildPastaKitchen(scene, kitchen);
}

// An id without a case falls to dish, even one outside the street's range such as -1, so a caller
// that may hold such an id has to check it first.
ProductKind PastaStreet::KindOf(int productId) const {
  switch (productId) {
    case Products::MainBeverage:
      return ProductKind::mainBeverage;
    case Products::Appetizer:
      return ProductKind::appetizer;
    case Products::SideBeverage1:
    case Products::SideBeverage2:
      return ProductKind::sideBeverage;
    case Products::SpecialItem1:
    case Products::SpecialItem2:
      return ProductKind::dessert;
    default:
      return ProductKind::dish;
  }
}

const OrderIconLayout* PastaStreet::OrderIcons() const { return &PastaOrderIcons(); }

const CustomerStreet& PastaStreet::Customers() const {
  static const CustomerStreet customers = PastaCustomerStreet();
  return customers;
}

// Both ends are checked before the cast, as -1 turned into size_t would be a huge index. Id 11
// gives cheese_cake, while 12 and -1 give an empty view.
std::string_view PastaStreet::ItemName(int productId) const {
  if (productId < 0 || productId >= static_cast<int>(kPastaNames.size())) return {};
  return kPastaNames[static_cast<size_t>(productId)];
}

const ServeProfile& PastaStreet::Serves() const { return PastaServeProfile(); }

// The static keeps its own share, so the rules live on after callers let go of theirs.
std::shared_ptr<const PlateRules> PastaStreet::Plates() const {
  static const auto rules = std::make_shared<const PastaPlateRules>();
  return rules;
}

// The same seven flags stand in the grants of pasta_support.cpp, with the same 2 for garlic bread
// and white pasta, so the two lists have to change together. The bruschetta has no row because it
// is bought, not opened by a level.
const UnlockTable& PastaStreet::Unlocks() const {
  using K = KitchenManager;
  // The garlic bread and the white pasta each bring two new things to serve.
  static const UnlockTable table{UnlockPolicy::storeByLevel,
                                 {
                                     UnlockFlag(ProductRow(K::appetizerRow), Global::isAppetizerUnlocked, 2),
                                     UnlockFlag(IngredientRow(K::whitePasta), Global::WhiteSaucePastaUnlocked, 2),
                                     UnlockFlag(IngredientRow(K::basilRow), Global::isBasilUnlocked),
                                     UnlockFlag(ApplianceRow(K::foodWarmer), Global::isFoodWarmerUnlocked),
                                     UnlockFlag(IngredientRow(K::cheeseRow), Global::Ingredient2Unlocked),
                                     UnlockFlag(IngredientRow(K::oliveRow), Global::Ingredient3Unlocked),
                                     UnlockFlag(ProductRow(K::dessertRow), Global::IsSpecialItem_2_Unlocked),
                                 }};
  return table;
}

}  // namespace kalvette
