/*
 * Answers the shared code's questions about this street: which kitchen component to attach, which
 * product ids are its own and what kind each is, and what levels unlock. The reward, the plate
 * rules and the unlock table are function-local statics, built on the first call and handed out
 * again on later ones, so callers share one object. Joining the street and showing a result are
 * passed straight on to space_lessons.
 */
#include "kitchens/space/space_street.h"

#include "customers/customer_street.h"
#include "kitchens/space/space_art_names.h"
#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_lessons.h"
#include "kitchens/space/space_plate_rules.h"
#include "kitchens/space/space_product_ids.h"
#include "kitchens/space/space_serve_profile.h"
#include "platform/node.h"
#include "state/stored_desserts.h"
#include "state/stored_progress.h"
#include "state/stored_unlocks.h"

namespace kalvette {

using Ids = SpaceProductIds;

Kitchen& SpaceStreet::AddKitchen(platform::Node& node) const {
  return node.AddComponent<SpaceStreetKitchenManager>(*this);
}

std::string SpaceStreet::BackdropArt() const { return std::string(space_art::kBundle); }

int SpaceStreet::FirstProduct() const { return Ids::kFirstProduct; }
int SpaceStreet::ProductCount() const { return Ids::kCount; }

// Only the drink, the appetizer and the dessert are named. Any other id counts as a dish, even one
// outside this street's range, so a new product that is not a dish needs its own case.
ProductKind SpaceStreet::KindOf(int productId) const {
  switch (productId) {
    case Ids::neutronZing:
      return ProductKind::mainBeverage;
    case Ids::spaceKabab:
      return ProductKind::appetizer;
    case Ids::tessaractChurros:
      return ProductKind::dessert;
    default:
      return ProductKind::dish;
  }
}

void SpaceStreet::Join() const { space_lessons::AddSteps(); }

void SpaceStreet::ResultShown() const { space_lessons::ResultShown(); }

const StreetReward* SpaceStreet::AllStarsReward() const {
  // The flag goes in by address, so reading through it gives its present state, not the state when
  // the reward was built.
  static const StreetReward reward{.gems = 20, .claimed = &Global::IsSpaceStreetAllLevelsCompleted};
  return &reward;
}

const ServeProfile& SpaceStreet::Serves() const { return SpaceServeProfile(); }

std::shared_ptr<const PlateRules> SpaceStreet::Plates() const {
  // Callers share ownership of one const rules object.
  static const auto rules = std::make_shared<const SpacePlateRules>();
  return rules;
}

const UnlockTable& SpaceStreet::Unlocks() const {
  using K = SpaceStreetKitchenManager;
  // The kabab, the crab and the burrito each bring two new things to serve.
  static const UnlockTable table{
      UnlockPolicy::storeByLevel,
      {
          UnlockFlag(ProductRow(K::spaceKababRow), Global::SpaceKababUnlocked, 2),
          UnlockFlag(IngredientRow(K::grilledSpaceCrabRow), Global::GrilledSpaceCrabUnlocked, 2),
          UnlockFlag(IngredientRow(K::astroBurritoRow), Global::AstroBurritoUnlocked, 2),
          UnlockFlag(IngredientRow(K::whiteRiceRow), Global::WhiteRiceWithChopStickUnlocked),
          UnlockFlag(ProductRow(K::tessaractChurrosRow), Global::TessaractChurrosUnlocked),
      }};
  return table;
}

}  // namespace kalvette
