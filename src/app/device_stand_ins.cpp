#include "app/device_stand_ins.h"

#include <nlohmann/json.hpp>

#include "channel/plugin_activity.h"
#include "channel/plugin_halvorn.h"
#include "sandbox/sandbox.h"
#include "services/native_classes.h"
#include "startup/social_platform.h"

namespace kalvette {
namespace {

class SandboxPluginActivity : public PluginActivity {
 public:
  explicit SandboxPluginActivity(sandbox::ChannelPlugin& plugin) : plugin_(plugin) {}
  void Call(std::string_view method, const std::vector<std::string>& args) override {
    plugin_.Call(method, nlohmann::json(args).dump());
  }
  std::optional<PluginMessage> Poll() override {
    std::optional<sandbox::PluginMessage> message = plugin_.Poll();
    if (!message) return std::nullopt;
    return PluginMessage{std::move(message->name), std::move(message->payload)};
  }

 private:
  sandbox::ChannelPlugin& plugin_;
};

// Sign-in answers at once: the stand-in never refuses it.
class SandboxSocialPlatform : public SocialPlatform {
 public:
  explicit SandboxSocialPlatform(sandbox::GameServices& services) : services_(services) {}
  bool IsSignedIn() const override { return services_.IsSignedIn(); }
  std::string PlayerId() const override { return services_.PlayerId(); }
  void Authenticate(Done done) override { done(services_.Authenticate()); }
  void ReportProgress(std::string_view id, double percent, Done done) override {
    services_.ReportAchievement(id, percent);
    done(services_.IsSignedIn());
  }
  void ReportScore(std::int64_t score, std::string_view leaderboard, Done done) override {
    services_.ReportScore(leaderboard, score);
    done(services_.IsSignedIn());
  }
  void ShowAchievementsUI() override { services_.ShowAchievements(); }
  void ShowLeaderboardUI() override { services_.ShowLeaderboard(); }

 private:
  sandbox::GameServices& services_;
};

std::string ArgumentsJson(const std::vector<NativeValue>& args) {
  nlohmann::json array = nlohmann::json::array();
  for (const NativeValue& value : args) std::visit([&array](const auto& v) { array.push_back(v); }, value);
  return array.dump();
}

}  // namespace

void ConnectDeviceStandIns(sandbox::Sandbox& sandbox) {
  // The partner's payment sheet waits for the player's tap, as the partner's own would.
  sandbox.Plugin().SetPaymentSheet({.waitForTap = true});
  PluginActivity::Install(std::string(PluginHalvorn::kActivityClass),
                          std::make_unique<SandboxPluginActivity>(sandbox.Plugin()));
  SocialPlatform::Install(std::make_unique<SandboxSocialPlatform>(sandbox.Services()));
  // One stand-in answers for every native class.
  NativeClasses::Install(
      [&native = sandbox.Native()](std::string_view, std::string_view method, const std::vector<NativeValue>& args) {
        return native.Call(method, ArgumentsJson(args));
      });
}

void DisconnectDeviceStandIns() {
  PluginActivity::Install(std::string(PluginHalvorn::kActivityClass), nullptr);
  PluginHalvorn::_plugin = nullptr;
  SocialPlatform::Install(nullptr);
  NativeClasses::Install(nullptr);
}

}  // namespace kalvette
