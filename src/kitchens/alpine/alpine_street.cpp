// The Alpine street's kitchen, products, unlocks and order bubbles, as shared code asks.

#include "kitchens/alpine/alpine_street.h"

#include "customers/customer_street.h"
#include "customers/order_icon_layout.h"
#include "kitchen/kitchen.h"
#include "kitchen/product_details.h"
#include "kitchens/alpine/alpine_kitchen_manager.h"
#include "kitchens/alpine/alpine_lessons.h"
#include "kitchens/alpine/alpine_plate_rules.h"
#include "kitchens/alpine/alpine_rows.h"
#include "kitchens/alpine/alpine_scene.h"
#include "kitchens/alpine/alpine_serve_profile.h"
#include "platform/node.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"

namespace kalvette {

using namespace alpine;

int AlpineStreet::City() const { return kCity; }
int AlpineStreet::FirstProduct() const { return kFirstProduct; }
int AlpineStreet::ProductCount() const { return kProductCount; }

Kitchen& AlpineStreet::AddKitchen(platform::Node& node) const { return node.AddComponent<AlpineKitchenManager>(*this); }

void AlpineStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const {
  BuildAlpineKitchen(scene, kitchen);
}

// Three ids are matched by hand and whatever is left counts as a dish, even an id outside this
// street's range. A new drink or dessert needs its own line above the last return.
ProductKind AlpineStreet::KindOf(int productId) const {
  if (productId == kSho) return ProductKind::mainBeverage;
  if (productId == kFon) return ProductKind::merchandise;
  if (productId == kBlackForest) return ProductKind::dessert;
  return ProductKind::dish;
}

const ServeProfile& AlpineStreet::Serves() const { return AlpineServeProfile(); }

// Both names are qualified because the using directive puts alpine's PlateRules function beside
// kalvette's PlateRules type.
std::shared_ptr<const kalvette::PlateRules> AlpineStreet::Plates() const { return alpine::PlateRules(); }

// Each item unlocked counts once towards the items unlocked, as on every other street.
const UnlockTable& AlpineStreet::Unlocks() const {
  // Made on the first call and kept, as callers receive a reference. The schorle, fondue and cake
  // flags sit on product rows, the others on ingredient rows, so a new flag must name the right
  // kind of row.
  static const UnlockTable table{UnlockPolicy::storeByLevel,
                                 {
                                     UnlockFlag(ProductRow(kSchorleRow), Global::AlpineShorleUnlock),
                                     UnlockFlag(ProductRow(kFondueRow), Global::AlpineFondueUnlock),
                                     UnlockFlag(ProductRow(kCakeRow), Global::AlpineBlackForestCakeUnlocked),
                                     UnlockFlag(IngredientRow(RowOf(kMustard)), Global::AlpineMustardSauceUnlock),
                                     UnlockFlag(IngredientRow(RowOf(kSauerkraut)), Global::AlpineSauerkrautUnlock),
                                     UnlockFlag(IngredientRow(RowOf(kRosti)), Global::AlpineRostiUnlock),
                                     UnlockFlag(IngredientRow(RowOf(kCheese)), Global::AlpineCheeseUnlock),
                                     UnlockFlag(IngredientRow(RowOf(kCurry)), Global::AlpineCurrySauceUnlock),
                                 }};
  return table;
}

namespace {

// A dish in the bubble stands on the plate the kitchen makes it on, at the
// look that row gives it there. Potato skins have one look at every level.
void LayOnTheKitchensPlate(platform::Node& icon, const OrderPictures& pictures) {
  const Kitchen* kitchen = Kitchen::Current();
  const auto* product = icon.GetComponent<ProductDetails>();
  // The icon keeps its picture when no kitchen is current, when it has no product details, or when
  // its first ingredient is missing or negative. The empty test has to come before front(), which
  // is undefined on an empty list.
  if (!kitchen || !product || product->ingredientsContains.empty() || product->ingredientsContains.front() < 0) return;
  // The first ingredient alone decides. The level comes from the plate's appliance row, so
  // upgrading the food does not change the plate drawn here.
  if (MadeOn(product->ingredientsContains.front()) == Place::plate)
    Paint(icon, pictures, LevelPicture("plate", kitchen->EffectiveLevel(ApplianceRow(kPlateLook))));
}

// The schorle and the fondue show the look of their own row.
OrderIconRule OwnLook(int id, const char* picture, int productRow) {
  // First and last id are the same, so the rule covers one product. The picture name is kept as a
  // bare pointer in a layout that lives on, so pass a string literal.
  return {.firstId = id,
          .lastId = id,
          .scale = 0.7f,
          .dx = -0.2f,
          .sortingOrder = 9,
          .repaint = true,
          .dress = [picture, productRow](platform::Node& icon, const OrderPictures& pictures) {
            // The level is read at each painting, so a changed level shows without rebuilding the
            // layout.
            Paint(icon, pictures, LevelPicture(picture, ChallengeLevel(UpgradeTable::kProduct, productRow)));
          }};
}

}  // namespace

const OrderIconLayout& AlpineOrderIcons() {
  // The lambda runs once, on the first call, and later calls return the same layout. Anything that
  // depends on a level therefore belongs in a dress or repaint function, not in the values set
  // here.
  static const OrderIconLayout layout = [] {
    OrderIconLayout l;
    l.firstProduct = kFirstProduct;
    l.y = {0.764f, -0.025f, -0.775f};
    l.rules = {
        {.firstId = kRos, .lastId = kLastPre, .scale = 0.55f, .dx = -0.2f, .repaint = true},
        {.firstId = kPotS, .lastId = kLastPotS, .scale = 0.6f, .dx = -0.2f, .repaint = true},
        OwnLook(kFon, "fondue", kFondueRow),
        OwnLook(kSho, "schorle", kSchorleRow),
    };
    l.repaint = LayOnTheKitchensPlate;
    // The bratwurst is taught on the first level, the rosti on the level it opens.
    l.lessons = {
        {.productId = kPreKet,
         .done = &Global::TeachBratwurstDone,
         .stepIndex = HelloWillTeachHowToMakeBratwurst,
         .onlyOnLevel = 1},
        {.productId = kRos, .done = &Global::TeachRostiDone, .stepIndex = YouHaveUnlockedRosti, .onlyOnLevel = 12},
    };
    l.desserts = {{.productId = kBlackForest,
                   .templateIndex = kBlackForest - kFirstProduct,
                   .name = "SpecialItem2",
                   .shrink = 0.1f,
                   .dress = [](platform::Node& icon, const OrderPictures& pictures) {
                     // Capped at 2: a stored level of 3 paints the same picture as 2, while 0 and
                     // 1 keep their own.
                     const int level = std::min(PlainLevel(UpgradeTable::kProduct, kCakeRow), 2);
                     Paint(icon, pictures, LevelPicture("blackForest", level));
                   }}};
    return l;
  }();
  return layout;
}

// Points at the static layout, so the result is never null and stays valid after the call.
const OrderIconLayout* AlpineStreet::OrderIcons() const { return &AlpineOrderIcons(); }

const CustomerStreet& AlpineStreet::Customers() const {
  // AlpineCustomerStreet returns by value; keeping the result in a static gives the returned
  // reference something that outlives the call.
  static const CustomerStreet customers = AlpineCustomerStreet();
  return customers;
}

}  // namespace kalvette
