// The taco street's levels and their result, as the level and result screens ask.

#include "kitchens/taco/taco_street.h"
#include "analytics/swrve_manager.h"
#include "kitchens/taco/taco_kitchen_manager.h"
#include "state/stored_progress.h"

namespace kalvette {

namespace {

// The screen ratios where this kitchen is framed unlike most.
constexpr FramingRow kFramingRows[] = {{"1.6", 6.0f}};
const KitchenFraming kFraming{.rows = kFramingRows};

}  // namespace

const StreetLevels& TacoStreet::Levels() const {
  static const StreetLevels kLevels{.framing = &kFraming};
  return kLevels;
}

bool TacoStreet::SwitchedOn() const {
  SwrveManager* swrve = SwrveManager::Existing();
  return swrve && swrve->TacoEnabled();
}

// A level played again waits for its second customer again.
void TacoStreet::LevelRetried() const { Global::tacoSecondCustomerCame.Set(false); }

void TacoStreet::LevelAbandoned() const {
  if (TacoKitchenManager* taco = TacoKitchenManager::instance()) taco->ResetProgress();
}

}  // namespace kalvette
