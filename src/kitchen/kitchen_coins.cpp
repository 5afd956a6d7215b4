// Collecting the coin pile a customer left on the counter: its coins fly to
// the HUD and join the level's.

#include "customers/customer_spawn_handler.h"
#include "kitchen/kitchen.h"
#include "level/generate_collectable_coins.h"
#include "platform/sprite.h"
#include "shell/sound_state.h"
#include "state/stored_ftue.h"

namespace kalvette {

bool Kitchen::CollectCoinPile(platform::Node& pile) {
  if (!Global::IsFTUECustomer01TipPickupEventRegistered.Get())
    Global::IsFTUECustomer01TipPickupEventRegistered.Set(true);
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
  return places && places->CollectPile(pile);
}

}  // namespace kalvette
