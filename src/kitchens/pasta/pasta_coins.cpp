// Collecting the coin pile a customer left on the counter.

#include "customers/customer_handler.h"
#include "kitchens/pasta/kitchen_manager.h"
#include "platform/world.h"
#include "state/stored_ftue.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

void KitchenManager::CollectCoins(platform::Node& pile) {
  if (!CollectCoinPile(pile)) return;
  OnBoarding* lesson = OnBoarding::Instance();
  if (lesson && lesson->onBoardingPlaying) {
    // The first earning lets the lesson's second customer in and the clock run again.
    lesson->disableTimer = false;
    lesson->spawnSecondCustomerForOnBoarding = true;
    EnableDustBinCollider();
    if (CustomerHandler* customers = CustomerHandler::instance()) {
      customers->ResumeClock(static_cast<float>(platform::Time::time() - lesson->timeBeforeOnBoarding - 2));
    }
    lessons::CoinTapped();
  }
}

}  // namespace kalvette
