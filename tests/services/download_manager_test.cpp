/*
 * Runs the download queue against a local server, with files placed in a temporary folder and
 * fetched over real HTTP. Each test serves its content, queues downloads and then steps frames
 * until the manager is idle. Only then does it look at the saved files and at the list of
 * callbacks that ran. Texts are stored enciphered and bundles as they came, so the two are read
 * back through different helpers.
 */
#include "services/download_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/temp_folder.h"
#include "platform/world.h"
#include "sandbox/server.h"
#include "save/cipher_keys.h"
#include "save/ciphers.h"
#include "services/testing_download.h"
#include "state/vx_data.h"

namespace kalvette::testing {
namespace {

using Kind = E_Download_FileType;

// World, services and the error count are shared by the whole process, so they are reset before
// the server and the scene come up. Loading the scene creates the manager and sets the pointer the
// tests use.
class DownloadManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::World::Reset();
    platform::ResetLogErrors();
    platform::Services::Reset();
    auto started = sandbox::Server::Start({.dataDir = folder / "sandbox"});
    ASSERT_TRUE(started) << started.Error();
    server = std::move(*started);
    platform::SceneManager::Register("Downloads", [this](platform::Scene& scene) {
      manager = &scene.CreateNode("DownloadManager").AddComponent<DownloadManager>();
    });
    platform::SceneManager::Load("Downloads");
    Frames(1);
  }
  void TearDown() override {
    // Downloads that fail on purpose must not log errors either: any logged error fails the test
    // here, before the world is reset.
    EXPECT_EQ(platform::LogErrorCount(), 0) << platform::LastLogError();
    platform::World::Reset();
  }

  // Puts a file where the server will find it, so Serve("a.txt", ...) answers at Url("a.txt"). The
  // parent folders are made first because the write needs them.
  void Serve(const std::string& name, std::string_view content) {
    std::filesystem::path file = folder / "sandbox" / "files" / "Kalvette" / name;
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(platform::WriteFileAtomic(file, content));
  }
  std::string Url(const std::string& name) const { return server->BaseUrl() + "/Kalvette/" + name; }
  std::string Saved(const std::string& name) const { return (folder / "saved" / name).string(); }
  // "(none)" means that no file exists, which keeps it apart from an existing empty file.
  std::string Read(const std::string& name) const {
    auto bytes = platform::ReadFile(Saved(name));
    return bytes ? platform::ToText(*bytes) : "(none)";
  }
  // For text downloads, which are enciphered with the file key on disk. Read would return the
  // enciphered bytes.
  std::string Deciphered(const std::string& name) const {
    auto bytes = platform::ReadFile(Saved(name));
    return bytes ? RijndaleEnc().Decrypt(*bytes, CipherKeys::Current().fileKey) : "(none)";
  }

