#pragma once
// The party bus coin-to-gem converter.
// TODO(offers): the converter; no scene has one yet and its stored flags are not read here.

#include <string>

#include "platform/animator.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "platform/ui_label.h"

namespace kalvette {

class CoinToGemConverter {
 public:
  static CoinToGemConverter* instance() { return nullptr; }
  static bool IsCoolDownPeriodOn() { return false; }
  // Set by the remote switches: whether the party bus caps its coins, and the cap.
  static inline bool partyBusCapEnabled = false;
  static inline int capLimit = 40;
  static void SetSeenAnimationOnClaim(bool) {}

  bool isTimerRunning = false;
  platform::Ref<platform::Node> cityMapTimerObj;
  platform::Ref<platform::Node> doubleDeckerTruckObject;
  platform::Ref<platform::Node> doubleDeckerTripObject;
  platform::Ref<platform::Animator> doubleDeckerTruckAnimator;
  platform::Ref<platform::Node> doubDeckerNPCCharacter;
  platform::Ref<platform::UiLabel> npcCalloutTextReference;
  std::string npcCalloutTextAtClaim;  // a text key
  platform::Ref<platform::Node> claimButton;
  platform::Ref<platform::Node> infoButton;

  platform::Routine RunConverterTimer() { co_return; }
};

}  // namespace kalvette
