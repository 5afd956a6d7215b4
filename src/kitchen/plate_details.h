#pragma once
// A plate or serving spot on a kitchen counter: its number within the
// kitchen (the street's plate rules read it to decide what it takes), whether
// something lies on it and whether the player has unlocked it.

#include "platform/component.h"

namespace kalvette {

class PlateDetails : public platform::Component {
 public:
  int ID = 0;
  bool isEmpty = false;
  bool isUnlocked = false;

  void ResetPlate() { isEmpty = true; }
};

}  // namespace kalvette
