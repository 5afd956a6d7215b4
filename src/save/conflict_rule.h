#pragma once
// Which copy wins when the device and a received copy disagree: level first,
// then experience, then coins, then gems.

#include "save/save_document.h"

namespace kalvette::save {

enum class Verdict : int {
  kServerAhead = 0,          // apply the received copy
  kDeviceAhead = 1,          // keep the device's state
  kWalletsServerRicher = 2,  // the player chooses
  kWalletsDeviceRicher = 3,  // the player chooses
  kSame = 4,                 // keep the device's state
};

Verdict ReturnHigherData(const PlayerStanding& device, const PlayerStanding& server);

}  // namespace kalvette::save
