#pragma once
// The party-bus screen (screen 11): the party bus's own page, with its HUD
// (experience bar, level, coins, gems), a way to the store and back to the
// city map.

#include "platform/node.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "shell/menu_state.h"

namespace kalvette {

class CoinToGemConverter;

class SlotMachineState : public MenuState {
 public:
  static SlotMachineState* instance();

  platform::Ref<CoinToGemConverter> coinToGemConverter;
  platform::Ref<platform::Node> slotMachineUI;
  platform::Ref<platform::Node> hUD;
  platform::Ref<platform::Node> backButton;
  platform::Ref<platform::Node> mainHUD;
  platform::Ref<platform::Node> textPopUp;
  platform::Ref<platform::Node> cityMapScreen;
  platform::Ref<platform::UiImage> hUDPlayerXpProgressBar;
  platform::Ref<platform::UiLabel> hUDPlayerXpLevel;
  platform::Ref<platform::UiLabel> hUDPlayerXpCurrentProgress;
  platform::Ref<platform::UiLabel> coinText;
  platform::Ref<platform::UiLabel> gemText;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;

  void UpdateHUD();
  void OnCloseTextPopUp();
  void OnClickStoreState();
  void CloseErrorPopUp();
};

}  // namespace kalvette
