#pragma once
// The channel's buttons on the login panel: the OPPO build shows its own
// policy links there. The other handlers stand for buttons this edition does
// not offer and do nothing.

#include <string_view>

#include "platform/component.h"
#include "platform/node.h"

namespace kalvette {

class VX_Login : public platform::Component {
 public:
  platform::Ref<platform::Node> Enter, HintY, AllLoginBtn, SaveHint, Oppo;

  void Start() override;
  void OnClickOppoYHXY();
  void OnClickOppoYSZC();
  void AndroidLoginSucceed(std::string_view) {}
  void OnClickPlayerLogin() {}
  void ShowSaveHint(std::string_view) {}
  void OnClickCloseSaveHint() {}
};

}  // namespace kalvette
