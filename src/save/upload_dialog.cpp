/*
 * Runs the manual upload of the save, with the dialog that reports on it and the red dot that
 * shows saves are waiting. A press in GameDataUp opens the dialog and starts the upload. One
 * callback then passes the result to the dialog, clears the dot on success and tells the owner.
 * The dialog also counts time by itself and shows a failure if no success has come before the
 * limit.
 */
#include "save/upload_dialog.h"

#include "analytics/analytics_manager.h"
#include "channel/channel_keys.h"
#include "missions/mission_system_manager.h"
#include "platform/log.h"
#include "platform/world.h"
#include "save/cloud_data_manager.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "state/stored.h"
#include "state/stored_offers.h"

namespace kalvette {
namespace {

// Present once the first press of the button has been counted for the missions.
inline constexpr Stored<Int> kFreeJinBi{"FreeJinBi", 0};

void Show(const platform::Ref<platform::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

void GamePlayerDataUI::OnEnable() {
  bRota = false;
  fTime = 0;
  Show(Loading, true);
  Show(Label, true);
  Show(Succeed, false);
  Show(Hint, false);
}

// Turning and counting stop together once bRota is set, by a success or by the time limit.
void GamePlayerDataUI::Update() {
  if (bRota) return;
  if (Loading) Loading->SetLocalEulerZ(Loading->LocalEulerZ() - fSpeed);
  fTime += platform::Time::deltaTime();
  if (fTime > kTimeoutSeconds) {
    bRota = true;
    ShowResult(false);
  }
}

void GamePlayerDataUI::ShowResult(bool bResult) {
  Show(Loading, false);
  Show(Label, false);
  Show(bResult ? Succeed : Hint, true);
  if (bResult) {
    // A success can arrive after the time limit has already shown the failure panel, so that panel
    // is hidden here. Setting bRota keeps a later timeout from putting the failure over the
    // success.
    Show(Hint, false);
    bRota = true;
  }
}

void GamePlayerDataUI::OnClickCloseUI() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SoundState::SFX_BUTTON_TAP);
  node().SetActive(false);
}

void ListenData::Start() {
  platform::LogInfo("回到主界面？？？？？？");
  Show(RedHint, ChannelKeys::saveMyDataToLocal.Get() != ChannelKeys::saveMyDataToCloud.Get());
}

void ListenData::UpdateRedHint() { Show(RedHint, false); }

void GameDataUp::OnClickUpData() {
  if (!kFreeJinBi.Exists()) {
    kFreeJinBi.Set(1);
    Global::isEarnedFromStoreFreeSection.Set(true);
    MissionSystemManager::CheckFreeCoinsEarnedFromStore();
    AnalyticsManager::SendAnalyticsEvent(AnalyticsEventName::currency_sourced);
  }
  // The dialog opens before the upload starts: OnEnable resets its panels, and would wipe a result
  // reported at once.
  if (FullMask) {
    if (!FullMask->node().ActiveSelf()) FullMask->node().SetActive(true);
  }
  platform::LogInfo("上传存档");
  CloudDataManager* cloud = CloudDataManager::Instance();
  platform::Ref<GamePlayerDataUI> dialog = FullMask;
  auto report = [dialog, dot = redDot, then = uploaded](bool ok) {
    if (dialog) dialog->ShowResult(ok);
    if (ok && dot) dot->UpdateRedHint();
    if (then) then(ok);
  };
  // Without the server's copy read, this device's state must not replace it.
  if (!cloud || !CloudDataManager::downloadSettled) return report(false);
  std::string document = cloud->GetPlayerLocalSave();
  cloud->Upload(std::move(document), ChannelKeys::saveMyDataToLocal.Get(), report);
}

}  // namespace kalvette
