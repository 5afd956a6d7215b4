// The order bubble pops in, dips once and only then shows the bar and the dishes.

#include <glm/glm.hpp>

#include "appliances/drink_dispenser.h"
#include "customers/move_customer.h"
#include "customers/order_icon_layout.h"
#include "platform/tween_move_towards.h"
#include "state/stored_guides.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

platform::Routine MoveCustomer::ScaleItemBG() {
  if (!itemBG) co_return;
  platform::Node& frame = itemBG->node();
  const glm::vec3 full(itemBGScale[0], itemBGScale[1], itemBGScale[2]);
  frame.SetLocalScale(glm::vec3(0));
  while (frame.LocalScale() != full) {
    co_await platform::Seconds(0.01);
    frame.SetLocalScale(platform::MoveTowards(frame.LocalScale(), full, 0.3f));
  }
  StartRoutine(BouncyEffect());
}

platform::Routine MoveCustomer::BouncyEffect() {
  if (!itemBG) co_return;
  platform::Node& frame = itemBG->node();
  const glm::vec3 grow = frame.LocalScale();
  const glm::vec3 shrink(grow.x - 0.2f, grow.y - 0.2f, grow.z);
  bool shrinking = true;
  for (int count = 0; count < 2;) {
    co_await platform::EndOfFrame();
    const glm::vec3 to = shrinking ? shrink : grow;
    frame.SetLocalScale(platform::MoveTowards(frame.LocalScale(), to, 0.2f));
    if (frame.LocalScale() == to) {
      shrinking = !shrinking;
      ++count;
    }
  }
  co_await platform::Seconds(0.025);
  if (waitingBar && waitingBar->Parent()) waitingBar->Parent()->SetActive(true);
  EnableItemOrdered();
}

platform::Routine MoveCustomer::ShowOnBoardingMsg(int onBoardingIndex) {
  co_await platform::Seconds(1);
  OnBoarding* lesson = OnBoarding::Instance();
  if (!lesson) co_return;
  switch (onBoardingIndex) {
    case 0:
      if (!Global::isPastaOnBoardingDone.Get()) lesson->DisplayInGameOnBoarding(firstCustomerCameMsg);
      break;
    case 1:
      lesson->orderedCoffeeFirstTime = true;
      lesson->DisplayInGameOnBoarding(customerWantsCoffeeMsg);
      if (BeverageManager* machine = BeverageManager::instance(); machine && machine->SpoutCount() > 0) {
        machine->StartNow(0);
      }
      break;
    case 2:
      lesson->DisplayInGameOnBoarding(makeGarlicBreadMsg);
      break;
    default:
      // The other streets' first-dish lessons: a lesson with its own first step
      // shows it; otherwise the index is the step to open with. Two customers
      // ordering the same first dish at once must not start the lesson over.
      if (const OrderIconLayout* layout = OrderIconLayouts::ForProduct(onBoardingIndex)) {
        for (const OrderLesson& street : layout->lessons) {
          if (street.stepIndex != onBoardingIndex || !street.show) continue;
          street.show(*lesson);
          co_return;
        }
      }
      if (lesson->currentBoardingID == defaultID)
        lesson->DisplayInGameOnBoarding(static_cast<InGameBoardingIDs>(onBoardingIndex));
      break;
  }
}

}  // namespace kalvette
