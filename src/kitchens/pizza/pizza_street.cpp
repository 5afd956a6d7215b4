/*
 * Answers the shared kitchen code's questions about the pizza street: which products it has, what
 * kind each is, how they are served and what can be unlocked. AddKitchen attaches the manager to a
 * node and hands it this street, while BuildKitchen leaves the scene to its own builder. The
 * customers, plate rules and unlock table are made on first request and then shared by later
 * calls.
 */
#include "kitchens/pizza/pizza_street.h"

#include "kitchen/products.h"
#include "kitchens/pizza/pizza_kitchen_manager.h"
#include "kitchens/pizza/pizza_order_icons.h"
#include "kitchens/pizza/pizza_plate_rules.h"
#include "kitchens/pizza/pizza_product_ids.h"
#include "kitchens/pizza/pizza_scene.h"
#include "platform/node.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette {

Kitchen& PizzaStreet::AddKitchen(platform::Node& node) const { return node.AddComponent<PizzaKitchenManager>(*this); }

void PizzaStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
  BuildPizzaKitchen(scene, kitchen);
}

const OrderIconLayout* PizzaStreet::OrderIcons() const { return &PizzaOrderIcons(); }

const CustomerStreet& PizzaStreet::Customers() const {
  static const CustomerStreet customers = PizzaCustomerStreet();
  return customers;
}

// The street's first pizzas teach the dough, the cheese and the oven; an event that opens the kitchen
// before them says the same in one line, from the dough.
Street::KitchenHint PizzaStreet::EventKitchenHint() const {
  // Once the first-order lesson is done the hint is empty. The grants in pizza_support.cpp list
  // the same flag under step 1.
  if (Global::isPizzaFirstOrderOnBoardingDone.Get()) return {};
  return {"guideEventKitchenPizza", "Ingredient_PizzaBaseRound_"};
}

// Together these two give the range that the serve profile walks through: the last product is
// kFirstProduct + kProductCount - 1.
int PizzaStreet::FirstProduct() const { return pizza_ids::kFirstProduct; }
int PizzaStreet::ProductCount() const { return pizza_ids::kProductCount; }

ProductKind PizzaStreet::KindOf(int productId) const {
  switch (productId) {
    case PizzaProductIds::PeachIcedTea:
      return ProductKind::mainBeverage;
    case PizzaProductIds::ChickenWings:
      return ProductKind::appetizer;
    case PizzaProductIds::ChocolateTruffle:
      return ProductKind::dessert;
    // Any other number counts as a dish, even one outside the street's range, so a new side needs
    // its own case here as well as its own entry in the serve profile.
    default:
      return ProductKind::dish;
  }
}

const ServeProfile& PizzaStreet::Serves() const { return PizzaServeProfile(); }

// The static pointer remains an owner, so the one rules object outlives the copies that callers
// drop.
std::shared_ptr<const PlateRules> PizzaStreet::Plates() const {
  static const auto rules = std::make_shared<const PizzaPlateRules>();
  return rules;
}

// The same seven flags appear in Grants, where the wings also carry a 2, so an item added to one
// list belongs in the other too.
const UnlockTable& PizzaStreet::Unlocks() const {
  using K = PizzaKitchenManager;
  // The wings bring the fryer and its dish, so they count twice.
  static const UnlockTable table{UnlockPolicy::storeByLevel,
                                 {
                                     UnlockFlag(ProductRow(K::wingsRow), Global::isChickenWingsUnlockedPizzaStreet, 2),
                                     UnlockFlag(IngredientRow(K::triangleRow), Global::PizzaBaseTriangleUnlocked),
                                     UnlockFlag(IngredientRow(K::squareRow), Global::PizzaBaseSquareUnlocked),
                                     UnlockFlag(IngredientRow(K::oliveRow), Global::PizzaOliveUnlocked),
                                     UnlockFlag(IngredientRow(K::jalapenoRow), Global::PizzaJalapenoUnlocked),
                                     UnlockFlag(IngredientRow(K::pepperoniRow), Global::PizzaPepperoniUnlocked),
                                     UnlockFlag(ProductRow(K::truffleRow), Global::ChocolateTruffleUnlocked),
                                 }};
  return table;
}

}  // namespace kalvette
