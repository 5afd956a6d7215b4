/*
 * Small steps a street adds to a serve: showing a hidden display again, counting a drink served on
 * a dish, and watching whether the whole level tipped.
 */
#include "kitchen/serve_give_backs.h"

#include "customers/customer_handler.h"
#include "kitchen/play_reporter.h"
#include "platform/node.h"
#include "platform/sprite_renderer.h"
#include "quests/custom_quest_manager.h"
#include "quests/daily_quest_manager.h"
#include "state/level_counters.h"
#include "state/stored_counters.h"

namespace kalvette {

// Both switches are set, because an active node with its renderer off would still show nothing.
void ShowAgain(platform::Node& node) {
  node.SetActive(true);
  if (auto* r = node.GetComponent<platform::SpriteRenderer>()) r->SetEnabled(true);
}

void DrinkOnPlateServed() {
  DailyQuestManager::OnEventForQuest(QuestType::Beverages, QuestSubType::None, -1, -1);
  Global::totalNoOfDrinksServed.Set(Global::totalNoOfDrinksServed.Get() + 1);
  // The daily quest event and the stored total above count in any case; the timed quest counters
  // below have conditions of their own.
  if (!TimedQuestsCount()) return;
  CustomQuestManager::totalDrinksServed += 1;
  if (TimedQuestHere()) CustomQuestManager::totalDrinksServedInLoc += 1;
}

void TipEveryCustomer(const ServeReport& served, bool& everyCustomerTipped) {
  if (served.tip <= 0) return;
  Global::noOfCustomersGaveTipInALevel += 1;
  const CustomerHandler* customers = CustomerHandler::instance();
  const int level = customers ? static_cast<int>(customers->customerDetails.size()) : 0;
  // In a level of 3 customers the third tip sets the flag. An unknown or empty level never sets
  // it, and nothing here clears it.
  if (level > 0 && Global::noOfCustomersGaveTipInALevel >= level) everyCustomerTipped = true;
}

}  // namespace kalvette
