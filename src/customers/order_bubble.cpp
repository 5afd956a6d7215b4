// Showing a customer's order once its bubble has popped in, and starting the
// lesson of the dish it asks for first.

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "platform/tween_move_towards.h"
#include "shell/sound_manager.h"
#include "state/run_context.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

constexpr float kGrowStep = 0.3f;     // scale gained every growth step
constexpr double kGrowWait = 0.01;    // game seconds between growth steps
constexpr float kBounceDepth = 0.2f;  // the bounce dips this much in width and height
constexpr double kSettle = 0.025;     // game seconds between the bounce and the order showing

bool Applies(const OrderLesson& lesson, int firstItem) {
  if (lesson.productId != firstItem || !lesson.done || lesson.done->Get()) return false;
  return lesson.onlyOnLevel == 0 || lesson.onlyOnLevel == Global::levelNumber;
}

}  // namespace

platform::Routine MoveCustomer::ScaleItemBG() {
  platform::Node* bubble = Bubble();
  if (!bubble) co_return;
  bubble->SetLocalScale(glm::vec3(0));
  while (bubble->LocalScale() != itemBGScale) {
    co_await platform::Seconds(kGrowWait);
    bubble->SetLocalScale(platform::MoveTowards(bubble->LocalScale(), itemBGScale, kGrowStep));
  }
  StartRoutine(BouncyEffect());
}

platform::Routine MoveCustomer::BouncyEffect() {
  platform::Node* bubble = Bubble();
  if (!bubble) co_return;
  const glm::vec3 full = bubble->LocalScale();
  const glm::vec3 dipped = full - glm::vec3(kBounceDepth, kBounceDepth, 0);
  bool shrinking = true;
  for (int turns = 0; turns < 2;) {
    co_await platform::EndOfFrame();
    const glm::vec3& goal = shrinking ? dipped : full;
    bubble->SetLocalScale(platform::MoveTowards(bubble->LocalScale(), goal, kBounceDepth));
    if (bubble->LocalScale() == goal) {
      shrinking = !shrinking;
      ++turns;
    }
  }
  co_await platform::Seconds(kSettle);
  if (platform::Node* bar = node().Find("WaitingBar")) bar->SetActive(true);
  EnableItemOrdered();
}

void MoveCustomer::EnableItemOrdered() {
  platform::Node& character = node();
  const int firstIcon = CustomerHandler::customerDefaultChildCount;
  if (character.ChildCount() <= firstIcon) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SoundState::SFX_ORDER_POP);
  // TODO(kitchen): the current kitchen puts this customer's icons back to their
  // resting size (ResetCustomerOrderScale with customerNumber).

  const bool hasFirstItem = !customerDetail.empty() && customerDetail[0] && !customerDetail[0]->itemID.empty();
  const int firstItem = hasFirstItem ? customerDetail[0]->itemID[0] : -1;
  const OrderIconLayout* layout = hasFirstItem ? OrderIconLayouts::ForProduct(firstItem) : nullptr;
  // A lesson needs the tutorial to end it: without one in the scene, starting
  // it would hold every customer's patience for good.
  OnBoarding* tutorial = OnBoarding::Instance();
  const bool lessons = layout && tutorial && !Global::isSuperChefGameMode && !Global::isQuilloEventGameMode;
  // TODO(tutorial): the celebrity-chef event's own first-order lessons (a street's event rows).

  for (int i = character.ChildCount() - 1; i >= firstIcon; --i) {
    character.Child(i)->SetActive(true);
    if (!lessons) continue;
    // The check runs once per icon, as the lesson's own step expects.
    for (const OrderLesson& lesson : layout->lessons) {
      if (!Applies(lesson, firstItem)) continue;
      tutorial->disableTimer = true;
      tutorial->onBoardingPlaying = true;
      if (lesson.lessonFlag) tutorial->*lesson.lessonFlag = true;
      tutorial->timeBeforeOnBoarding = customerDetail[0]->spawnTime;
      StartRoutine(ShowOnBoardingMsg(lesson.stepIndex));
      // TODO(kitchen): the street's dust bin takes nothing during the lesson (its collider off).
      SetCustomerMood(CustomerMoods::NORMAL);
    }
  }
}

}  // namespace kalvette
