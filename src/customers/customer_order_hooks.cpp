// Where the order bubble's contents and the dessert icons plug in.
// TODO(orders): order making, the bubble's icons and the dessert orders; until
// then an order is marked made, and a bubble shows no icons.

#include "customers/customer_handler.h"
#include "customers/move_customer.h"

namespace kalvette {

void CustomerHandler::GetOrder(int customerIndex, int /*characterIndex*/) {
  if (customerIndex < 0 || customerIndex >= static_cast<int>(customerDetails.size())) return;
  customerDetails[static_cast<size_t>(customerIndex)]->isOrdered = true;
}

void MoveCustomer::EnableItemOrdered() {}

void MoveCustomer::DestroySpecialItem() {
  if (customerOrderedSpecialItem.empty()) return;
  customerOrderedSpecialItem.clear();
  if (!customerDetail.empty() && customerDetail.front()->isServed) isGoing = true;
}

void MoveCustomer::InstantiateCheeseCake() {
  if (!customerOrderedSpecialItem.empty()) customerOrderedSpecialItem.front().isOrdered = true;
}

void MoveCustomer::InstantiateBruschetta() {
  if (!customerOrderedSpecialItem.empty()) customerOrderedSpecialItem.front().isOrdered = true;
}

}  // namespace kalvette
