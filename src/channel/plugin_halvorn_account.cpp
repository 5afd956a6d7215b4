// The bridge's account work: the login's role report, the save download,
// logout, account change, deletion and the first recharge.

#include <memory>
#include <utility>

#include "channel/account_requests.h"
#include "channel/account_server.h"
#include "channel/channel_keys.h"
#include "channel/desktop_language.h"
#include "channel/plugin_halvorn.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/world.h"
#include "save/cipher_keys.h"
#include "save/ciphers.h"
#include "save/cloud_data_manager.h"
#include "save/store_restore.h"
#include "state/stored_settings.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

constexpr std::string_view kStoreConfiguration = "ServerIAPHandler";
constexpr std::string_view kSplashScene = "SplashScreen";

// Every value of one account, and nothing of the others or of the device.
void WipeAccountValues() {
  platform::Preferences& prefs = platform::Services::Prefs();
  for (const std::string& key : prefs.KeysWithPrefix(VX_Data::StoreKey(""))) prefs.DeleteKey(key);
}

void DestroyNamed(std::string_view name) {
  if (platform::Node* node = platform::FindNode(name)) platform::Destroy(*node);
}

}  // namespace

void PluginHalvorn::CheckIsHavePlayerID() {
  if (ChannelKeys::playerFirstLogin.Exists()) {
    QuickSDK_TwoCreate();
    return;
  }
  // Set before the answer, so a look-up cut short by closing the game is not repeated.
  ChannelKeys::playerFirstLogin.Set(1);
  // A new account starts in the desktop's language rather than the shipped default.
  if (!Global::oldLanguageSelected.Exists()) Global::oldLanguageSelected.Set(LanguageForLocale(DesktopLocale()));
  StartRoutine(LookUpAccount());
}

platform::Routine PluginHalvorn::LookUpAccount() {
  return AwaitReply(AccountGetRequest(VX_Data::UserID()), [this](const platform::HttpReply& reply) {
    if (ReadSaveDownload(reply).kind == SaveDownload::Kind::kError) {
      QuickSDK_FirstCreate();
    } else {
      QuickSDK_TwoCreate();
    }
  });
}

void PluginHalvorn::LoadDataGet(std::function<void()> then) {
  StartRoutine(DownloadSave([then = std::move(then)] {
    if (PluginHalvorn* bridge = PluginHalvorn::Instance()) bridge->SaveInPlace();
    if (then) then();
  }));
}

void PluginHalvorn::SaveInPlace() {
  saveInPlace_ = true;
  if (std::exchange(payRecoveryAsked_, false)) ReadAndroidPayID();
}

void PluginHalvorn::ReadAndroidPayIDMessage(std::string_view) {
  if (!saveInPlace_) {
    payRecoveryAsked_ = true;
    return;
  }
  ReadAndroidPayID();
}

platform::Routine PluginHalvorn::DownloadSave(std::function<void()> then) {
  platform::HttpRequest request = AccountGetRequest(VX_Data::UserID());
  request.timeoutSeconds = saveDownloadSeconds;
  CloudDataManager::downloadSettled = false;
  saveInPlace_ = false;
  saveDownloadRunning_ = true;
  saveDownloadAbandoned_ = false;
  return AwaitReply(std::move(request), [this, then = std::move(then)](const platform::HttpReply& reply) mutable {
    saveDownloadRunning_ = false;
    if (saveDownloadAbandoned_) {
      platform::LogInfo("the save download answered after the player went on with this device's data; not used");
      return;
    }
    SaveDownload download = ReadSaveDownload(reply);
    const bool ok = download.kind != SaveDownload::Kind::kError;
    if (!ok) platform::LogWarning("save download: {}; the game goes on with this device's data", download.error);
    CloudDataManager* save = CloudDataManager::Instance();
    if (!save) {
      if (then) then();
      return;
    }
    // Whatever the local copy could not bring back after a damaged store, the server's copy now settles.
    if (ok) save::RestoredFromServer();
    CloudDataManager::keptNotice = [](std::string_view key) {
      if (PluginHalvorn* bridge = PluginHalvorn::Instance()) bridge->ShowNotice(key);
    };
    // A device that holds its own save keeps it; otherwise the server's copy is taken.
    save->SaveDownloaded(ok, download.document, std::move(then));
  });
}

void PluginHalvorn::SendDeletePlayerSave() {
  // Only this account's values: the device's other accounts keep theirs.
  WipeAccountValues();
  // The screens that follow speak the desktop's language, as a new account's do; with no stored
  // language they would fall to the shipped default and store it for whoever signs in next.
  Global::oldLanguageSelected.Set(LanguageForLocale(DesktopLocale()));
  StartRoutine(DeleteAccount());
}

platform::Routine PluginHalvorn::DeleteAccount() {
  return AwaitReply(AccountDeleteRequest(VX_Data::UserID()), [this](const platform::HttpReply& reply) {
    std::string why;
    if (ReadEnvelopeReply(reply, &why) != ReplyOutcome::kPositive) {
      platform::LogWarning("account deletion failed on the server: {}", why);
      ShowNotice("accountDeleteFailed");
    }
    platform::Preferences& prefs = platform::Services::Prefs();
    prefs.SetInt(ChannelKeys::kPlayerSucceedEnter, 1);
    prefs.SetInt(ChannelKeys::kPlayerLoginOut, 1);
    Logout();
  });
}

void PluginHalvorn::Logout() {
  saveInPlace_ = false;  // the next account's save is not in place yet
  payRecoveryAsked_ = false;
  const std::size_t count = VX_Data::ChildList.size();
  for (std::size_t i = 0; i < count && !VX_Data::ChildList.empty(); ++i) {
    platform::Object* object = VX_Data::ChildList.front().Get();
    if (auto* kept = dynamic_cast<platform::Node*>(object)) {
      platform::Node* live = platform::FindNode(kept->name);
      if (live && live->name != kObjectName) platform::Destroy(*live);
    }
    VX_Data::ChildList.erase(VX_Data::ChildList.begin());
  }
  DestroyNamed(kOfferWallStarter);
  DestroyNamed(kStoreConfiguration);
  platform::SceneManager::Load(std::string(kSplashScene));
}

void PluginHalvorn::RegisterFirstRecharge() {
  if (ChannelKeys::playerFirstPaySucceed.Exists()) return;
  ChannelKeys::playerFirstPaySucceed.Set(1);
  StartRoutine(SendFirstRecharge());
}

// Sent once: a failure is not repeated, the key is already set.
platform::Routine PluginHalvorn::SendFirstRecharge() {
  return AwaitReply(FirstRechargeRequest(VX_Data::UserID(), IsEncrypt), [](const platform::HttpReply& reply) {
    platform::LogInfo("first recharge registration: status {}, {} bytes", reply.status, reply.body.size());
  });
}

}  // namespace kalvette
