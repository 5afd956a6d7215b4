/*
 * Decides what may be dropped on a candy-floss cone, lists what each product is made of and maps
 * ingredients to their price rows. Place asks TakesTopping, which asks HasScoop, and the cone is
 * changed only after a yes. ConeRecipes is built from the menu on first use and shared from then
 * on.
 */
#include "kitchens/icecream/icecream_plate_rules.h"

#include <algorithm>

#include "kitchen/product_manager.h"
#include "kitchens/icecream/icecream_menu.h"
#include "kitchens/icecream/icecream_product_ids.h"
#include "kitchens/icecream/icecream_street.h"

namespace kalvette {

using namespace icecream;

namespace {

// Relies on the topping ids being one unbroken run, 71 to 75.
bool IsTopping(int id) { return id >= kSourPatch && id <= kChocolateCandy; }

}  // namespace

const std::vector<std::vector<int>>& IcecreamConeRules::ConeRecipes() {
  static const std::vector<std::vector<int>> table = [] {
    std::vector<std::vector<int>> t;
    for (int id = IcecreamStreet::kFirstProduct; id < IcecreamStreet::kFirstProduct + IcecreamStreet::kProductCount;
         ++id) {
      const Cone* cone = ConeById(id);
      // An id without a cone still takes an entry, so entry i stays product kFirstProduct + i.
      t.push_back(cone ? cone->ingredients : std::vector<int>{-1});
    }
    return t;
  }();
  return table;
}

int IcecreamConeRules::TemplateCount() const { return IcecreamStreet::kProductCount; }
int IcecreamConeRules::FirstProduct() const { return IcecreamStreet::kFirstProduct; }

bool IcecreamConeRules::HasScoop(const ProductManager& cone) {
  return std::any_of(kMakerFlavour.begin(), kMakerFlavour.end(), [&cone](int id) { return cone.Holds(id); });
}

bool IcecreamConeRules::TakesTopping(const ProductManager& cone, int id) {
  if (!IsTopping(id) || cone.Holds(id) || cone.didOverflowicecream || !cone.Holds(kCandyFlossCone)) return false;
  const auto held = cone.ingredientIDs.size();
  // Both limits come to three toppings: cone, scoop and two toppings are four ids and take one
  // more; without the scoop the same cone holds three.
  return HasScoop(cone) ? held <= 4 : held <= 3;
}

bool IcecreamConeRules::Place(ProductManager& cone, int id) const {
  // A refusal leaves the cone and the shared added flag untouched.
  if (!TakesTopping(cone, id)) return false;
  ProductManager::added = true;
  cone.Add(id);
  cone.ShowLayer(id);
  return true;
}

// Rows of the street's ingredient table: the cone, then each scoop and topping
// in the order they open.
std::optional<int> IcecreamConeRules::PriceRow(int id) const {
  switch (id) {
    case kCandyFlossCone:
      return coneRow;
    case kLavender:
      return lavenderRow;
    case kSourPatch:
      return sourPatchRow;
    case kRaspberry:
      return raspberryRow;
    case kToffeePopcorn:
      return toffeePopcornRow;
    case kCaramel:
      return caramelRow;
    case kWaferCigar:
      return waferCigarRow;
    case kMatcha:
      return matchaRow;
    case kChocolateCandy:
      return chocolateCandyRow;
    case kCrystalizedFlower:
      return crystalizedFlowerRow;
    default:
      return std::nullopt;
  }
}

}  // namespace kalvette
