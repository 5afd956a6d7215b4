#include "kitchens/space/space_plate_rules.h"

#include "kitchens/space/space_kitchen_manager.h"
#include "kitchens/space/space_product_ids.h"
#include "kitchens/space/space_street.h"

namespace kalvette {

namespace {
using Ids = SpaceProductIds;
}

SpacePlateRules::SpacePlateRules() : plates_(SpaceStreet::kCity, SpaceStreetKitchenManager::Roles()) {
  // -1 lies on no plate: the kabab, the zing and the churros never match one.
  recipes_.assign(static_cast<std::size_t>(Ids::kCount), {-1});
  const auto& dishes = plates_.Recipes();
  for (int k = 0; k < SpaceStreetKitchenManager::Roles().DishCount(); ++k) {
    recipes_[static_cast<std::size_t>(Ids::Ss - Ids::kFirstProduct + k)] = dishes[static_cast<std::size_t>(k)];
  }
}

int SpacePlateRules::FirstProduct() const { return Ids::kFirstProduct; }

}  // namespace kalvette
