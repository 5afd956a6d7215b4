// What the level's customers still owe, and sending away those out of patience.

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "startup/upgrade_manager.h"

namespace kalvette {

// Works from the live records alone: one method totals what billed customers have yet to pay, the
// other dismisses characters whose customers' patience ran out.
int CustomerHandler::CoinAmountForServedCustomerWhoDidNotPaid() const {
  int owed = 0;
  for (const auto& c : customerDetails) {
    if (c->billAmount == 0 || c->isCoinCollected) continue;
    // The upgrade's extra tip counts only beside a tip: bill 20, tip 3, extra 2 owe 25, without
    // the tip 20.
    owed += c->billAmount + c->tipAmount + (c->tipAmount > 0 ? UpgradeManager::extraTipAmount : 0);
  }
  return owed;
}

void CustomerHandler::WaitTimeOver() {
  for (const auto& c : customerDetails) {
    if (!c->isWaitingTimeOver) continue;
    platform::Node* character = CharacterOf(c->id);
    if (!character) continue;
    if (auto* move = character->GetComponent<MoveCustomer>()) move->SendAway();
    c->id = -1;
  }
}

}  // namespace kalvette
