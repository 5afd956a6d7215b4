#pragma once
// Mirrors its node left to right while Arabic is chosen, for pictures that
// point the way a line reads (arrows, speech tails). The sign of the x scale
// always follows the current choice, so switching away from Arabic, even
// while the node is shown, turns it back the way it was authored. Only the
// sign is touched: a size animation on the same node keeps its size.

#include "platform/component.h"

namespace kalvette {

class ObjectChangerForArabic : public platform::Component {
 public:
  void Awake() override;
  void OnEnable() override { SetSign(Wanted()); }
  void OnDisable() override { SetSign(authoredSign); }
  void Update() override { SetSign(Wanted()); }

 private:
  float Wanted() const;
  void SetSign(float sign);

  float authoredSign = 1;
};

}  // namespace kalvette
