#pragma once
// The casino screen (screen 16): the slot machine with its three bet buttons
// of 100, 200 and 500 coins, the screen's own HUD, the way to the store and
// back to the city map. The city map opens it only while the casino is
// switched on for the player, which nothing does in this edition.

#include "platform/node.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "shell/menu_state.h"

namespace kalvette {

class SlotMachine;

class CasinoState : public MenuState {
 public:
  static CasinoState* instance();
  // The bet of a button: 100, 200 or 500 coins, 0 for any other index.
  static int BetOf(int index);

  platform::Ref<platform::Node> slotMachineManager;
  platform::Ref<SlotMachine> slotMachineManagerScript;
  platform::Ref<platform::Node> slotMachineUI;
  platform::Ref<platform::Node> hUD;
  platform::Ref<platform::Node> backButton;
  platform::Ref<platform::Node> mainHUD;
  platform::Ref<platform::Node> textPopUp;
  platform::Ref<platform::UiImage> hUDPlayerXpProgressBar;
  platform::Ref<platform::UiLabel> hUDPlayerXpLevel;
  platform::Ref<platform::UiLabel> hUDPlayerXpCurrentProgress;
  platform::Ref<platform::UiLabel> coinText;
  platform::Ref<platform::UiLabel> gemText;
  int slotMachineButtonIndex = 0;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnEnter() override;
  void OnExit() override;
  void OnBack() override;

  void UpdateHUD();
  void OnCloseTextPopUp();
  void OnClickStoreState();
  void OnClickSlotMachineButton(int index);

 private:
  bool AcceptsInput() const;
};

}  // namespace kalvette
