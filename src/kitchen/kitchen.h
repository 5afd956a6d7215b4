#pragma once
// The kitchen of the street being played, as the level sees it.
// TODO(kitchen): the shared kitchen; until a street's kitchen joins the scene
// there is none, and the level starts and ends without one. A street's kitchen
// registers itself with platform::Instance<Kitchen>::Set when it is created.

#include "platform/component.h"
#include "platform/scene.h"

namespace kalvette {

class Kitchen : public platform::Component {
 public:
  // The kitchen of the current scene; null while none is built.
  static Kitchen* Current() { return platform::Instance<Kitchen>::Get(); }

  // The street's own steps when a level starts: drink dispensers, automatic
  // cookers and ovens, lessons.
  virtual void StartLevel() {}
  // Back to the start state: plates, pans, appliances, held items, timed windows.
  virtual void ResetProgress() {}
  // The dustbin takes touches again (a popup over the kitchen had it off).
  virtual void EnableDustBinCollider() {}
  // Steam and smoke off for the level's end.
  virtual void DisableAllParticles() {}
};

}  // namespace kalvette
