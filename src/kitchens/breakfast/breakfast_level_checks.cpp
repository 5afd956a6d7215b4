// The street's missions about a whole level, checked when its result is known.

#include "kitchens/breakfast/breakfast_street.h"
#include "missions/shared_checks.h"

namespace kalvette {

const std::vector<SharedChecks::Row>* BreakfastStreet::LevelChecks() const {
  using SharedChecks::LevelCheck;
  static const std::vector<SharedChecks::Row> rows = {
      {LevelCheck::kEmptyEggPan, 10},
      {LevelCheck::kSadCustomer, 13, true},
      {LevelCheck::kServeAll, 2, true},
  };
  return &rows;
}

}  // namespace kalvette
