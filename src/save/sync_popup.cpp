#include "save/sync_popup.h"

#include <fmt/format.h>

#include "level/player_experience.h"
#include "platform/log.h"
#include "shell/localization.h"
#include "shell/sound_manager.h"
#include "shell/text_presentation.h"

namespace kalvette::save {
namespace {

void Tap() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP);
}

bool ServerRicher(const PlayerStanding& device, const PlayerStanding& server) {
  if (device.level != server.level || device.experience != server.experience)
    return device.level < server.level || (device.level == server.level && device.experience < server.experience);
  // The popup's own reading: gems decide when they differ, then coins.
  if (device.gems != server.gems) return server.gems > device.gems;
  return server.coins >= device.coins;
}

}  // namespace

std::string ExperienceText(int level, int experience, int target) {
  return fmt::format("{} ({}/{})", level, experience, target);
}

bool SyncPopup::ChoosesPoorer() const {
  const bool serverRicher = ServerRicher(device, server);
  return (syncOptionChosen == 2 && serverRicher) || (syncOptionChosen == 1 && !serverRicher);
}

std::string SyncPopup::ConfirmationKey() const {
  if (device.level != server.level || device.experience != server.experience) return "areYouSurePopupText1";
  if (device.gems == server.gems) return "areYouSurePopupCoinGreaterText";
  return "areYouSurePopupGemGreaterText";
}

void SyncPopup::OnClickSelectSyncOption(int option) {
  Tap();
  if (option != 1 && option != 2) return;
  syncOptionChosen = option;
  confirmOff->SetActive(false);
  confirmOn->SetActive(true);
  serverMark->SetActive(option == 1);
  deviceMark->SetActive(option == 2);
}

void SyncPopup::OnClickConfirm() {
  Tap();
  if (syncOptionChosen < 0) return;
  if (ChoosesPoorer()) {
    PresentText(*confirmationText, Localization::Get(ConfirmationKey()));
    confirmation->SetActive(true);
    return;
  }
  OnClickApply();
}

void SyncPopup::OnClickApply() {
  Tap();
  platform::LogInfo("save conflict settled: the {} copy", syncOptionChosen == 1 ? "server's" : "device's");
  auto then = std::move(chosen);
  const bool takeServer = syncOptionChosen == 1;
  platform::Destroy(node());
  if (then) then(takeServer);
}

void SyncPopup::OnClickCancel() {
  Tap();
  confirmation->SetActive(false);
}

}  // namespace kalvette::save
