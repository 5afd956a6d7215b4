#pragma once
// The mac and cheese oven and the corn dog fryer: a tap starts one batch,
// which after the appliance's cooking time fills every empty plate in use.
// The automatic oven starts the next batch by itself whenever a plate is
// empty. A batch already cooking ignores further taps.

#include "kitchen/kitchen_levels.h"
#include "kitchen/kitchen_records.h"
#include "platform/component.h"
#include "platform/routine.h"

namespace kalvette {

class BbqBatchCooker : public platform::Component {
 public:
  NodeList plates;  // the dishes; each sits on a holder carrying its PlateDetails
  int ingredient = 0;
  int applianceRow = 0;
  bool automatic = false;
  platform::Ref<platform::Node> busyLight;

  bool Busy() const { return busy_; }
  // Starts a batch unless one is cooking or no plate in use is empty.
  void StartNow();
  // The plates in use, from the appliance row's capacity.
  int InUse() const;
  // Empties every plate and stops the batch (a level left or retried).
  void Clear();

 private:
  platform::Routine Cook();
  bool AnyEmpty() const;
  bool busy_ = false;
};

}  // namespace kalvette
