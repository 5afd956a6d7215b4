// The street's burst missions: served so many within a few seconds.

#include "kitchens/pizza/pizza_street.h"
#include "missions/burst_missions.h"
#include "state/level_counters.h"

namespace kalvette {

// The rows are built on the first call and live until the program ends, so callers may keep the
// pointer, and every call returns the same list.
const std::vector<BurstMission>* PizzaStreet::Bursts() const {
  static const std::vector<BurstMission> rows = {
      {"CheckNoOfPizzaServedIn10Seconds", 3, BurstKind::kWindow, LiveCount(Global::noOfPizzaServedIn10Seconds)},
      {"ChecknoOfPizzaServedIn5Seconds", 19, BurstKind::kWindow, LiveCount(Global::noOfPizzaServedIn5Seconds)},
      {"ChecknoOfLemonIcedTeaServedIn7Seconds", 6, BurstKind::kWindow,
       LiveCount(Global::noOfLemonIcedTeaServedIn7Seconds)},
      {"ChecknoOfChickenWingsServedIn8Seconds", 15, BurstKind::kWindow,
       LiveCount(Global::noOfChickenWingsServedIn8Seconds)},
  };
  // Returning the address of a local is valid only because rows is static.
  return &rows;
}

}  // namespace kalvette
