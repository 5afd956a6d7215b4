// Throwing the held item away. TODO(serving): the bin and its coin deduction;
// until then the bin takes nothing and the item goes back home.

#include "kitchen/kitchen.h"

namespace kalvette {

void Kitchen::HandleDustBin() {
  if (Holding()) resetSelected();
}

}  // namespace kalvette
