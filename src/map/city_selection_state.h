#pragma once
// The city map: the screen where the player picks a street.
// TODO(map): the map itself (cards, unlocking, challenges, offers); this is the
// screen's place in the machine and the members other screens reach.

#include <string>

#include "platform/node.h"
#include "platform/scene.h"
#include "shell/menu_state.h"

namespace kalvette {

class CitySelectionState : public MenuState {
 public:
  static CitySelectionState* instance() { return platform::Instance<CitySelectionState>::Get(); }
  // TODO(map): true once the map is built. Until then no screen hands over to
  // it (it would leave the player on an empty sky) and its buttons are hidden.
  static constexpr bool isBuilt = false;
  // The level was entered through the map's play button (not the challenge path).
  static inline bool isPlayButtonClicked = false;

  platform::Ref<platform::Node> menuHUD;
  platform::Ref<platform::Node> loadingScreen;
  platform::Ref<platform::Node> allLevelsCompletedPopUp;
  platform::Ref<platform::Node> CityMapScreenCanvas;

  void Awake() override { stateID = StateID::CitySelectionState; }

  static void LoadNextScene(int cityIndex) { platform::SceneManager::Load("City" + std::to_string(cityIndex + 1)); }
  void EnableOfferButton() {}      // TODO(map): re-check the starter offer button
  void CheckChallengeTrigger() {}  // TODO(map): the weekly challenge trigger
  void settingChallengeUI() {}     // TODO(map): the city cards' challenge state
};

}  // namespace kalvette
