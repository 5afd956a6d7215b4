#pragma once
// A fresh device talking to a real sandbox server on a loopback port: an
// empty preferences store, the real clock (the server checks the time of
// each signature), a plug-in that records the calls it gets and sends what
// the test queues, and a "SplashScreen" that carries the bridge.

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "channel/account_server.h"
#include "channel/plugin_activity.h"
#include "channel/plugin_halvorn.h"
#include "channel/plugin_messages.h"
#include "kitchen/street_list_scope.h"
#include "platform/clock.h"
#include "platform/engine_fixture.h"
#include "platform/services.h"
#include "platform/temp_folder.h"
#include "sandbox/server.h"
#include "save/cloud_data_manager.h"
#include "state/vx_data.h"
#include "store/in_app_purchase_script.h"

namespace kalvette::testing {

class RecordingPlugin : public PluginActivity {
 public:
  void Call(std::string_view method, const std::vector<std::string>& args) override {
    std::string call(method);
    for (const std::string& arg : args) call += " " + arg;
    calls.push_back(call);
  }
  std::optional<PluginMessage> Poll() override {
    if (queue.empty()) return std::nullopt;
    PluginMessage message = queue.front();
    queue.pop_front();
    return message;
  }
  std::vector<std::string> calls;
  std::deque<PluginMessage> queue;
};

class ChannelTest : public EngineTest {
 protected:
  const kalvette::testing::StreetListScope streets;  // the first street's stored keys take its own form
  void SetUp() override {
    EngineTest::SetUp();
    platform::Services::SetDataFolder(folder.Path());
    platform::Services::SetPrefs(std::make_unique<platform::Preferences>(""));
    platform::Services::SetClock(std::make_shared<platform::SystemClock>());
    VX_Data::UseAnonymousAccount();
    VX_Data::ResetChildList();
    // The account's folder, as a start makes it: a copy applied here may write its local file.
    std::filesystem::create_directories(VX_Data::GetMyPath());
    auto started = sandbox::Server::Start({.dataDir = folder / "server"});
    ASSERT_TRUE(started) << started.Error();
    server = std::move(*started);
    AccountServer::baseUrl = server->BaseUrl();
    AccountServer::sharedSecret = std::string(sandbox::kDefaultSharedSecret);
    auto recording = std::make_unique<RecordingPlugin>();
    plugin = recording.get();
    PluginActivity::Install(std::string(PluginHalvorn::kActivityClass), std::move(recording));
    PluginMessages::InstallFrameHook();
    platform::World::Get().AddPhaseHook(
        platform::FramePhase::kBeforeUpdate, [] { platform::Services::Http().Poll(); }, -1500);
    platform::SceneManager::Register("SplashScreen", [](platform::Scene& scene) { AddPluginHalvorn(scene); });
  }
  void TearDown() override {
    // A purchase makes a payer; the next test starts as a fresh run does.
    InAppPurchaseScript::typeOfPayer = InAppPurchaseScript::TypeOfPayer::NonPayer;
    // The local copies this test queued reach its folder before the folder goes.
    CloudDataManager::FlushLocalCopy();
    EngineTest::TearDown();
    PluginActivity::Install(std::string(PluginHalvorn::kActivityClass), nullptr);
    PluginHalvorn::_plugin = nullptr;
    PluginMessages::Reset();
    VX_Data::ResetChildList();
    VX_Data::UseAnonymousAccount();
    platform::Services::Reset();
  }

  PluginHalvorn& StartSplash() {
    platform::SceneManager::Load("SplashScreen");
    Frames(1);
    return *PluginHalvorn::Instance();
  }

  // Runs frames until `done` or a few seconds of real time have passed.
  bool FramesUntil(const std::function<bool()>& done, double seconds = 5) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // Stores an account's document on the server, as another device's upload would.
  void UploadToServer(std::string_view number, std::string_view document) {
    auto request =
        platform::HttpRequest::Post(AccountServer::Url("/api/account/add/?number=" + AccountServer::UrlEncode(number)),
                                    AccountServer::UrlEncode(document), "text/plain");
    AccountServer::Sign(request);
    platform::HttpClient client;
    auto reply = client.Send(std::move(request));
    ASSERT_TRUE(client.WaitAll(10));
    ASSERT_TRUE(reply->ok) << reply->body;
  }

  platform::testing::TempFolder folder;
  std::unique_ptr<sandbox::Server> server;
  RecordingPlugin* plugin = nullptr;
};

}  // namespace kalvette::testing
