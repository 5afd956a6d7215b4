// How the sandwich street's orders show in a customer's bubble: a sandwich on
// its plate, built of the same layers as on the block; the cola glass, the
// soup bowl, and the cookies as a dessert order of their own.

#include <algorithm>

#include "customers/order_icon_layout.h"
#include "kitchens/sandwich/sandwich_rows.h"
#include "kitchens/sandwich/sandwich_street.h"
#include "startup/upgrade_manager.h"

namespace kalvette {

using namespace sandwich;

const OrderIconLayout* SandwichStreet::OrderIcons() const {
  static const OrderIconLayout layout = [] {
    OrderIconLayout l;
    l.firstProduct = kFirstProduct;
    l.y = {kSandwichBubbleY[0], kSandwichBubbleY[1], kSandwichBubbleY[2]};
    l.rules = {
        {.firstId = kFirstProduct, .lastId = kLastSandwich, .scale = 0.58f, .dx = -0.2f, .sortingOrder = 9},
        {.firstId = kCola, .lastId = kCola, .scale = 0.6f, .dx = -0.2f, .sortingOrder = 9},
        {.firstId = kSoup, .lastId = kSoup, .scale = 0.6f, .dx = -0.2f, .sortingOrder = 9},
    };
    l.desserts = {{.productId = kCookies,
                   .templateIndex = kCookies - kFirstProduct,
                   .name = "SpecialItem2",
                   .shrink = 0.1f,
                   .dress = [](platform::Node& icon, const OrderPictures& pictures) {
                     const int level = std::min(PlainLevel(UpgradeTable::kProduct, kCookiesRow), 2);
                     Paint(icon, pictures, "Cookie_" + std::to_string(level));
                   }}};
    return l;
  }();
  return &layout;
}

}  // namespace kalvette
