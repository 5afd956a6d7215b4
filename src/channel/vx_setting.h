#pragma once
// The channel's policy links on the settings screen; the OPPO build also
// shows its community button there.

#include "platform/component.h"
#include "platform/node.h"

namespace kalvette {

class VX_Setting : public platform::Component {
 public:
  platform::Ref<platform::Node> BtnYHXY, BtnYSZC, QQ;

  void Start() override;
  void OnClickYHXY();
  void OnClickYSZC();
};

}  // namespace kalvette
