#pragma once
// The seasonal participation event. TODO(events): the event and its stored
// "EventParticipated" flag; it is switched off, so nobody took part and none runs.

namespace kalvette {

class SeasonalEventManager {
 public:
  static SeasonalEventManager* instance() { return nullptr; }
  static bool EventParticipated() { return false; }
  static inline bool isSeasonalEventRunning = false;
  static inline int IsSeasonalEventClicked = 0;
  // The work the manager does when its scene starts (timers, announcement, trigger).
  void RunStartUpWork() {}
};

}  // namespace kalvette
