/*
 * Answers the shared code's questions about this street by handing over its kitchen, product
 * kinds, rules and tables. Most answers pass straight on to a builder or table elsewhere in the
 * street's code. Plates, Unlocks and Customers build their answer on the first call and return the
 * same object from then on, so callers may hold on to it. The street object itself keeps no
 * changing state, which is why these methods can be const.
 */
#include "kitchens/texmex/texmex_street.h"

#include "customers/customer_street.h"
#include "kitchen/pan_plate_rules.h"
#include "kitchen/products.h"
#include "kitchens/texmex/maxicon_kitchen_manager.h"
#include "kitchens/texmex/texmex_order_icons.h"
#include "kitchens/texmex/texmex_product_ids.h"
#include "kitchens/texmex/texmex_scene.h"
#include "kitchens/texmex/texmex_serve_profile.h"
#include "platform/node.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

// The kitchen component is created on the given node with this street as its argument, which ties
// the shared kitchen code to the right city.
Kitchen& TexMexStreet::AddKitchen(platform::Node& node) const {
  return node.AddComponent<MaxiconKitchenManager>(*this);
}

void TexMexStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
  BuildTexMexKitchen(scene, kitchen);
}

std::string TexMexStreet::BackdropArt() const { return std::string(kTexMexArt); }

// An id without a case counts as a dish, so the many combinations of main and sides need no list.
// A new drink, appetizer or dessert must get a case here and an entry in the serve profile, or it
// is handled as a plate.
ProductKind TexMexStreet::KindOf(int productId) const {
  switch (productId) {
    case TexMexProductIds::strawberrySmoothie:
      return ProductKind::mainBeverage;
    case TexMexProductIds::corn:
      return ProductKind::appetizer;
    case TexMexProductIds::churros:
      return ProductKind::dessert;
    default:
      return ProductKind::dish;
  }
}

const ServeProfile& TexMexStreet::Serves() const { return TexMexServeProfile(); }

std::shared_ptr<const PlateRules> TexMexStreet::Plates() const {
  // One rules object is shared by every caller; the static keeps its own share, so it stays alive
  // after the last caller lets go.
  static const auto rules = std::make_shared<const PanPlateRules>(2, MaxiconKitchenManager::Roles());
  return rules;
}

const UnlockTable& TexMexStreet::Unlocks() const {
  using K = MaxiconKitchenManager;
  // Corn, chicken steak and chimichangas each bring two new things to serve.
  static const UnlockTable table{UnlockPolicy::storeByLevel,
                                 {
                                     UnlockFlag(ProductRow(K::cornRow), Global::CornUnlocked, 2),
                                     UnlockFlag(IngredientRow(K::chickenSteakRow), Global::ChickenSteakUnlocked, 2),
                                     UnlockFlag(IngredientRow(K::chimichangaRow), Global::ChimichangaUnlocked, 2),
                                     UnlockFlag(IngredientRow(K::riceRow), Global::RiceUnlocked),
                                     UnlockFlag(ProductRow(K::churrosRow), Global::ChurrosUnlocked),
                                 }};
  return table;
}

// Takes the address of what the function returns by reference, so the layout must live as long as
// the street is in use.
const OrderIconLayout* TexMexStreet::OrderIcons() const { return &TexMexOrderIcons(); }

const CustomerStreet& TexMexStreet::Customers() const {
  static const CustomerStreet customers = TexMexCustomerStreet();
  return customers;
}

}  // namespace kalvette
