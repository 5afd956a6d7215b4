/*
 * Adapts the sandbox's plug-in, game services, social network and native classes to the interfaces
 * the game calls, and installs or removes them as a set. The adapters and callbacks hold
 * references into the sandbox and convert arguments and results on the way. The sandbox must
 * therefore outlive the installation, with DisconnectDeviceStandIns called before it is destroyed.
 * Native calls go to the sandbox as JSON text, and the reminder calls among them also reach the
 * desktop's notification service.
 */
#include "app/device_stand_ins.h"

#include <nlohmann/json.hpp>

#include "analytics/social_network.h"
#include "channel/plugin_activity.h"
#include "channel/plugin_halvorn.h"
#include "sandbox/sandbox.h"
#include "services/desktop_notifications.h"
#include "services/native_classes.h"
#include "startup/social_platform.h"

namespace kalvette {
namespace {

class SandboxPluginActivity : public PluginActivity {
 public:
  explicit SandboxPluginActivity(sandbox::ChannelPlugin& plugin) : plugin_(plugin) {}
  void Call(std::string_view method, const std::vector<std::string>& args) override {
    // The arguments travel as one JSON array of strings: a and b become ["a","b"], and no
    // arguments become [].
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
  // The callback runs before this returns, so a caller must have its own state ready before it
  // asks.
  void Authenticate(Done done) override { done(services_.Authenticate()); }
  void ReportProgress(std::string_view id, double percent, Done done) override {
    services_.ReportAchievement(id, percent);
    // The answer tells whether the player is signed in, not what became of the report itself.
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

// The social network's stand-in, answering a login on the frame after it was asked.
class SandboxSocialNetwork : public SocialNetwork {
 public:
  explicit SandboxSocialNetwork(sandbox::SocialStandIn& social) : social_(social) {}
  bool IsLoggedIn() const override { return social_.LoggedIn(); }
  void LogIn(const std::vector<std::string>&, LoginDone done) override {
    // The callback is moved into the closure because the answer comes after this function has
    // returned. An empty account is passed on as an empty identity.
    social_.LogIn([done = std::move(done)](std::optional<sandbox::SocialAccount> account) {
      if (!account) return done(std::nullopt);
      done(
          SocialIdentity{account->userId, account->name, account->gender, account->accessToken, account->friendsCount});
    });
  }
  void LogOut() override { social_.LogOut(); }
  void Poll() override { social_.Poll(); }
  std::vector<PlayerFbData> Friends() const override {
    std::vector<PlayerFbData> friends;
    // The fields are filled by position, so this list must keep the member order of PlayerFbData.
    for (const sandbox::SocialFriend& f : social_.Friends()) {
      friends.push_back(
          {f.id, f.firstName, f.lastName, f.pictureUrl, f.levelReached, f.playerLevel, f.totalStars, f.cityID});
    }
    return friends;
  }

 private:
  sandbox::SocialStandIn& social_;
};

// Each value keeps its own JSON type: the text a and the number 5 give ["a",5].
std::string ArgumentsJson(const std::vector<NativeValue>& args) {
  nlohmann::json array = nlohmann::json::array();
  for (const NativeValue& value : args) std::visit([&array](const auto& v) { array.push_back(v); }, value);
  return array.dump();
}

// The reminders also go to the desktop's own notification service, where one runs.
void MirrorOnDesktop(std::string_view method, const std::vector<NativeValue>& args) {
  // An index past the end, or a value of another type, gives an empty text here and 0 in the
  // helper below, so a short argument list does not throw.
  auto text = [&args](std::size_t i) {
    const std::string* s = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    return s ? *s : std::string();
  };
  auto number = [&args](std::size_t i) {
    const int* n = i < args.size() ? std::get_if<int>(&args[i]) : nullptr;
    return n ? *n : 0;
  };
  DesktopNotifications& desktop = DesktopNotifications::Get();
  // Schedule takes the arguments in another order than the call carries them: positions 4, 1, 2
  // and 3. Methods not named here do nothing on the desktop.
  if (method == "setNotification")
    desktop.Schedule(number(4), text(1), text(2), number(3));
  else if (method == "cancelAllNotification")
    desktop.CancelAll();
  else if (method == "cancelPendingNotification")
    desktop.Cancel(number(0));
}

}  // namespace

void ConnectDeviceStandIns(sandbox::Sandbox& sandbox) {
  // The partner's payment sheet waits for the player's tap, as the partner's own would.
  sandbox.Plugin().SetPaymentSheet({.waitForTap = true});
  // Installed under the class name that DisconnectDeviceStandIns uses again to take it out.
  PluginActivity::Install(std::string(PluginHalvorn::kActivityClass),
                          std::make_unique<SandboxPluginActivity>(sandbox.Plugin()));
  SocialPlatform::Install(std::make_unique<SandboxSocialPlatform>(sandbox.Services()));
  SocialNetwork::Install(std::make_unique<SandboxSocialNetwork>(sandbox.Social()));
  // One stand-in answers for every native class.
  NativeClasses::Install(
      [&native = sandbox.Native()](std::string_view, std::string_view method, const std::vector<NativeValue>& args) {
        // The desktop gets a copy on the side; the result the game sees is the sandbox's alone.
        MirrorOnDesktop(method, args);
        return native.Call(method, ArgumentsJson(args));
      });
  NativeClasses::InstallInbox([&native = sandbox.Native()] {
    std::vector<NativeClasses::Message> messages;
    for (auto& [method, argument] : native.TakeMessagesToGame())
      messages.push_back({std::move(method), std::move(argument)});
    return messages;
  });
}

void DisconnectDeviceStandIns() {
  PluginActivity::Install(std::string(PluginHalvorn::kActivityClass), nullptr);
  // This static would outlast the activity removed above, so it is cleared along with it.
  PluginHalvorn::_plugin = nullptr;
  SocialPlatform::Install(nullptr);
  SocialNetwork::Install(nullptr);
  NativeClasses::Install(nullptr);
  NativeClasses::InstallInbox(nullptr);
  // Reminders already mirrored to the desktop are dropped too, so that none scheduled here stays
  // pending.
  DesktopNotifications::Get().CancelAll();
}

}  // namespace kalvette
