#include "sandbox/channel_plugin.h"

#include <algorithm>
#include <cctype>
#include <random>

#include "platform/files.h"
#include "sandbox/call_args.h"
#include "sandbox/sandbox_log.h"

namespace sandbox {
namespace {

constexpr std::size_t kMaxReports = 500;
constexpr std::size_t kMaxAccountIdBytes = 64;

bool PlainId(std::string_view id) {
  return !id.empty() && id.size() <= kMaxAccountIdBytes &&
         std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c); });
}

}  // namespace

ChannelPlugin::ChannelPlugin(std::string accountId) : accountId_(std::move(accountId)) { Send("InitGameSdkSucceed"); }

const std::vector<ChannelPlugin::MethodRow>& ChannelPlugin::Methods() {
  static const std::vector<MethodRow> kMethods = {
      {"GameLogin", &ChannelPlugin::Login},
      {"GameQx", &ChannelPlugin::Consent},
      {"Purchase", &ChannelPlugin::RefusePayment},
      {"PurchaseMonth", &ChannelPlugin::RefusePayment},
      {"ActiveRewardVideo", &ChannelPlugin::PlayPlaceholderAd},
      {"ActiveBanner", &ChannelPlugin::RefuseAd},
      {"ActiveInterstitial", &ChannelPlugin::RefuseAd},
      {"ActiveNative", &ChannelPlugin::RefuseAd},
      {"Data_Event", &ChannelPlugin::Report},
      {"Data_UseItem", &ChannelPlugin::Report},
      {"Data_LevelBegin", &ChannelPlugin::Report},
      {"Data_LevelCompleted", &ChannelPlugin::Report},
      {"ExitGame", &ChannelPlugin::StayOpen},
      {"PlayerClickExit", &ChannelPlugin::StayOpen},
      {"PlayerClickExitYszc", &ChannelPlugin::StayOpen},
      // The rest only say they were called: role reports, the channel's own
      // order checks (there are no orders), and buttons nothing needs here.
      {"FirstCreatePlayerRole", &ChannelPlugin::Note},
      {"ScendCreatePlayerRole", &ChannelPlugin::Note},
      {"SendBuDanYanZheng", &ChannelPlugin::Note},
      {"OnClickBuDanYanZheng", &ChannelPlugin::Note},
      {"Redeem", &ChannelPlugin::Note},
      {"GetProductionInfo", &ChannelPlugin::Note},
      {"RestorePruchase", &ChannelPlugin::Note},
      {"UploadGameData", &ChannelPlugin::Note},
      {"DownloadGameData", &ChannelPlugin::Note},
      {"PellacottLogin", &ChannelPlugin::Note},
      {"PellacottLogout", &ChannelPlugin::Note},
      {"RateGame", &ChannelPlugin::Note},
      {"ShareGame", &ChannelPlugin::Note},
      {"OpenGameCommunity", &ChannelPlugin::Note},
  };
  return kMethods;
}

bool ChannelPlugin::Call(std::string_view method, std::string_view argsJson) {
  for (const MethodRow& row : Methods()) {
    if (row.name == method) {
      (this->*row.method)(method, CallArguments("plug-in method", method, argsJson));
      return true;
    }
  }
  SandboxWarning("the plug-in has no method {}", method);
  return false;
}

std::optional<PluginMessage> ChannelPlugin::Poll() {
  if (queue_.empty()) return std::nullopt;
  PluginMessage message = std::move(queue_.front());
  queue_.pop_front();
  return message;
}

std::vector<PluginMessage> ChannelPlugin::TakeAll() {
  std::vector<PluginMessage> all(std::make_move_iterator(queue_.begin()), std::make_move_iterator(queue_.end()));
  queue_.clear();
  return all;
}

void ChannelPlugin::Logout() { Send("ChannelGame_Logout", "s"); }

void ChannelPlugin::SwitchAccount(std::string accountId) {
  accountId_ = std::move(accountId);
  Send("ChannelGame_LogoutChange", accountId_);
}

void ChannelPlugin::Send(std::string name, std::string payload) {
  queue_.push_back({std::move(name), std::move(payload)});
}

void ChannelPlugin::Login(std::string_view, const std::vector<std::string>&) {
  Send("LoginSuccessCallBack", accountId_);
  Send("EnterNextScene", accountId_);
}

void ChannelPlugin::Consent(std::string_view, const std::vector<std::string>&) { Send("QuickSDK_Yes"); }

void ChannelPlugin::RefusePayment(std::string_view method, const std::vector<std::string>& args) {
  SandboxInfo("plug-in {}({}): the sandbox takes no payments; cancelled", method, JoinArguments(args));
  Send("PurchaseFailedCallBack", "cancelled: no payments in the sandbox");
}

// A short stand-in for a rewarded video, always watched to the end.
void ChannelPlugin::PlayPlaceholderAd(std::string_view, const std::vector<std::string>&) {
  Send("AdShowSuccessCallBack", "placeholder advertisement watched");
}

void ChannelPlugin::RefuseAd(std::string_view, const std::vector<std::string>&) {
  Send("AdLoadFailedCallBack", "no advertisements in the sandbox");
}

void ChannelPlugin::Report(std::string_view method, const std::vector<std::string>& args) {
  reports_.push_back(fmt::format("{}({})", method, JoinArguments(args)));
  if (reports_.size() > kMaxReports) reports_.pop_front();
}

void ChannelPlugin::StayOpen(std::string_view method, const std::vector<std::string>&) {
  SandboxInfo("plug-in {}: the sandbox leaves closing the game to the player", method);
}

void ChannelPlugin::Note(std::string_view method, const std::vector<std::string>& args) {
  SandboxInfo("plug-in {}({})", method, JoinArguments(args));
}

platform::Result<std::string> StableAccountId(const std::filesystem::path& file, const std::vector<std::string>& held) {
  if (std::optional<platform::Bytes> bytes = platform::ReadFile(file)) {
    std::string id(bytes->begin(), bytes->end());
    while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
    if (PlainId(id)) return id;
    std::optional<std::filesystem::path> moved = platform::SetAsideDamaged(file);
    SandboxWarning("{} does not hold an account id; set aside as {}", file.string(),
                   moved ? moved->string() : std::string("(it could not be moved)"));
  }
  for (const std::string& id : held) {
    if (!PlainId(id)) continue;
    SandboxWarning("logging in again as {}, the account whose progress this device holds", id);
    if (platform::Status written = platform::WriteFileAtomic(file, id + "\n"); !written)
      return platform::Result<std::string>::Failure(written.Error());
    return id;
  }
  std::random_device device;
  std::uniform_int_distribution<int> first(1, 9), digit(0, 9);
  std::string id = std::to_string(first(device));
  while (id.size() < 9) id += std::to_string(digit(device));
  if (platform::Status written = platform::WriteFileAtomic(file, id + "\n"); !written) {
    return platform::Result<std::string>::Failure(written.Error());
  }
  return id;
}

}  // namespace sandbox
