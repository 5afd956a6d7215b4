// A coin pile a customer left on the counter, tapped: its coins fly to the
// HUD and join the level's, and its place is free again.

#include "customers/customer_handler.h"
#include "customers/customer_spawn_handler.h"
#include "kitchen/kitchen.h"
#include "level/generate_collectable_coins.h"
#include "platform/sprite.h"
#include "platform/world.h"
#include "tutorial/on_boarding.h"

namespace kalvette {

void Kitchen::CollectCoinPile(platform::Node& pile) {
  if (GenerateCollectableCoins* icons = GenerateCollectableCoins::instance()) {
    icons->isMenuHUD = false;
    const std::string place = pile.Parent() ? pile.Parent()->name : "";
    platform::Node* target = targetPosForCollectable.Get();
    if (target && (place == "C1" || place == "C2" || place == "C3" || place == "C4")) {
      // The icons fly on the HUD's canvas, in its reference pixels.
      icons->GenerateCoinsInGame(10, pile.Position() * platform::kReferencePixelsPerUnit,
                                 target->Position() * platform::kReferencePixelsPerUnit);
    }
  }
  Play(SoundState::SFX_COIN_PICK);
  CustomerSpawnHandler* places = CustomerSpawnHandler::instance();
  if (!places || !places->CollectPile(pile)) return;
  OnBoarding* lesson = OnBoarding::Instance();
  if (lesson && lesson->onBoardingPlaying) {
    // The first earning lets the lesson's second customer in and the clock run again.
    lesson->disableTimer = false;
    lesson->spawnSecondCustomerForOnBoarding = true;
    EnableDustBinCollider();
    if (CustomerHandler* customers = CustomerHandler::instance()) {
      customers->startTime = static_cast<float>(platform::Time::time() - lesson->timeBeforeOnBoarding - 2);
    }
    // TODO(tutorial): the first-earning step hides; in the demo the last pile shows the result lesson.
  }
}

}  // namespace kalvette
