#pragma once
// Whether the back key is held, as the screen machine holds it while the cloud
// curtain changes scene; the kitchen music started then rises from silence.

namespace kalvette {

// TODO(shell): read the screen machine's own flag once it exists; until then
// nothing sets this.
struct SoundScreenLock {
  static inline bool isBackDisabled = false;
};

}  // namespace kalvette
