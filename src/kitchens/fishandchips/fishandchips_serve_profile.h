#pragma once
// How the fish-and-chips street serves: cod plates, crumpets, cider and
// cherry tart, each raising the street's own counters only.

#include "kitchen/serve_profile.h"

namespace kalvette {

namespace FishAndChipsCounters {
// Cod plates served since the first of a five-second run; the kitchen's
// windows start it at 0 each level, and its check puts it back to 0.
inline int currentServeCodIn5Seconds = 0;
inline constexpr int kCodInFiveSeconds = 3;
}  // namespace FishAndChipsCounters

bool IsCodPlate(int productId);
// The five-second cod run's check: three or more cod plates complete the
// street's mission; the run then starts over.
void CheckServe3CodIn5Seconds();
const ServeProfile& FishAndChipsServeProfile();

}  // namespace kalvette
