#pragma once
// The celebrity-chef event controller. TODO(events): the event; no scene has it yet.

#include "analytics/swrve_variants.h"
#include "platform/node.h"

namespace kalvette {

class QuilloEventUIHandler {
 public:
  bool tapped = false;
  platform::Ref<platform::Node> inGame_HeartBreakAnim;  // the heart breaking when a life is lost
  platform::Ref<platform::Node> quilloEvent_ExtraLifePurchasePopUp;
  const platform::Ref<platform::Node>& ExtraLifePopUp() const { return quilloEvent_ExtraLifePurchasePopUp; }
  void SetLevelRestartPopUp() {}
  void SetGotoMainMenuPopUp() {}
};

class QuilloEventParticleHandler {
 public:
  void PlayCustomerBlastParticle(platform::Node&) {}
};

class QuilloEventMaster {
 public:
  static QuilloEventMaster* Instance() { return nullptr; }
  // The player's variant of the event, from the remote switches.
  static inline PlayerQuilloEventVarient enum_PlayerQuilloEventVarient = PlayerQuilloEventVarient::variant_a;
  // TODO(events): one life less, shown in the event's HUD.
  void onCustomerMovedWithoutGivingLikes() {}
  bool shoudShowPause = true;  // cleared for a short while after one of its popups closes
  QuilloEventUIHandler quilloEventUIHandler;
  QuilloEventParticleHandler quilloEventparticlehandler;
};

}  // namespace kalvette
