#pragma once
// A street's level map: the only way into a level.
// TODO(map): the map itself; this is the screen's place in the machine and the
// members other screens reach. SelectLevel does not start a level yet.

#include "platform/node.h"
#include "platform/scene.h"
#include "shell/menu_state.h"

namespace kalvette {

class LevelSelection : public MenuState {
 public:
  // The level map is entered coming back from a result screen.
  static inline bool fromLevelResultState = false;

  platform::Ref<platform::Node> menuHUD;
  platform::Ref<platform::Node> levelSelectScreen;
  platform::Ref<platform::Node> levelSelectChallangeScreen;
  platform::Ref<platform::Node> spaceStreetToolTip;
  platform::Ref<platform::Node> gems30;
  platform::Ref<platform::Node> dailyQuestSystemScreen;  // the daily-quest panel, when the scene has one

  void Awake() override { stateID = StateID::LevelSelectionState; }

  void SelectLevel(int) {}     // TODO(map): gameplay intent, curtain, music fade-out
  void EnableOfferButton() {}  // TODO(map): hide the offer button when no offer is available
};

}  // namespace kalvette
