#pragma once
// The chef challenge event controller. TODO(events): the event; no scene has it yet.

#include "analytics/swrve_variants.h"
#include "platform/node.h"

namespace kalvette {

class SuperChefUIHandler {
 public:
  bool tapped = false;
  platform::Ref<platform::Node> inGame_HeartBreakAnim;  // the heart breaking when a life is lost
  platform::Ref<platform::Node> superChef_ExtraLifePurchasePopUp;
  const platform::Ref<platform::Node>& ExtraLifePopUp() const { return superChef_ExtraLifePurchasePopUp; }
  void SetLevelRestartPopUp() {}
  void SetGotoMainMenuPopUp() {}
};

class SuperChefParticleHandler {
 public:
  void PlayCustomerBlastParticle(platform::Node&) {}
};

class SuperChefMaster {
 public:
  static SuperChefMaster* Instance() { return nullptr; }
  // The player's variant of the challenge, from the remote switches.
  static inline PlayerSuperChefVarient enum_PlayerSuperchefVarient = PlayerSuperChefVarient::varient_a;
  // TODO(events): one life less, shown in the event's HUD.
  void onCustomerMovedWithoutGivingLikes() {}
  bool shoudShowPause = true;  // cleared for a short while after one of its popups closes
  SuperChefUIHandler superChefUIHandler;
  SuperChefParticleHandler superchefparticlehandler;
};

}  // namespace kalvette
