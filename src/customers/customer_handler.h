#pragma once
// The scene's customers: the level's customer lists, the characters that play
// them, and the product registry the order bubbles copy their icons from.
// TODO(customers): the handler in full (level list, arrival, patience, unpaid
// coins); only what the orders need is here.

#include <array>
#include <memory>
#include <vector>

#include "customers/customer_records.h"
#include "customers/order_icon_layout.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/scene.h"

namespace kalvette {

class CustomerHandler : public platform::Component {
 public:
  static CustomerHandler* instance() { return platform::Instance<CustomerHandler>::Get(); }

  // Children a character has before order icons are attached to it.
  static inline int customerDefaultChildCount = 8;

  std::vector<std::shared_ptr<CustomerDetail>> customerDetails;
  std::vector<std::shared_ptr<CustomerDetail>> customerDetailsForTotal;
  std::vector<std::shared_ptr<CustomerDetail>> cDetails;
  std::vector<platform::Ref<platform::Node>> Customers;
  // Entry k is the template of the street's product whose id is the street's first id plus k.
  std::vector<platform::Ref<platform::Node>> item;

  std::array<float, 3> offsetY = {0.764f, -0.025f, -0.775f};

  // --- orders: what a customer's order bubble shows (order_making.cpp) ---
  // Builds the arriving customer's order icons (hidden) and its dessert order.
  void GetOrder(int customerToCome, int availableCustomer);
  // The street's art the icons are painted from; the kitchen binds it at set-up.
  // TODO(kitchen): bind the street's sprite sheet when the kitchen sets up.
  OrderPictures orderPictures;
  // --- end of orders ---
};

}  // namespace kalvette
