#include "app/runtime.h"

#include <chrono>
#include <cmath>
#include <deque>
#include <memory>

#include "channel/plugin_halvorn.h"
#include "channel/splash_screen_manager.h"
#include "platform/browser.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/world.h"
#include "sandbox/sandbox.h"
#include "save/cipher_keys.h"
#include "shell/connectivity.h"
#include "shell/menu_system.h"
#include "shell/ui_localize_script.h"
#include "startup/server_data_handler.h"

namespace kalvette {
namespace {

struct RuntimeState {
  RuntimeOptions options;
  std::optional<platform::InstanceLock> lock;
  std::shared_ptr<platform::FixedClock> fixedClock;
  std::unique_ptr<sandbox::Sandbox> sandbox;
  std::string serverUrl;
  std::deque<sandbox::PluginMessage> pendingMessages;
};

RuntimeState& R() {
  static RuntimeState r;
  return r;
}

// Calls go to the partner's plug-in by method name; its messages arrive
// between frames. Those for the login scene wait until that scene is up (the
// plug-in reports its set-up before the first scene exists).
// TODO(channel): the bridge's own messages (purchases, ads, logout) go to the bridge once it exists.
void LinkPlugin(sandbox::ChannelPlugin& plugin) {
  PluginHalvorn::link = [&plugin](std::string_view method) { plugin.Call(method); };
  R().pendingMessages.clear();
}

void DeliverPluginMessages() {
  RuntimeState& r = R();
  if (!r.sandbox) return;
  for (sandbox::PluginMessage& m : r.sandbox->Plugin().TakeAll()) r.pendingMessages.push_back(std::move(m));
  const platform::Scene* scene = platform::SceneManager::ActiveScene();
  const bool loginSceneComing =
      !SplashScreenManager::instance() && scene &&
      (scene->name == SplashScreenManager::kSceneName || platform::SceneManager::LoadCount() == 0);
  while (!r.pendingMessages.empty()) {
    if (loginSceneComing) return;
    sandbox::PluginMessage m = std::move(r.pendingMessages.front());
    r.pendingMessages.pop_front();
    SplashScreenManager::Receive(m.name, m.payload);
  }
}

void InstallFrameHooks() {
  using platform::FramePhase;
  platform::World& world = platform::World::Get();
  // Web replies arrive between frames, never in the middle of one.
  world.AddPhaseHook(FramePhase::kBeforeUpdate, [] { platform::Services::Http().Poll(); }, -1500);
  world.AddPhaseHook(FramePhase::kBeforeUpdate, [] { DeliverPluginMessages(); }, -1400);
  // One transaction a frame: a kill never leaves half a purchase on disk.
  world.AddPhaseHook(FramePhase::kEndOfFrame, [] { platform::Services::Prefs().Commit(); }, 1000);
  if (R().fixedClock) {
    // A fixed start time moves on with the game's own real time, so a run
    // replays the same whatever the machine's speed.
    world.AddPhaseHook(
        FramePhase::kBeforeUpdate,
        [start = *R().options.now] {
          double seconds = platform::Time::realtimeSinceStartup();
          R().fixedClock->Set(start + platform::TimeSpan::FromMilliseconds(std::llround(seconds * 1000)));
        },
        -2000);
  }
}

// The device's side of the outside world (the partner's plug-in, the native
// helper, the game services) always runs in the game's process. With no
// server in the settings the game also starts the local servers there, so it
// needs no network and no account; offline it starts none.
bool StartServers(const RuntimeOptions& options, const std::filesystem::path& data, std::string* error) {
  RuntimeState& r = R();
  r.serverUrl.clear();
  r.sandbox = std::make_unique<sandbox::Sandbox>();
  sandbox::SandboxOptions so;
  so.sharedSecret = options.settings.Get("serverSecret");
  so.runServer = !options.offline && options.settings.server.empty();
  auto url = r.sandbox->Start(data / "sandbox", so);
  if (!url) {
    if (error) *error = "cannot start the local servers: " + url.Error();
    return false;
  }
  LinkPlugin(r.sandbox->Plugin());
  if (options.offline) {
    Connectivity::SetReachability(NetworkReachability::NotReachable);
    return true;
  }
  Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  r.serverUrl = so.runServer ? *url : options.settings.server;
  while (!r.serverUrl.empty() && r.serverUrl.back() == '/') r.serverUrl.pop_back();
  Connectivity::SetCheckPageUrl(r.serverUrl + options.settings.Get("connectivityPath"));
  std::string site = options.settings.Get("publisherSite");
  if (site.empty()) site = r.serverUrl;
  ScriptLocalize::openPublisherPage = [site](std::string_view path) {
    platform::OpenInBrowser(site + std::string(path));
  };
  return true;
}

}  // namespace

bool Runtime::Boot(const RuntimeOptions& options, std::string* error) {
  RuntimeState& r = R();
  r.options = options;
  platform::Resources::SetOverride(options.assets);
  CipherKeys& keys = CipherKeys::Current();
  keys.saveFileKey = options.settings.Get("saveFileKey");
  keys.fileKey = options.settings.Get("fileKey");
  keys.fileIv = options.settings.Get("fileIv");

  auto data = platform::DataDirectory(options.dataDir);
  if (!data) {
    if (error) *error = "cannot make the data folder " + options.dataDir.string();
    return false;
  }
  auto lock = platform::InstanceLock::Acquire(*data);
  if (!lock) {
    if (error) *error = lock.Error();
    return false;
  }
  r.lock.emplace(std::move(*lock));
  platform::Services::SetDataFolder(*data);

  auto prefs = std::make_unique<platform::Preferences>(*data / "prefs.db");
  if (prefs->WasRecovered()) {
    platform::LogWarning("Your saved data was damaged. It was set aside as {} and the game starts fresh.",
                         prefs->SetAsidePath().string());
  }
  platform::Services::SetPrefs(std::move(prefs));

  if (options.now) {
    r.fixedClock = std::make_shared<platform::FixedClock>(*options.now);
    platform::Services::SetClock(r.fixedClock);
  } else {
    r.fixedClock.reset();
    platform::Services::SetClock(std::make_shared<platform::SystemClock>());
  }
  auto seed = options.seedGiven
                  ? options.seed
                  : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  platform::GameRandom().Seed(seed);

  if (!StartServers(options, *data, error)) return false;

  platform::World::Reset();
  InstallFrameHooks();
  RegisterScenes();
  if (options.registerMoreScenes) options.registerMoreScenes();
  platform::SceneManager::Load(options.firstScene);
  return true;
}

void Runtime::Shutdown() {
  platform::World::Reset();
  MenuSystem::ResetRunStatics();  // a next run in this process starts fresh
  ServerDataHandler::ResetRunStatics();
  PluginHalvorn::link = nullptr;
  R().pendingMessages.clear();
  if (R().sandbox) R().sandbox->Stop();
  R().sandbox.reset();
  platform::Services::Prefs().Commit();
  platform::Services::SetPrefs(nullptr);
  R().lock.reset();
}

const RuntimeOptions& Runtime::Options() { return R().options; }
const std::string& Runtime::ServerUrl() { return R().serverUrl; }
sandbox::Sandbox* Runtime::LocalSandbox() { return R().sandbox.get(); }

}  // namespace kalvette
