// The waffle street's kitchen, products and unlocks, as shared code asks.

#include "kitchen/street_levels.h"
#include "kitchens/waffle/waffle_kitchen_manager.h"
#include "kitchens/waffle/waffle_lessons.h"
#include "kitchens/waffle/waffle_plate_rules.h"
#include "kitchens/waffle/waffle_product_ids.h"
#include "kitchens/waffle/waffle_scene.h"
#include "kitchens/waffle/waffle_serve_profile.h"
#include "kitchens/waffle/waffle_street.h"
#include "platform/node.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

// Adds this street's lesson steps to the shared lessons; the street object itself is not changed.
void WaffleStreet::Join() const { waffle_lessons::AddSteps(); }

Kitchen& WaffleStreet::AddKitchen(platform::Node& node) const { return node.AddComponent<WaffleKitchenManager>(*this); }

void WaffleStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
  BuildWaffleKitchen(scene, kitchen);
}

int WaffleStreet::FirstProduct() const { return waffle_ids::kFirstProduct; }
int WaffleStreet::ProductCount() const { return waffle_ids::kProductCount; }

// Both shakes are side beverages while the hot chocolate is the main one, which keeps the
// machine's drink apart from the glasses. Any id without a case is a dish, so every waffle
// combination lands there, and so would a new drink until it gets a case.
ProductKind WaffleStreet::KindOf(int productId) const {
  using namespace waffle_ids;
  switch (productId) {
    case kHotChocolate:
      return ProductKind::mainBeverage;
    case kVanillaShake:
    case kChocolateShake:
      return ProductKind::sideBeverage;
    case kCupCake:
      return ProductKind::dessert;
    default:
      return ProductKind::dish;
  }
}

const ServeProfile& WaffleStreet::Serves() const { return WaffleServeProfile(); }

std::shared_ptr<const PlateRules> WaffleStreet::Plates() const {
  // One rules object serves all callers, and the static keeps it alive between uses.
  static const auto rules = std::make_shared<const WafflePlateRules>();
  return rules;
}

const UnlockTable& WaffleStreet::Unlocks() const {
  using K = WaffleKitchenManager;
  // The flags here are the ones the kitchen manager tests in Available, ShakeAvailable and
  // ShowDomes. A new item that can be locked has to be entered in both places, or the store and
  // the counter will disagree about it. The domes are the one appliance in the list. Chocolate
  // syrup and banana have no entry because they are there from the first level.
  static const UnlockTable table{
      UnlockPolicy::storeByLevel,
      {
          UnlockFlag(IngredientRow(K::strawberryRow), Global::StrawberryUnlock),
          UnlockFlag(IngredientRow(K::blackberryRow), Global::BlackberryUnlock),
          UnlockFlag(ProductRow(K::vanillaShakeRow), Global::VanilaMilkShakeUnlock),
          UnlockFlag(ProductRow(K::chocolateShakeRow), Global::ChocolateMilkShakeUnlock),
          UnlockFlag(ProductRow(K::cupCakeRow), Global::CupCakeUnlocked),
          UnlockFlag(IngredientRow(K::iceCreamRow), Global::IceCreanUnlock),
          UnlockFlag(IngredientRow(K::strawberrySyrupRow), Global::WaffleStrawberrySyrupUnlock),
          UnlockFlag(IngredientRow(K::mapleSyrupRow), Global::WaffleMapleSyrupUnlock),
          UnlockFlag(IngredientRow(K::blueberrySyrupRow), Global::WaffleBlueBerrySyrupUnlock),
          UnlockFlag(ApplianceRow(K::storageRow), Global::WaffleDomePlateUnlocked),
      }};
  return table;
}

// This one returns a view without copying the text, so the name has to be a constant that outlives
// the caller's use. BackdropArt makes a string of the same name, as the kitchen and its backdrop
// share their art.
std::string_view WaffleStreet::KitchenArt() const { return kWaffleArt; }
std::string WaffleStreet::BackdropArt() const { return kWaffleArt; }

}  // namespace kalvette
