// Showing a customer's order once its bubble has popped in, and starting the
// lesson of the dish it asks for first.

#include "customers/customer_handler.h"
#include "customers/move_customer.h"
#include "kitchen/kitchen.h"
#include "kitchen/street.h"
#include "level/play_mode.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/run_context.h"
#include "tutorial/on_boarding.h"

namespace kalvette {
namespace {

// A drag may have left icons grown; the street's kitchen puts them back to their resting size.
void RestIcons(int customerNumber) {
  Kitchen* kitchen = Kitchen::Current();
  const Street& street = Street::Here();
  if (!kitchen || street.KeepsIconSize()) return;
  if (street.RestsEveryBubble())
    kitchen->ResetCustomerOrderScale();
  else
    kitchen->ResetCustomerOrderScale(customerNumber);
}

// A lesson holds the bin while it shows, but the first street's first-order
// lessons do so only on the streets that teach them.
bool HoldsTheBin(const OrderLesson& lesson) {
  return !lesson.binOnlyWhereTaught || Street::Here().TeachesFirstOrders();
}

bool Applies(const OrderLesson& lesson, int firstItem) {
  if (lesson.productId != firstItem || !lesson.done || lesson.done->Get()) return false;
  return lesson.onlyOnLevel == 0 || lesson.onlyOnLevel == Global::levelNumber;
}

}  // namespace

void MoveCustomer::EnableItemOrdered() {
  platform::Node& character = node();
  const int firstIcon = CustomerHandler::customerDefaultChildCount;
  if (character.ChildCount() <= firstIcon) return;
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SoundState::SFX_ORDER_POP);
  RestIcons(customerNumber);

  const bool hasFirstItem = !customerDetail.empty() && customerDetail[0] && !customerDetail[0]->itemID.empty();
  const int firstItem = hasFirstItem ? customerDetail[0]->itemID[0] : -1;
  const OrderIconLayout* layout = hasFirstItem ? OrderIconLayouts::ForProduct(firstItem) : nullptr;
  // A lesson needs the tutorial to end it: without one in the scene, starting
  // it would hold every customer's patience for good.
  OnBoarding* tutorial = OnBoarding::Instance();
  // The celebrity-chef event teaches its own first orders; the chef challenge none.
  const PlayMode mode = PlayMode::Current();
  const bool eventRows = mode.Is(PlayModeKind::kCelebrityChef);
  const bool lessons = layout && tutorial && (mode.StreetLessons() || eventRows);
  const std::vector<OrderLesson>* rows = layout ? (eventRows ? &layout->eventLessons : &layout->lessons) : nullptr;

  for (int i = character.ChildCount() - 1; i >= firstIcon; --i) {
    character.Child(i)->SetActive(true);
    if (!lessons) continue;
    // The check runs once per icon, as the lesson's own step expects.
    for (const OrderLesson& lesson : *rows) {
      if (!Applies(lesson, firstItem)) continue;
      tutorial->disableTimer = true;
      tutorial->onBoardingPlaying = true;
      if (lesson.lessonFlag) tutorial->*lesson.lessonFlag = true;
      tutorial->timeBeforeOnBoarding = customerDetail[0]->spawnTime;
      StartRoutine(ShowOnBoardingMsg(lesson.stepIndex));
      // The bin takes nothing while the lesson shows.
      if (Kitchen* kitchen = Kitchen::Current(); kitchen && HoldsTheBin(lesson)) kitchen->DisableDustBinCollider();
      SetCustomerMood(CustomerMoods::NORMAL);
    }
  }
}

}  // namespace kalvette
