/*
 * Supplies the bubble layout for the street's orders: spans of product ids are matched to a scale,
 * an offset and a way of painting. Pizza spans are flagged for repainting, which runs through the
 * kitchen manager, while the tea, wings and truffle each have a dress function that picks a
 * picture by level. The layout is built on the first request and handed out by reference after
 * that.
 */
#include "kitchens/pizza/pizza_order_icons.h"

#include <algorithm>

#include "kitchens/pizza/pizza_kitchen_manager.h"
#include "kitchens/pizza/pizza_lessons.h"
#include "kitchens/pizza/pizza_plate_rules.h"

namespace kalvette {
namespace {

constexpr float kPizzaInBubble = 0.55f;

void RepaintPizza(platform::Node& icon, const OrderPictures&) {
  PizzaKitchenManager* kitchen = PizzaKitchenManager::instance();
  platform::Node* item = icon.Find("Item");
  // With no kitchen running, or no "Item" child in the icon, the icon is left as it was.
  if (kitchen && item) kitchen->DressPizza(*item, PizzaLook::baked);
}

void DressTea(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures, LevelPicture("teaDeliverySprite", PlainLevel(UpgradeTable::kProduct, 0)));
}

void DressWings(platform::Node& icon, const OrderPictures& pictures) {
  Paint(icon, pictures, LevelPicture("wings", PlainLevel(UpgradeTable::kProduct, PizzaKitchenManager::wingsRow)));
}

// The truffle's pictures stop at its top level, 2.
void DressTruffle(platform::Node& icon, const OrderPictures& pictures) {
  const int level = std::min(PlainLevel(UpgradeTable::kProduct, PizzaKitchenManager::truffleRow), 2);
  Paint(icon, pictures, LevelPicture("truffle", level));
}

OrderIconLayout Make() {
  OrderIconLayout layout;
  layout.firstProduct = pizza_ids::kFirstProduct;
  layout.y = {0.764f, -0.025f, -0.775f};
  // The spans skip id 25, the truffle, which is listed under the desserts instead.
  layout.rules = {
      // A pizza fills the bubble's width and leaves the bar beside it clear.
      {.firstId = 12, .lastId = 22, .scale = kPizzaInBubble, .dx = -0.2f, .repaint = true},
      {.firstId = 23, .lastId = 23, .scale = 0.8f, .dx = -0.2f, .sortingOrder = 9, .dress = DressTea},
      {.firstId = 24, .lastId = 24, .scale = 0.75f, .dx = -0.2f, .sortingOrder = 9, .dress = DressWings},
      {.firstId = 26, .lastId = 38, .scale = kPizzaInBubble, .dx = -0.2f, .repaint = true},
  };
  layout.repaint = RepaintPizza;
  // The truffle is asked for after the main order, at the customer.
  layout.desserts = {{.productId = 25,
                      .templateIndex = 25 - pizza_ids::kFirstProduct,
                      .name = "SpecialItem2",
                      .shrink = 0.1f,
                      .dress = DressTruffle}};
  layout.lessons = pizza_lessons::OrderLessons();
  return layout;
}

}  // namespace

const OrderIconLayout& PizzaOrderIcons() {
  // Levels are read inside the dress functions and not here, so keeping one layout does not freeze
  // the pictures.
  static const OrderIconLayout layout = Make();
  return layout;
}

}  // namespace kalvette
