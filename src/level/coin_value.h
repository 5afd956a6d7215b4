#pragma once
// What a coin pile on a counter place is worth. A served customer leaves one;
// tapping it, or the level's end, collects it.

#include "platform/component.h"

namespace kalvette {

class CoinValue : public platform::Component {
 public:
  int amount = 0;
  int XP = 0;
  int placeID = -1;  // the counter place it lies on; -1 once collected
};

}  // namespace kalvette
