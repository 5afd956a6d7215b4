#pragma once
// Offer pitches. TODO(offers): the pitches; no offer is available yet.

namespace kalvette {

class PitchSystem {
 public:
  static PitchSystem* instance() { return nullptr; }
  static bool IsOfferAvailable() { return false; }
  static bool IsStarterPackTimerEnded() { return false; }
  void CheckOfferPackTriggerCondition() {}
};

}  // namespace kalvette
