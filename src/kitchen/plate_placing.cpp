// Putting the held item on a plate. TODO(serving): the plate rules; until then
// no plate takes anything, and the item glides back.

#include "kitchen/kitchen.h"

namespace kalvette {

void Kitchen::PutSelectedToTarget(platform::Node& plate) {
  (void)plate;
  checkWithPlate = false;
  resetSelected();
}

void Kitchen::PutSelectedToTarget1(platform::Node& plate) {
  (void)plate;
  resetSelected1();
}

}  // namespace kalvette
