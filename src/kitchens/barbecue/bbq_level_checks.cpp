// The street's missions about a whole level, checked when its result is known.

#include "kitchens/barbecue/bbq_street.h"
#include "missions/shared_checks.h"

namespace kalvette {

const std::vector<SharedChecks::Row>* BbqStreet::LevelChecks() const {
  using SharedChecks::LevelCheck;
  static const std::vector<SharedChecks::Row> rows = {
      {LevelCheck::kSadCustomer, 0, true},
  };
  return &rows;
}

}  // namespace kalvette
