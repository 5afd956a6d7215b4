#include "channel/plugin_halvorn.h"

#include <fmt/format.h>

#include "channel/channel_keys.h"
#include "channel/plugin_activity.h"
#include "channel/plugin_messages.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui_canvas.h"
#include "platform/world.h"
#include "shell/localization.h"
#include "shell/widgets/toast.h"
#include "state/state_hooks.h"
#include "state/vx_data.h"
#include "store/in_app_purchase_script.h"

namespace kalvette {
namespace {

platform::Ref<PluginHalvorn>& Kept() {
  static platform::Ref<PluginHalvorn> kept;
  return kept;
}

// Above every screen of the game, so a notice shows over the splash too.
constexpr int kNoticeSortOrder = 900;

}  // namespace

PluginHalvorn* PluginHalvorn::Instance() { return Kept().Get(); }

void PluginHalvorn::Awake() {
  // The engine's step is a fixed 60 frames a second already.
  if (Kept() && Kept().Get() != this) {
    platform::DestroyImmediate(node());
    return;
  }
  platform::SceneManager::DontDestroyOnLoad(node());
  VX_Data::AddChildList(platform::Ref<platform::Object>(&node()));
  Kept() = this;
  StateHooks::accountValueStored = [](std::string_view key, std::string_view value, int typeCode) {
    if (PluginHalvorn* plugin = Instance()) plugin->SaveMyInfo(key, value, typeCode);
  };
  StateHooks::accountValueDeleted = [](std::string_view key) {
    if (PluginHalvorn* plugin = Instance()) plugin->DeleteMyInfo(key);
  };
  _plugin = PluginActivity::GetInstance(kActivityClass);
  if (!_plugin) platform::LogWarning("the channel plug-in is not available; logins will not complete");
  for (const MessageRow& row : Messages()) {
    PluginMessages::Listen(*this, std::string(row.name),
                           [this, handler = row.handler](std::string_view payload) { (this->*handler)(payload); });
  }
  // Under the identity current now: before the first login, the anonymous one.
  if (!ChannelKeys::saveMyDataToLocal.Exists()) ChannelKeys::saveMyDataToLocal.Set(1);
  if (!ChannelKeys::saveMyDataToCloud.Exists()) ChannelKeys::saveMyDataToCloud.Set(0);
}

// The plug-in decides what the back key does, in every scene.
void PluginHalvorn::Update() {
  if (platform::Input::BackPressed()) ExitGame();
  // A video that never answers ends its request, so a later video is not paid as it.
  if (videoAsked_ != RewardVideo::kNone && platform::Time::unscaledTime() - videoAskedAt_ > videoTimeoutSeconds) {
    AdShowError("no answer in time");
  }
}

void PluginHalvorn::CallPlugin(std::string_view method, const std::vector<std::string>& args) {
  if (_plugin) _plugin->Call(method, args);
}

void PluginHalvorn::QuickSDK_Login() { CallPlugin("GameLogin"); }
void PluginHalvorn::QuickSDK_Qx() { CallPlugin("GameQx"); }
void PluginHalvorn::QuickSDK_FirstCreate() {
  if (IsBiliBili) CallPlugin("FirstCreatePlayerRole");
}
void PluginHalvorn::QuickSDK_TwoCreate() {
  if (IsBiliBili) CallPlugin("ScendCreatePlayerRole");
}

void PluginHalvorn::Purchase(std::string_view productId) {
  playerPayMsg = productId;
  CallPlugin("Purchase", {std::string(productId)});
}

// The month card's product is the plug-in's own choice; the id only reaches the log.
void PluginHalvorn::PurchaseMonth(std::string_view productId) {
  platform::LogInfo("month card purchase {}", productId);
  CallPlugin("PurchaseMonth", {std::string()});
}

void PluginHalvorn::ActiveRewardVideo() { ActiveRewardVideo(RewardVideo::kGemVideo); }
void PluginHalvorn::ActiveRewardVideo(RewardVideo placement) {
  // The request this one replaces will not be paid: its screen may ask again.
  if (videoAsked_ != placement) DropRequest(videoAsked_);
  videoAsked_ = placement;
  videoAskedAt_ = platform::Time::unscaledTime();
  CallPlugin("ActiveRewardVideo");
}
void PluginHalvorn::ActiveBanner() { CallPlugin("ActiveBanner"); }
void PluginHalvorn::ActiveInterstitial() { CallPlugin("ActiveInterstitial"); }
void PluginHalvorn::ActiveNative() { CallPlugin("ActiveNative"); }
void PluginHalvorn::Data_Event(std::string_view name) { CallPlugin("Data_Event", {std::string(name)}); }
void PluginHalvorn::Data_UseItem(int amount, std::string_view item) {
  CallPlugin("Data_UseItem", {std::to_string(amount), std::string(item)});
}
void PluginHalvorn::Data_LevelBegin(int globalLevel) { CallPlugin("Data_LevelBegin", {std::to_string(globalLevel)}); }
void PluginHalvorn::Data_LevelCompleted(int globalLevel) {
  CallPlugin("Data_LevelCompleted", {std::to_string(globalLevel)});
}
void PluginHalvorn::ExitGame() { CallPlugin("ExitGame"); }
void PluginHalvorn::PlayerOnClickExit() { CallPlugin("PlayerClickExit"); }
void PluginHalvorn::PlayerOnClickExitYszc() { CallPlugin("PlayerClickExitYszc"); }
void PluginHalvorn::SendBuDanYanZheng() { CallPlugin("SendBuDanYanZheng"); }
void PluginHalvorn::SendClickBuDanYanZheng() { CallPlugin("OnClickBuDanYanZheng"); }
void PluginHalvorn::Redeem() { CallPlugin("Redeem"); }
void PluginHalvorn::GetProductionInfo() { CallPlugin("GetProductionInfo"); }
void PluginHalvorn::RestorePruchase() { CallPlugin("RestorePruchase"); }
void PluginHalvorn::UploadGameData(std::string_view text) { CallPlugin("UploadGameData", {std::string(text)}); }
void PluginHalvorn::DownloadGameData() { CallPlugin("DownloadGameData"); }
void PluginHalvorn::PellacottLogin() { CallPlugin("PellacottLogin"); }
void PluginHalvorn::PellacottLogout() { CallPlugin("PellacottLogout"); }
void PluginHalvorn::RateGame() { CallPlugin("RateGame"); }
void PluginHalvorn::ShareGame() { CallPlugin("ShareGame"); }
void PluginHalvorn::OpenGameCommunity() { CallPlugin("OpenGameCommunity"); }

// The partner's plug-in keeps no copy of the player's values in this edition,
// and takes no error texts, level-ups or coin reports.
void PluginHalvorn::SaveMyInfo(std::string_view, std::string_view, int) {}
void PluginHalvorn::DeleteMyInfo(std::string_view) {}
void PluginHalvorn::ShowGameError(std::string_view) {}
void PluginHalvorn::SendPlayerLevelUpMsg() {}
void PluginHalvorn::SendPlayerPayMsg(int, int, int) {}
void PluginHalvorn::SendPlayerCoinMsg() {}
void PluginHalvorn::GouMaiZuanShi(std::string_view) {}
void PluginHalvorn::OnClickTestAndroind(std::string_view) {}

void PluginHalvorn::ShowNotice(std::string_view key) {
  if (auto* toast = node().GetComponentInChildren<kit::Toast>(true)) toast->Show(Localization::Get(key), 4);
}

PluginHalvorn& AddPluginHalvorn(platform::Scene& scene) {
  platform::Node& node = scene.CreateNode(std::string(PluginHalvorn::kObjectName));
  auto& canvas = node.AddComponent<platform::UiCanvas>();
  canvas.sortOrder = kNoticeSortOrder;
  canvas.matchWidthOrHeight = 1;
  kit::AddToast(node, "Notice");
  // The purchase controller rides along, so a payment confirmed on any screen finds it.
  node.AddComponent<InAppPurchaseScript>();
  return node.AddComponent<PluginHalvorn>();
}

}  // namespace kalvette
