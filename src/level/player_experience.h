#pragma once
// Player experience and level-ups.
// TODO(level): experience, the player level and the experience bar; until then nothing settles or animates.

#include "platform/routine.h"
#include "state/stored.h"

namespace kalvette {

class PlayerExperience {
 public:
  static inline bool doUpdate = false;  // the experience bar asked to be animated

  static void SetPX(int) {}  // TODO(level): stored experience
  static void SetPL(int) {}  // TODO(level): stored player level
  // TODO(level): the experience's own reads; these read the stored values straight from the store.
  static int PX() { return ScrambledB::Read("PX", 0); }
  static int PL() { return ScrambledB::Read("PL", 1); }
  static void CalculatePlayerExperience() {}
  static void SetHUDValue() {}
  static platform::Routine PlayerXPProgressBar() { co_return; }
};

}  // namespace kalvette
