/*
 * Raises the beat event endlessly, the first a second after starting.
 */
#include "level/game_play_timer.h"

namespace kalvette {

platform::Routine GamePlayTimer::Tick() {
  while (true) {
    co_await platform::Seconds(1);
    scaledTimerEvent.Raise();
  }
}

}  // namespace kalvette
