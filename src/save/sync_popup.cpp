/*
 * Lets the player settle which of two copies of the save stays. Selecting stores the option and
 * repaints both panels; confirming either goes straight on to applying or first shows a warning;
 * applying closes the popup, hands the choice to `chosen`, lists every block for upload and runs
 * `goOn`. The comparison behind the warning is separate from the one behind the bars.
 */
#include "save/sync_popup.h"

#include <fmt/format.h>

#include "analytics/analytics_manager.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "shell/localization.h"
#include "shell/sound_splash.h"
#include "shell/text_presentation.h"
#include "startup/google_play_services.h"
#include "state/global_tables.h"
#include "state/save_list.h"
#include "state/session_state.h"

namespace kalvette::save {
namespace {

// The popup belongs to the start-up scene: its buttons click with that scene's tap.
void Tap() {
  // Without that sound manager in the scene the tap is silent.
  if (auto* sound = platform::FindObjectOfType<SoundManagerForSplash>()) sound->PlayTapSound();
}

// Level decides first, then experience, gems and coins: 6 gems and no coins beat 5 gems and 900
// coins. A complete tie counts as the server being richer.
bool ServerRicher(const PlayerStanding& device, const PlayerStanding& server) {
  if (device.level != server.level || device.experience != server.experience)
    return device.level < server.level || (device.level == server.level && device.experience < server.experience);
  // The popup's own reading: gems decide when they differ, then coins.
  if (device.gems != server.gems) return server.gems > device.gems;
  return server.coins >= device.coins;
}

// One wallet's bars: the side with more full, the other half full.
std::pair<float, float> WalletBars(int device, int server) {
  if (device > server) return {1.0f, 0.5f};
  return {0.5f, server > device ? 1.0f : 0.5f};
}

void Paint(const SyncPanel& panel, bool chosen) {
  // Empty references are skipped, so a panel may be filled only in part.
  for (const auto& image : panel.images)
    if (image) image->color = chosen ? SyncPopup::kBlueImage : SyncPopup::kGreyImage;
  for (const auto& bar : panel.bars)
    if (bar) bar->color = chosen ? SyncPopup::kGreenBar : SyncPopup::kGreyBar;
}

}  // namespace

std::string ExperienceText(int level, int experience, int target) {
  return fmt::format("{} ({}/{})", level, experience, target);
}

SyncBars BarsFor(const PlayerStanding& device, const PlayerStanding& server) {
  SyncBars bars;
  const bool deviceAhead =
      device.level > server.level || (device.level == server.level && device.experience > server.experience);
  // An exact tie first reads as the server ahead (0.5 and 1), which the check below turns into 0.5
  // for both.
  bars.deviceXp = deviceAhead ? 1.0f : 0.5f;
  bars.serverXp = deviceAhead ? 0.5f : 1.0f;
  if (device.level == server.level && device.experience == server.experience) bars.deviceXp = bars.serverXp = 0.5f;
  // The zero checks further down must come after this: 300 coins against 0 give 1 and 0.5 here,
  // then the second drops to 0.
  std::tie(bars.deviceCoins, bars.serverCoins) = WalletBars(device.coins, server.coins);
  std::tie(bars.deviceGems, bars.serverGems) = WalletBars(device.gems, server.gems);
  // Nothing to show is an empty bar, whatever the other side holds.
  if (device.gems == 0) bars.deviceGems = 0;
  if (device.coins == 0) bars.deviceCoins = 0;
  // Levels count from 1, so level 1 without experience is the empty standing.
  if (device.level == 1 && device.experience == 0) bars.deviceXp = 0;
  if (server.gems == 0) bars.serverGems = 0;
  if (server.coins == 0) bars.serverCoins = 0;
  if (server.level == 1 && server.experience == 0) bars.serverXp = 0;
  return bars;
}

// With no choice made (-1) neither half holds and the answer is false.
bool SyncPopup::ChoosesPoorer() const {
  const bool serverRicher = ServerRicher(device, server);
  return (syncOptionChosen == 2 && serverRicher) || (syncOptionChosen == 1 && !serverRicher);
}

// Follows the order of ServerRicher, so the text names the value that decided.
std::string SyncPopup::ConfirmationKey() const {
  if (device.level != server.level || device.experience != server.experience) return "areYouSurePopupText1";
  if (device.gems == server.gems) return "areYouSurePopupCoinGreaterText";
  return "areYouSurePopupGemGreaterText";
}

void SyncPopup::OnClickSelectSyncOption(int option) {
  Tap();
  syncOptionChosen = option;
  confirmOff->SetActive(false);
  confirmOn->SetActive(true);
  if (option != 1 && option != 2) return;
  // Both panels are repainted on each choice, so a change of mind also clears the earlier one.
  Paint(serverPanel, option == 1);
  Paint(devicePanel, option == 2);
  serverMark->SetActive(option == 1);
  deviceMark->SetActive(option == 2);
}

void SyncPopup::OnClickConfirm() {
  Tap();
  if (syncOptionChosen != 1 && syncOptionChosen != 2) return;
  // A poorer choice stops here with the question shown; OnClickCancel hides it again and leaves
  // the choice as it was.
  if (ChoosesPoorer()) {
    PresentText(*confirmationText, Localization::Get(ConfirmationKey()));
    confirmation->SetActive(true);
    return;
  }
  OnClickApply();
}

void SyncPopup::OnClickApply() {
  // A second tap before the popup is gone must not take a copy twice.
  if (OnClickApplyCalled || (syncOptionChosen != 1 && syncOptionChosen != 2)) return;
  Global::isDataFetchedFromCloud = true;
  Tap();
  GooglePlayServices::isResetDone.Set(false);
  const bool takeServer = syncOptionChosen == 1;
  conflictDataOptionChosen = takeServer ? "CloudSave" : "LocalSave";
  platform::LogInfo("save conflict settled: the {} copy", takeServer ? "server's" : "device's");
  OnClickApplyCalled = true;
  // Both callbacks are members of this component, so they are moved into locals before its node is
  // destroyed. Nothing below may touch a member.
  auto take = std::move(chosen);
  auto then = std::move(goOn);
  platform::Destroy(node());
  if (take) take(takeServer);
  // Whichever copy stays, every block of it goes up with the next save.
  Global::AddToCloudSaveList(-1);
  // With three cities the list receives -1, 0, 1 and 2.
  for (int city = 0; city < Global::totalNumberOfCities; ++city) Global::AddToCloudSaveList(city);
  AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::conflict_resolution_gamesave_selected);
  // Runs last, so the start-up moves on only after the choice was handed over and the blocks were
  // listed.
  if (then) then();
}

void SyncPopup::OnClickCancel() {
  Tap();
  confirmation->SetActive(false);
}

}  // namespace kalvette::save
