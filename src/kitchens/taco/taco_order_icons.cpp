// How the taco street's orders show in a customer's bubble: tacos on their
// plate, chips in their basket and the empanada a little smaller; the flan
// is a dessert order of its own.

#include <algorithm>

#include "customers/order_icon_layout.h"
#include "kitchens/taco/taco_art_names.h"
#include "kitchens/taco/taco_lessons.h"
#include "kitchens/taco/taco_rows.h"
#include "kitchens/taco/taco_street.h"
#include "startup/upgrade_manager.h"

namespace kalvette {

using namespace taco;

namespace {

OrderIconRule Icon(int first, int last, float scale) {
  return {.firstId = first, .lastId = last, .scale = scale, .dx = -0.2f};
}

}  // namespace

const OrderIconLayout* TacoStreet::OrderIcons() const {
  static const OrderIconLayout layout = [] {
    OrderIconLayout l;
    l.firstProduct = kFirstProduct;
    l.y = {0.764f, -0.025f, -0.775f};
    l.rules = {Icon(704, 723, 0.62f), Icon(724, 726, 0.55f), Icon(727, 727, 0.5f)};
    for (OrderIconRule& r : l.rules) r.sortingOrder = 9;
    l.desserts = {{.productId = kFlan,
                   .templateIndex = kFlan - kFirstProduct,
                   .name = "SpecialItem2",
                   .shrink = 0.1f,
                   .dress = [](platform::Node& icon, const OrderPictures& pictures) {
                     const int level = std::min(PlainLevel(UpgradeTable::kProduct, kFlanRow), 2);
                     Paint(icon, pictures, std::string(taco_art::kFlan) + std::to_string(level));
                   }}};
    l.lessons = taco_lessons::OrderLessons();
    return l;
  }();
  return &layout;
}

}  // namespace kalvette
