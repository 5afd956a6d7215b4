#pragma once
// The screen of a level being played.
// TODO(level): the level screen itself (goal panel, HUD, guides, the curtain's
// zoom-open 0.5 s after a city scene starts behind it). Its pause button is here
// already because a focus loss presses it.

#include "platform/node.h"
#include "platform/scene.h"
#include "shell/menu_state.h"

namespace kalvette {

class InGameState : public MenuState {
 public:
  static InGameState* instance() { return platform::Instance<InGameState>::Get(); }

  platform::Ref<platform::Node> bgOverlay;  // shown while a popup covers the level
  platform::Ref<platform::Node> inGameHUD;
  platform::Ref<platform::Node> gamePlay;
  // TODO(level): lit by the level loop when a ticket-mode level reaches its first target.
  platform::Ref<platform::Node> goldTicketEnable;

  void Awake() override { stateID = StateID::InGameState; }

  // Enters the pause screen, which returns here. TODO(level): refuse while the event's
  // extra-life popup shows; stop the grill ambience in streets 6 and 15.
  void OnClickPauseButton();
};

}  // namespace kalvette
