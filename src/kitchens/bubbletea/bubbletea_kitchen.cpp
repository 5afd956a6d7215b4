// The bubble tea street's kitchen, products and unlocks, as shared code asks.

#include "kitchen/street_levels.h"
#include "kitchens/bubbletea/bubbletea_kitchen_manager.h"
#include "kitchens/bubbletea/bubbletea_plate_rules.h"
#include "kitchens/bubbletea/bubbletea_product_ids.h"
#include "kitchens/bubbletea/bubbletea_scene.h"
#include "kitchens/bubbletea/bubbletea_street.h"
#include "platform/node.h"
#include "state/stored_desserts.h"
#include "state/stored_unlocks.h"

namespace kalvette {

// The street hands itself to the manager's constructor, and the caller gets the new component back
// as a plain Kitchen, so shared code need not know the concrete type.
Kitchen& BubbleTeaStreet::AddKitchen(platform::Node& node) const {
  return node.AddComponent<BubbleTeaKitchenManager>(*this);
}

void BubbleTeaStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
  BuildBubbleTeaKitchen(scene, kitchen);
}

int BubbleTeaStreet::FirstProduct() const { return bubbletea_ids::kFirstProduct; }
int BubbleTeaStreet::ProductCount() const { return bubbletea_ids::kProductCount; }

// The merchandise test runs first, then two single ids are picked out. Whatever is left counts as
// a dish, so an unknown id that fails all three tests comes back as a dish too.
ProductKind BubbleTeaStreet::KindOf(int productId) const {
  using namespace bubbletea_ids;
  if (IsMerchandise(productId)) return ProductKind::merchandise;
  if (productId == kPretzel) return ProductKind::appetizer;
  if (productId == kFortuneCookies) return ProductKind::dessert;
  return ProductKind::dish;
}

// Built on the first call and then shared: each caller holds a pointer to the same const rules
// object.
std::shared_ptr<const PlateRules> BubbleTeaStreet::Plates() const {
  static const auto rules = std::make_shared<const BubbleTeaPlateRules>();
  return rules;
}

const UnlockTable& BubbleTeaStreet::Unlocks() const {
  using K = BubbleTeaKitchenManager;
  // Each entry ties an upgrade row to its stored unlock flag. Ingredient and product rows go
  // through different helpers, so a row constant must stay with its own helper as well as its own
  // flag. The table is static because the method returns a reference to it.
  static const UnlockTable table{
      UnlockPolicy::storeByLevel,
      {
          UnlockFlag(IngredientRow(K::strawberryRaspberryRow), Global::BubbleTeaStrawberryAndRaspberryUnlock),
          UnlockFlag(IngredientRow(K::blueberryBlackberryRow), Global::BubbleTeaBlackberryAndBlueberryUnlock),
          UnlockFlag(IngredientRow(K::mangoPassionFruitRow), Global::BubbleTeaMangoAndPassionFruitUnlock),
          UnlockFlag(IngredientRow(K::coconutVanillaRow), Global::BubbleTeaCoconutAndVanillaUnlock),
          UnlockFlag(IngredientRow(K::fruitGarnishRow), Global::BubbleTeaFruitGarnishUnlock),
          UnlockFlag(ProductRow(K::cookiesRow), Global::BubbleTeaFortuneCookiesUnlock),
          UnlockFlag(ProductRow(K::cupsRow), Global::BubbleTeaCupsUnlock),
          UnlockFlag(ProductRow(K::lollipopRow), Global::BubbleTeaLollipopUnlock),
          UnlockFlag(ProductRow(K::balloonRow), Global::BubbleTeaBalloonUnlock),
          UnlockFlag(ProductRow(K::popcornRow), Global::BubbleTeaPopcornUnlock),
          UnlockFlag(ProductRow(K::pretzelRow), Global::BubbleTeaPretzelUnlock),
      }};
  return table;
}

std::string_view BubbleTeaStreet::KitchenArt() const { return kBubbleTeaArt; }
std::string BubbleTeaStreet::BackdropArt() const { return kBubbleTeaArt; }

}  // namespace kalvette