  // Polling comes before the step, so a reply that has arrived can be handled by the game within
  // the same frame.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      platform::Services::Http().Poll();
      platform::World::Get().Step();
    }
  }
  bool RunUntilIdle() {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Both conditions are needed: a download may be running with nothing left in the queue, or
    // entries may still wait while none is running. The limit is ten seconds of real time, and
    // running into it returns false instead of hanging the test.
    while (manager->IsDownloading() || !manager->queue_URLToDownload.empty()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frames(1);
      // Frames here cost almost no time, so the short pause gives the server room to answer.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Declared first and therefore destroyed last: the server keeps its data in this folder and must
  // be gone before the folder is removed.
  platform::testing::TempFolder folder;
  std::unique_ptr<sandbox::Server> server;
  DownloadManager* manager = nullptr;
};

// All three are queued before the first frame runs. The first two callbacks read their own file,
// so their entries prove that it was complete by then; "b:1" means that the saved bundle matched
// the served one byte for byte.
TEST_F(DownloadManagerTest, QueuedDownloadsRunInOrderEachCallbackAfterItsFile) {
  std::filesystem::create_directories(folder / "saved");
  // A real bundle is needed because content that is not one is refused, as the page in the next
  // test shows.
  auto bundle = platform::ReadFile(*platform::Resources::Find("bundles/engine.kvb"));
  ASSERT_TRUE(bundle);
  Serve("a.txt", R"({"variant":"a"})");
  Serve("b.kvb", platform::ToText(*bundle));
  Serve("c.png", "picture");
  std::vector<std::string> calls;
  manager->DownloadDataWithURL(Url("a.txt"), Saved("a.txt"), Kind::Text,
                               [&] { calls.push_back("a:" + Deciphered("a.txt")); });
  manager->DownloadDataWithURL(Url("b.kvb"), Saved("b.kvb"), Kind::AssetBundle, [&] {
    calls.push_back("b:" + std::to_string(Read("b.kvb") == platform::ToText(*bundle)));
  });
  manager->DownloadDataWithURL(Url("c.png"), Saved("c.png"), Kind::Image, [&] { calls.push_back("c"); });
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(calls, (std::vector<std::string>{R"(a:{"variant":"a"})", "b:1", "c"}));
  EXPECT_EQ(Read("c.png"), "(none)");  // a picture is fetched but not kept
}

// What fails writes nothing and skips its callback; the queue goes on.
TEST_F(DownloadManagerTest, FailuresKeepTheOldFileAndSkipTheCallback) {
  std::filesystem::create_directories(folder / "saved");
  ASSERT_TRUE(platform::WriteFileAtomic(Saved("old.txt"), std::string_view("older")));
  server->Faults().Set("/Kalvette/moved.txt", {.status = 302});
  Serve("empty.txt", "");
  Serve("page.kvb", "<html>not here</html>");
  std::vector<std::string> calls;
  manager->DownloadDataWithURL(Url("moved.txt"), Saved("old.txt"), Kind::Text, [&] { calls.push_back("moved"); });
  manager->DownloadDataWithURL(Url("missing.txt"), Saved("old.txt"), Kind::Text, [&] { calls.push_back("missing"); });
  manager->DownloadDataWithURL(Url("page.kvb"), Saved("page.kvb"), Kind::AssetBundle, [&] { calls.push_back("page"); });
  // An empty text still counts as done, but keeps the older file.
  manager->DownloadDataWithURL(Url("empty.txt"), Saved("old.txt"), Kind::Text, [&] { calls.push_back("empty"); });
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(calls, std::vector<std::string>{"empty"});
  EXPECT_EQ(Read("old.txt"), "older");
  EXPECT_EQ(Read("page.kvb"), "(none)");
  // The refused bundle must not leave its partial file behind either.
  EXPECT_FALSE(std::filesystem::exists(Saved("page.kvb") + ".part"));
}

// The test button fetches its bundle into the account's folder and logs once the file is there.
TEST_F(DownloadManagerTest, TestButtonKeepsItsBundleInTheAccountFolder) {
  // The data folder is moved into the temporary one before signing in, so the test account does
  // its work there.
  platform::Services::SetDataFolder(folder / "data");
  ASSERT_TRUE(VX_Data::SignIn("tester"));
  auto bundle = platform::ReadFile(*platform::Resources::Find("bundles/engine.kvb"));
  ASSERT_TRUE(bundle);
  Serve("test.kvb", platform::ToText(*bundle));
  std::vector<std::string> lines;
  // The listener writes into a local list and has to be removed before the test ends. It keeps
  // just the button's own line, so other log output does not disturb the count.
  platform::SetLogListener([&](platform::LogLevel, std::string_view text) {
    if (text == TestingDownload::kDownloadedLine) lines.emplace_back(text);
  });
  TestingDownload& button = manager->node().AddComponent<TestingDownload>();
  button.URL = Url("test.kvb");
  button.StartDownloading();
  ASSERT_TRUE(RunUntilIdle());
  platform::SetLogListener(nullptr);
  auto saved = platform::ReadFile(VX_Data::GetMyPath() / "dataaaaaaaa");
  ASSERT_TRUE(saved);
  EXPECT_EQ(platform::ToText(*saved), platform::ToText(*bundle));
  EXPECT_EQ(lines.size(), 1u);
  // The signed-in account is static, so the test leaves it for the anonymous one.
  VX_Data::UseAnonymousAccount();
}

}  // namespace
}  // namespace kalvette::testing
