// How the waffle street's orders show in a customer's bubble: a plated dish
// large with its layers, the drinks and the cupcake a little smaller.

#include "customers/order_icon_layout.h"
#include "kitchens/waffle/waffle_product_ids.h"
#include "kitchens/waffle/waffle_step_ids.h"
#include "kitchens/waffle/waffle_street.h"
#include "state/stored_guides.h"

namespace kalvette {

const OrderIconLayout* WaffleStreet::OrderIcons() const {
  static const OrderIconLayout layout = [] {
    using namespace waffle_ids;
    OrderIconLayout l;
    l.firstProduct = kFirstProduct;
    l.y = kWaffleBubbleY;
    l.rules = {
        {.firstId = kFirstProduct, .lastId = kHotChocolate - 1, .scale = 0.64f, .dx = -0.2f},
        {.firstId = kHotChocolate, .lastId = kChocolateShake, .scale = 0.66f, .dx = -0.2f, .sortingOrder = 9},
    };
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
