#pragma once
// The coin pile a served customer leaves at a counter place: what tapping it pays.
// TODO(level): the level loop's side of the pile (the tap that collects it).

#include "platform/component.h"

namespace kalvette {

class CoinValue : public platform::Component {
 public:
  int amount = 0;    // coins to collect
  int placeID = -1;  // the place, -1 when empty
  int XP = 0;        // experience to collect
};

}  // namespace kalvette
