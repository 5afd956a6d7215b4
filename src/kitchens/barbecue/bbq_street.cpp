/*
 * Describes the barbecue street to the shared code: which product ids it owns and of what kind,
 * what unlocks, which kitchen runs it and how its orders are drawn. The unlock table, icon layout
 * and customer rules are built on first use and then kept for the whole run, so callers may hold
 * the references. Whatever changes during play, such as an upgrade level, is therefore read inside
 * the callbacks when an icon is drawn, not when the tables are built.
 */
#include "kitchens/barbecue/bbq_street.h"
#include "kitchens/barbecue/bbq_step_ids.h"

#include <algorithm>

#include "customers/customer_street.h"
#include "customers/order_icon_layout.h"
#include "kitchen/kitchen.h"
#include "kitchen/product_details.h"
#include "kitchens/barbecue/bbq_kitchen_manager.h"
#include "kitchens/barbecue/bbq_plate_rules.h"
#include "kitchens/barbecue/bbq_rows.h"
#include "kitchens/barbecue/bbq_scene.h"
#include "kitchens/barbecue/bbq_serve_profile.h"
#include "platform/node.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "tutorial/step_ids.h"

namespace kalvette {

using namespace bbq;

int BbqStreet::City() const { return kCity; }
int BbqStreet::FirstProduct() const { return kFirstProduct; }
int BbqStreet::ProductCount() const { return kProductCount; }

Kitchen& BbqStreet::AddKitchen(platform::Node& node) const { return node.AddComponent<BBQKitchenManager>(*this); }

void BbqStreet::BuildKitchen(platform::Scene& scene, platform::Node& kitchen) const { BuildBbqKitchen(scene, kitchen); }

// The tests run from single ids to a range, and whatever is left is a dish, so an id this street
// doesn't own is also called a dish. New merchandise needs an id between kLollipopItem and
// kCapItem, both included, or a test of its own.
ProductKind BbqStreet::KindOf(int productId) const {
  if (productId == kRb) return ProductKind::mainBeverage;
  if (productId == kPie) return ProductKind::dessert;
  if (productId >= kLollipopItem && productId <= kCapItem) return ProductKind::merchandise;
  return ProductKind::dish;
}

const ServeProfile& BbqStreet::Serves() const { return BbqServeProfile(); }

// With bbq's names brought in above, the bare name would meet both the type in kalvette and the
// function in bbq, so both are written with their namespace.
std::shared_ptr<const kalvette::PlateRules> BbqStreet::Plates() const { return bbq::PlateRules(); }

// The literal ingredient rows 3 to 9 pair with the same flags in Grants(), so a row that moves
// must change in both. The pork chop, mashed potato, hush puppies and cotton candy have no flag
// here.
const UnlockTable& BbqStreet::Unlocks() const {
  // This street's unlocks add nothing to the count of items unlocked. Root
  // beer and zucchini open by level like the rest: each is first asked for
  // alone at its own level, and both stand ready when the mac and cheese and
  // corn dog lessons put them on top.
  static const UnlockTable table{UnlockPolicy::storeByLevel,
                                 {
                                     UnlockFlag(IngredientRow(3), Global::BBQGrilledCornUnlock, 0),
                                     UnlockFlag(IngredientRow(4), Global::BBQRootBeerUnlock, 0),
                                     UnlockFlag(IngredientRow(5), Global::BBQGrilledZucchiniUnlock, 0),
                                     UnlockFlag(IngredientRow(6), Global::BBQMacCheeseUnlock, 0),
                                     UnlockFlag(IngredientRow(7), Global::BBQBreadUnlock, 0),
                                     UnlockFlag(IngredientRow(8), Global::BBQBakedBeansUnlock, 0),
                                     UnlockFlag(IngredientRow(9), Global::BBQCornDogUnlock, 0),
                                     UnlockFlag(ProductRow(kKeyLimePie), Global::BBQKeyLimePieUnlock, 0),
                                     UnlockFlag(ProductRow(kLollipop), Global::BBQLollipopUnlock, 0),
                                     UnlockFlag(ProductRow(kMug), Global::BBQMugsUnlock, 0),
                                     UnlockFlag(ProductRow(kCap), Global::BBQCapsUnlock, 0),
                                 }};
  return table;
}

namespace {

// A dish in the bubble stands on the plate or tray the kitchen makes it on, at
// the look that row gives it there; the oven's and fryer's dishes are one picture.
void LayOnTheKitchensPlate(platform::Node& icon, const OrderPictures& pictures) {
  const Kitchen* kitchen = Kitchen::Current();
  const auto* product = icon.GetComponent<ProductDetails>();
  // An icon that fails a test keeps the picture it already has. The empty test must stay ahead of
  // front(), which may not be called on an empty recipe.
  if (!kitchen || !product || product->ingredientsContains.empty() || product->ingredientsContains.front() < 0) return;
  const auto& recipe = product->ingredientsContains;
  // The first and last ingredients decide the place; a recipe of one ingredient passes the same
  // one twice.
  switch (MadeOn(recipe.front(), recipe.back())) {
    case Place::mainPlate:
      // The look follows the kPlateLook row, not kPlates, which is the row SetOutPlate uses.
      Paint(icon, pictures, LevelPicture("plate", kitchen->EffectiveLevel(ApplianceRow(kPlateLook))));
      break;
    case Place::sideTray:
      Paint(icon, pictures, LevelPicture("sideTray", kitchen->EffectiveLevel(ApplianceRow(kSideTrays))));
      break;
    default:
      break;
  }
}

}  // namespace

const OrderIconLayout& BbqOrderIcons() {
  static const OrderIconLayout layout = [] {
    OrderIconLayout l;
    l.firstProduct = kFirstProduct;
    l.y = {0.764f, -0.025f, -0.775f};
    // Id 240 lies in neither range, so no rule here covers it. The first range alone asks for a
    // repaint.
    l.rules = {
        {.firstId = 216, .lastId = 239, .scale = 0.55f, .dx = -0.2f, .repaint = true},
        {.firstId = 241, .lastId = 244, .scale = 0.7f, .dx = -0.2f, .sortingOrder = 9},
    };
    l.repaint = LayOnTheKitchensPlate;
    // The template index counts from kFirstProduct, the same base as firstProduct above, so the
    // two must move together.
    l.desserts = {{.productId = kPie,
                   .templateIndex = kPie - kFirstProduct,
                   .name = "SpecialItem2",
                   .shrink = 0.1f,
                   .dress = [](platform::Node& icon, const OrderPictures& pictures) {
                     // The pie's pictures stop at level 2: a stored level of 3 is drawn as 2,
                     // while 0 and 1 stay as they are. The level is read each time an icon is
                     // dressed, so an upgrade shows on the next one.
                     const int level = std::min(PlainLevel(UpgradeTable::kProduct, kKeyLimePie), 2);
                     Paint(icon, pictures, LevelPicture("keyLimePie", level));
                   }}};
    // The first mashed potato and the first pork chop are one lesson with one flag.
    l.lessons = {
        {.productId = kMp, .done = &Global::isMashPotatoOnBoardingDone, .stepIndex = customerOrderMashPotato},
        {.productId = kPc, .done = &Global::isMashPotatoOnBoardingDone, .stepIndex = timeToBBQ},
        {.productId = kRbMc, .done = &Global::isMacNCheeseOnBoardingDone, .stepIndex = macNCheeseOvenReady},
        {.productId = kCdGz, .done = &Global::isCornDogOnBoardingDone, .stepIndex = cornDogFryerAvailable},
    };
    return l;
  }();
  return layout;
}

const OrderIconLayout* BbqStreet::OrderIcons() const { return &BbqOrderIcons(); }

const CustomerStreet& BbqStreet::Customers() const {
  // BbqCustomerStreet returns by value; the static keeps that result alive so that the reference
  // handed out doesn't dangle.
  static const CustomerStreet customers = BbqCustomerStreet();
  return customers;
}

}  // namespace kalvette
