#pragma once
// On a main kept on the hot plate: how long it lay there before it was first
// touched. A sausage picked up between four and a half and six seconds after
// it was laid completes the street's "keep it warm" mission.

#include "platform/component.h"

namespace kalvette {

class StorageTimer : public platform::Component {
 public:
  void OnEnable() override;
  // A touch began on the kept item.
  void Touched();

 private:
  double startTime_ = 0;
  bool isMoved_ = false;
};

}  // namespace kalvette
