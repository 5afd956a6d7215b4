#pragma once
// The result screen at the end of a level.
// TODO(level): the screen itself; this is its place in the machine and the members others reach.

#include "platform/node.h"
#include "platform/ui_button.h"
#include "shell/menu_state.h"

namespace kalvette {

class LevelResultState : public MenuState {
 public:
  platform::Ref<platform::Node> RateUspopup;
  platform::Ref<platform::Node> resultScreen;
  platform::Ref<platform::Node> bgOverlay;
  platform::Ref<platform::UiButton> resultScreenNextButton;
  platform::Ref<platform::UiButton> missionButton;

  void Awake() override { stateID = StateID::LevelResultState; }

  void Retry() {}  // TODO(level): restart the current level
};

}  // namespace kalvette
