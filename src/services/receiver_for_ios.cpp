#include "services/receiver_for_ios.h"

#include <utility>

#include "platform/log.h"
#include "platform/scene.h"
#include "save/cloud_data_manager.h"
#include "services/native_classes.h"
#include "services/pn_permission_manager.h"
#include "startup/google_play_services.h"
#include "startup/server_data_handler.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

void MoveSplashOn() {
  if (ServerDataHandler* splash = ServerDataHandler::instance()) splash->LoadNextScene();
}

}  // namespace

void ReceiverForIOS::OnEnable() {
  if (std::exchange(enabledOnce_, true)) return;
  if (!instance_) instance_ = this;
  platform::SceneManager::DontDestroyOnLoad(node());
  VX_Data::AddChildList(platform::Ref<platform::Object>(&node()));
}

void ReceiverForIOS::OnDestroy() {
  if (instance_.Get() == this) instance_ = nullptr;
}

void ReceiverForIOS::Update() {
  for (const NativeClasses::Message& message : NativeClasses::TakeMessages()) Deliver(message.method, message.argument);
}

void ReceiverForIOS::Deliver(std::string_view method, std::string_view argument) {
  if (method == "ReceiverMethod")
    ReceiverMethod(argument);
  else if (method == "ReceiverMethodForKey")
    ReceiverMethodForKey(argument);
  else if (method == "ReceiverMethodForNotificationID")
    ReceiverMethodForNotificationID(argument);
  else if (method == "PlayerGrantedPushPermission")
    PlayerGrantedPushPermission(argument);
  else if (method == "InitCloudCallback")
    InitCloudCallback(argument);
  else
    platform::LogWarning("the native side named no method of ours: {}", method);
}

// The copy itself is never written to the log: it is the player's whole save.
void ReceiverForIOS::ReceiverMethod(std::string_view text) {
  platform::LogInfo("cloud copy received ({} characters)", text.size());
  // This game's cloud copy is read without a time limit of its own, so there is none to stop.
  if (text.find("nothing") != std::string_view::npos) {
    // No copy in the cloud: the first save after the splash uploads the device's state.
    GooglePlayServices::isLoadCalled = true;
    MoveSplashOn();
    return;
  }
  CloudDataManager* cloud = CloudDataManager::Instance();
  cloud->LoadedData = std::string(text);
  // The copy is checked before it is applied; a damaged one changes nothing and the splash still moves on.
  cloud->WriteToLocal(cloud->LoadedData, [] { MoveSplashOn(); });
}

void ReceiverForIOS::PlayerGrantedPushPermission(std::string_view answer) {
  const bool granted = answer == "true";
  platform::LogInfo("push permission answered {}: {}", answer, granted ? "granted" : "refused");
  if (PNPermissionManager::Instance()) {
    Global::IsPlayerAllowedPnFromNativePopup.Set(granted);
    Global::IsPlayerChooseDontAllow.Set(!granted);
  }
  // The push token's registration does nothing in this game, so a grant asks for nothing more.
}

void ReceiverForIOS::InitCloudCallback(std::string_view result) {
  if (result == "true") GooglePlayServices::isiCloudInitComplete = true;
  if (ServerDataHandler* splash = ServerDataHandler::instance()) {
    platform::LogInfo("the cloud has started: {}", result);
    splash->SetFBUI();
  }
}

}  // namespace kalvette
