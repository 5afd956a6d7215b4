// The street's missions about a whole level, checked when its result is known.

#include "kitchens/alpine/alpine_street.h"
#include "missions/shared_checks.h"
#include "state/stored_progress.h"

namespace kalvette {

const std::vector<SharedChecks::Row>* AlpineStreet::LevelChecks() const {
  using SharedChecks::LevelCheck;
  static const std::vector<SharedChecks::Row> rows = {
      {LevelCheck::kServedAllRun, 6, true, &Global::LevelsPlayedAlpine},
  };
  return &rows;
}

}  // namespace kalvette
