#include "customers/customer_handler.h"

#include <algorithm>

#include "customers/customer_id.h"
#include "kitchen/street.h"
#include "platform/world.h"

namespace kalvette {

void CustomerHandler::Awake() {
  if (!platform::Instance<CustomerHandler>::Get()) platform::Instance<CustomerHandler>::Set(this);
  const Street* street = Street::Current();
  customerDefaultChildCount = street ? street->CustomerDefaultChildCount() : 8;
}

// The handler's object is switched on as the level begins, so its first run is the clock's zero.
void CustomerHandler::Start() { startTime = static_cast<float>(platform::Time::time()); }

void CustomerHandler::ResumeClock(float start) {
  const float now = static_cast<float>(platform::Time::time());
  startTime = now - std::clamp(now - start, time, time + kMostAResumeTakes);
}

platform::Node* CustomerHandler::CharacterOf(int customerId) const {
  for (const auto& character : Customers) {
    auto* id = character ? character->GetComponent<CustomerID>() : nullptr;
    if (id && id->ID == customerId) return character.Get();
  }
  return nullptr;
}

}  // namespace kalvette
