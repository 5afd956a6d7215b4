// The street's lessons as a level starts: at most one announcement of what
// has just opened, then, on a level with none, the white sauce.

#include "kitchen/kitchen.h"
#include "kitchens/pasta/pasta_step_ids.h"
#include "kitchens/pasta/pasta_street.h"
#include "level/play_mode.h"
#include "startup/server_data_handler.h"
#include "state/run_context.h"
#include "state/stored_desserts.h"
#include "state/stored_guides.h"
#include "state/stored_unlocks.h"
#include "tutorial/lesson_flow.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

namespace {

bool CheesecakeNew() {
  return Global::IsSpecialItem_2_Unlocked.Get() == 1 && !Global::isCheeseCakeOnBoardingDone.Get();
}

bool BruschettaNew() {
  return Global::IsSpecialItem_1_Unlocked.Get() == 1 && !Global::isBruschettaOnBoardingDone.Get();
}

// The bruschetta's words are shorter once the cheesecake's were heard.
InGameBoardingIDs BruschettaStep() {
  return Global::isCheeseCakeOnBoardingDone.Get() ? onceBruschettaMsg : youCanServeBruschetta;
}

bool PeachTeaNew() { return Global::SideBeverage2Unlocked.Get() == 1 && !Global::isPeachTeaOnBoardingDone.Get(); }

}  // namespace

void PastaStreet::StartLevelLessons() const {
  if (ServerDataHandler::OpenDemoLevel()) return;
  if (PlayMode::Current().IsChefEvent()) {
    if (PeachTeaNew()) {
      lessons::Announce(peachTeaUnlocked);
    } else if (BruschettaNew()) {
      lessons::Announce(BruschettaStep());
    }
    return;
  }
  // One announcement a level, the first that applies.
  struct Unlock {
    bool (*applies)();
    InGameBoardingIDs step;
  };
  static constexpr Unlock kUnlocks[] = {
      {[] { return Global::isBasilUnlocked.Get() && !Global::isBasilUnlockedOnBoardingDone.Get(); }, basilIntro},
      {[] { return Global::Ingredient2Unlocked.Get() == 1 && !Global::isCheeseUnlockedOnBoardingDone.Get(); },
       cheeseUnlocked},
      {[] { return Global::Ingredient3Unlocked.Get() == 1 && !Global::isOlivesUnlockedOnBoardingDone.Get(); },
       olivesUnlocked},
      // The cheesecake's words are shorter once the bruschetta's were heard.
      {[] { return CheesecakeNew() && !Global::isBruschettaOnBoardingDone.Get(); }, youCanServeCheeseCake},
      {[] { return CheesecakeNew() && Global::isBruschettaOnBoardingDone.Get(); }, onceCheeseCakeMsg},
      {PeachTeaNew, peachTeaUnlocked},
  };
  for (const Unlock& u : kUnlocks) {
    if (u.applies()) {
      lessons::Announce(u.step);
      return;
    }
  }
  if (BruschettaNew()) {
    lessons::Announce(BruschettaStep());
    return;
  }
  // The white sauce waits for a level with no other announcement, so two
  // lessons never stand over each other.
  if (Global::WhiteSaucePastaUnlocked.Get() == 1 && !Global::isWhitePastaOnBoardingDone.Get()) {
    OnBoarding* guide = OnBoarding::Instance();
    if (!guide) return;
    guide->disableTimer = true;
    guide->onBoardingPlaying = true;
    guide->timeBeforeOnBoarding = 0;  // the clock starts again 2 s into the level
    if (Kitchen* kitchen = Kitchen::Current()) kitchen->DisableDustBinCollider();
    guide->DisplayInGameOnBoarding(youCanServeWhiteSaucePasta);
  }
}

}  // namespace kalvette
