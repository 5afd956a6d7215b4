#pragma once
// The device-or-server popup: when the two copies stand at the same level
// and experience but their wallets differ, both are shown side by side and
// the player picks one; picking the copy with less asks once more.

#include <functional>

#include "platform/component.h"
#include "platform/node.h"
#include "platform/ui_label.h"
#include "save/save_document.h"

namespace kalvette::save {

class SyncPopup : public platform::Component {
 public:
  // 1: the server copy, 2: the device copy, -1: none yet.
  int syncOptionChosen = -1;
  PlayerStanding device, server;
  std::function<void(bool takeServer)> chosen;

  platform::Ref<platform::Node> devicePanel, serverPanel, deviceMark, serverMark;
  platform::Ref<platform::Node> confirmOff, confirmOn, confirmation;
  platform::Ref<platform::UiLabel> confirmationText;

  void OnClickSelectSyncOption(int option);
  void OnClickConfirm();
  void OnClickApply();
  void OnClickCancel();

  // Whether the chosen copy is the poorer one (the confirmation asks first).
  bool ChoosesPoorer() const;
  // The confirmation's text key for these two copies.
  std::string ConfirmationKey() const;
};

// Builds the popup in the active scene and shows it.
SyncPopup& OpenSyncPopup(const PlayerStanding& server, std::function<void(bool takeServer)> chosen);

// "12 (340/500)": a level with its experience and target.
std::string ExperienceText(int level, int experience, int target);

}  // namespace kalvette::save
