// How the sandwich street's orders show in a customer's bubble: a sandwich on
// its plate, built of the same layers as on the block; the cola glass, the
// soup bowl, and the cookies as a dessert order of their own.

#include <algorithm>

#include "customers/order_icon_layout.h"
#include "kitchen/ingredient_details.h"
#include "kitchens/sandwich/sandwich_rows.h"
#include "kitchens/sandwich/sandwich_street.h"
#include "startup/upgrade_manager.h"

namespace kalvette {

using namespace sandwich;

namespace {

// The two slices are toasted at the bread's level; the fillings have one
// picture for every level.
void RepaintSandwich(platform::Node& icon, const OrderPictures& pictures) {
  const platform::Node* sandwich = icon.Find("Sandwich");
  if (!sandwich) return;
  const int level = ChallengeLevel(UpgradeTable::kIngredient, RowOf(kBread));
  for (const auto& layer : sandwich->Children()) {
    const auto* details = layer->GetComponent<IngredientDetails>();
    if (!details) continue;
    if (details->ID == kBread) Paint(*layer, pictures, LevelPicture("GrilledBread", level));
    if (details->ID == kBottomBread) Paint(*layer, pictures, LevelPicture("GrilledBread_Down", level));
  }
}

// A single product in the picture of its own product row's level.
auto ByProductRow(int row, const char* picture) {
  return [row, picture](platform::Node& icon, const OrderPictures& pictures) {
    Paint(icon, pictures, LevelPicture(picture, ChallengeLevel(UpgradeTable::kProduct, row)));
  };
}

}  // namespace

const OrderIconLayout* SandwichStreet::OrderIcons() const {
  static const OrderIconLayout layout = [] {
    OrderIconLayout l;
    l.firstProduct = kFirstProduct;
    l.y = {kSandwichBubbleY[0], kSandwichBubbleY[1], kSandwichBubbleY[2]};
    l.rules = {
        {.firstId = kFirstProduct,
         .lastId = kLastSandwich,
         .scale = 0.58f,
         .dx = -0.2f,
         .sortingOrder = 9,
         .repaint = true},
        {.firstId = kCola,
         .lastId = kCola,
         .scale = 0.6f,
         .dx = -0.2f,
         .sortingOrder = 9,
         .dress = ByProductRow(kColaRow, "ColaGlasses")},
        {.firstId = kSoup,
         .lastId = kSoup,
         .scale = 0.6f,
         .dx = -0.2f,
         .sortingOrder = 9,
         .dress = ByProductRow(kSoupRow, "Soup")},
    };
    l.repaint = RepaintSandwich;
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
