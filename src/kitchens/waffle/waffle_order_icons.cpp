// How the waffle street's orders show in a customer's bubble: a plated dish
// large with its layers on the plate the player has bought, the drinks a
// little smaller at their own upgrade, and the cupcake at the customer.

#include "customers/order_icon_layout.h"
#include "kitchens/waffle/waffle_product_ids.h"
#include "kitchens/waffle/waffle_step_ids.h"
#include "kitchens/waffle/waffle_street.h"
#include "state/stored_guides.h"

namespace kalvette {
namespace {

// Upgrade rows the bubble's pictures follow.
constexpr int kPlatesRow = 2;        // appliance: the plates' look
constexpr int kHotChocolateRow = 0;  // product rows
constexpr int kVanillaShakeRow = 1;
constexpr int kChocolateShakeRow = 2;

// The dish's layers have one picture for every level; only the plate changes.
void RepaintDish(platform::Node& icon, const OrderPictures& pictures) {
  if (icon.ChildCount() == 0) return;
  Paint(icon, pictures, LevelPicture("plate", ChallengeLevel(UpgradeTable::kAppliance, kPlatesRow)));
}

// A drink in the cup or glass of its own row's level.
OrderIconRule Drink(int id, int productRow, const char* picture, float scale) {
  return {.firstId = id,
          .lastId = id,
          .scale = scale,
          .dx = -0.2f,
          .sortingOrder = 9,
          .dress = [productRow, picture](platform::Node& icon, const OrderPictures& pictures) {
            Paint(icon, pictures, LevelPicture(picture, ChallengeLevel(UpgradeTable::kProduct, productRow)));
          }};
}

}  // namespace

const OrderIconLayout* WaffleStreet::OrderIcons() const {
  static const OrderIconLayout layout = [] {
    using namespace waffle_ids;
    OrderIconLayout l;
    l.firstProduct = kFirstProduct;
    l.y = kWaffleBubbleY;
    l.rules = {
        {.firstId = kFirstProduct, .lastId = kHotChocolate - 1, .scale = 0.64f, .dx = -0.2f, .repaint = true},
        Drink(kHotChocolate, kHotChocolateRow, "cocoaCupFull", 0.66f),
        Drink(kVanillaShake, kVanillaShakeRow, "vanillaShake", 0.66f),
        Drink(kChocolateShake, kChocolateShakeRow, "chocolateShake", 0.66f),
    };
    l.repaint = RepaintDish;
    l.desserts = {
        {.productId = kCupCake, .templateIndex = kCupCake - kFirstProduct, .name = "SpecialItem2", .shrink = 0.1f}};
    // Each first-order lesson starts only on its own level.
    l.lessons = {
        {.productId = 272,
         .done = &Global::isLevel_1_OnboardingInWaffleStreetDone,
         .stepIndex = FirstCustomerInWaffleStreet,
         .onlyOnLevel = 1},
        {.productId = 360,
         .done = &Global::isLevel_15_OnboardingInWaffleStreetDone,
         .stepIndex = TapOnIceCream_Level15,
         .onlyOnLevel = 15},
        {.productId = 312,
         .done = &Global::isLevel_25_OnboardingInWaffleStreetDone,
         .stepIndex = TapOnIceCreamAgain,
         .onlyOnLevel = 25},
    };
    return l;
  }();
  return &layout;
}

}  // namespace kalvette
