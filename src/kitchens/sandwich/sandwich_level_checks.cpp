// The street's missions about a whole level, checked when its result is known.

#include "kitchens/sandwich/sandwich_street.h"
#include "missions/shared_checks.h"

namespace kalvette {

const std::vector<SharedChecks::Row>* SandwichStreet::LevelChecks() const {
  using SharedChecks::LevelCheck;
  static const std::vector<SharedChecks::Row> rows = {
      {LevelCheck::kEmptyGrill, 1},
      {LevelCheck::kSadCustomer, 10, true},
  };
  return &rows;
}

}  // namespace kalvette
