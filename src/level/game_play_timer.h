#pragma once
// A once-a-second beat of level time. Cookers that count whole seconds join
// its event instead of keeping timers of their own; since the beat follows
// the game's time scale, it stands still while the game is paused.

#include "platform/component.h"
#include "platform/routine.h"
#include "shell/menu_system_update.h"

namespace kalvette {

class GamePlayTimer : public platform::Component {
 public:
  // Subscribers join and leave themselves; the list outlives the component.
  static inline UpdateHandler scaledTimerEvent;

  void Start() override { StartTimer(); }
  // One more beat, on its own phase (two beats raise the event twice a second).
  void StartTimer() { StartRoutine(Tick()); }

 private:
  platform::Routine Tick();
};

}  // namespace kalvette
