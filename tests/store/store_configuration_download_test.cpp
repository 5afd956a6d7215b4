// The store configuration published under a live version: fetched from the
// file storage (the local stand-in serves it), kept in the account's folder
// with its version, read from there while that version stays live, and never
// blanked by a download that fails.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/engine_fixture.h"
#include "platform/files.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "platform/temp_folder.h"
#include "sandbox/server.h"
#include "shell/localization_server.h"
#include "state/vx_data.h"
#include "store/server_iap_handler.h"

namespace kalvette::testing {
namespace {

// The document names its popup by the key endsSoon, and the texts hold that key's row: a bar parts
// the columns and the first row names them.
constexpr std::string_view kDocument = R"({"offerData":[{"id":"a","offerEndPopup":"endsSoon"}]})";
constexpr std::string_view kTexts = "KEY|English\nendsSoon|Ends soon\n";

// Plays both ends of a download in one temporary folder: "data" is the device's side and "sandbox"
// is what the local server works from. Serve puts files on the storage side, Run starts a handler
// and waits for it, and the tests then compare the handler's state with the device's files.
class StoreConfigurationDownload : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::Services::Reset();
    platform::Services::SetDataFolder(folder / "data");
    platform::Services::SetPrefs(std::make_unique<platform::Preferences>(""));
    VX_Data::UseAnonymousAccount();
    // The account's folder has to be there before a test writes into it directly, as the failed
    // download test does.
    std::filesystem::create_directories(VX_Data::GetMyPath());
    auto started = sandbox::Server::Start({.dataDir = folder / "sandbox"});
    // A failure here skips the test's body but TearDown still runs, where resetting an empty
    // server pointer does nothing.
    ASSERT_TRUE(started) << started.Error();
    server = std::move(*started);
    // Addresses are built on this host, so the handler's requests go to the server just started.
    ServerIAPHandler::storageHost = server->BaseUrl();
    ServerIAPHandler::AssetBundleSprites.clear();
  }
  void TearDown() override {
    ServerIAPHandler::serverControlFileLiveVersion = std::string(ServerIAPHandler::kNoLiveVersion);
    ServerIAPHandler::storageHost.clear();
    ServerIAPHandler::serverControlJSONData.reset();
    ServerIAPHandler::serverControlFullJSON.reset();
    ServerIAPHandler::checkOfferInNextSession = false;
    ServerIAPHandler::callOnce = true;
    ServerIAPHandler::AssetBundleSprites.clear();
    EngineTest::TearDown();
    // The server goes only after the engine is torn down, so nothing in the scene outlives the
    // storage it was asking.
    server.reset();
    platform::Services::Reset();
  }

  // What the storage serves under the live paths of version `v`.
  void Serve(std::string_view v, std::string_view document, std::string_view texts, bool art) {
    auto put = [&](const std::string& address, std::string_view bytes) {
      // The leading slash is dropped because joining a path that starts at the root would discard
      // the folders to its left.
      const std::filesystem::path file = folder / "sandbox" / "files" / address.substr(1);
      std::filesystem::create_directories(file.parent_path());
      ASSERT_TRUE(platform::WriteFileAtomic(file, bytes));
    };
    put(ServerIAPHandler::DocumentAddress("", v), document);
    put(ServerIAPHandler::TextsAddress("", v), texts);
    // Without art the storage has no bundle for this version, one of the pieces a run asks for.
    if (!art) return;
    auto bundle = platform::Resources::Find("bundles/engine.kvb");
    ASSERT_TRUE(bundle) << "the engine art is baked with the build";
    put(ServerIAPHandler::ArtAddress("", v), platform::ToText(*platform::ReadFile(*bundle)));
  }
  // A run of the game under live version `v`: the component's start and its downloads.
  ServerIAPHandler& Run(std::string_view v) {
    // Set before the component is added, since its start already reads the live version.
    ServerIAPHandler::serverControlFileLiveVersion = std::string(v);
    // Emptied so that a document found after the run was put there by this run, not left by the
    // one before.
    ServerIAPHandler::serverControlJSONData.reset();
    auto& handler = platform::CreateNode("ServerIAPHandler").AddComponent<ServerIAPHandler>();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Requests advance only as they are polled, so each pass polls, runs a frame and sleeps a
    // millisecond. It goes on while a request is in flight or the handler is not done: no request
    // in flight can also mean that the next has yet to be sent. After ten seconds it gives up, and
    // the caller's checks then report what is lacking.
    do {
      platform::Services::Http().Poll();
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while ((platform::Services::Http().InFlight() > 0 || !handler.isDownloadDone) &&
             std::chrono::steady_clock::now() < deadline);
    Frames(2);
    return handler;
  }
  std::string DeviceFile(const std::string& path) const {
    // A file that is not there reads as empty text, so a comparison with the expected content
    // fails plainly.
    auto bytes = platform::ReadFile(path);
    return bytes ? platform::ToText(*bytes) : "";
  }

  // Declared before the server, so it is destroyed after it: the server's data lies inside this
  // folder.
  platform::testing::TempFolder folder;
  std::unique_ptr<sandbox::Server> server;
};

TEST_F(StoreConfigurationDownload, ANewVersionIsFetchedKeptWithItsVersionAndReadFromTheDeviceNextRun) {
  Serve("3", kDocument, kTexts, true);
  ServerIAPHandler& first = Run("3");
  EXPECT_TRUE(first.isDownloadingFromServer);
  EXPECT_EQ(first.serverControlDataLivePath,
            server->BaseUrl() + "/Kalvette/Game+Config+Sheets/IAP/Android_3/ServerIAPConfigQA.txt");
  EXPECT_EQ(ServerIAPHandler::serverControlJSONData, kDocument);
  EXPECT_EQ(ServerControlLocalization::Get("endsSoon"), "Ends soon");
  EXPECT_FALSE(ServerIAPHandler::AssetBundleSprites.empty()) << "the art's sprites reach the store's readers";
  EXPECT_EQ(ServerIAPHandler::serverControlFileLocalVersion.Get(), "3");
  EXPECT_EQ(DeviceFile(first.serverControlDataLocalPath), kDocument);
  EXPECT_EQ(DeviceFile(first.serverControlLocalizationLocalPath), kTexts);
  // The first handler is removed, and a frame run, before the second run adds its own.
  platform::Destroy(first.node());
  Frames(1);

  // The storage changes under the same version: the next run reads its own copies.
  Serve("3", R"({"offerData":[]})", kTexts, true);
  // Cleared so that the sprites found after the second run are its own and not the first run's.
  ServerIAPHandler::AssetBundleSprites.clear();
  ServerIAPHandler& second = Run("3");
  EXPECT_FALSE(second.isDownloadingFromServer);
  EXPECT_EQ(ServerIAPHandler::serverControlJSONData, kDocument);
  EXPECT_EQ(ServerIAPHandler::serverControlFullJSON, kDocument);
  EXPECT_FALSE(ServerIAPHandler::AssetBundleSprites.empty()) << "the device copy's art";
}

// A piece the storage does not have leaves the run on the device copies, and the
// stored version as it was, so that a later run fetches again.
TEST_F(StoreConfigurationDownload, AFailedDownloadKeepsTheDeviceCopiesAndTheStoredVersion) {
  // Stored 2 against live 4 makes the run try a download. It must still be 2 after the first case,
  // or the second would have no reason to fetch.
  ServerIAPHandler::serverControlFileLocalVersion.Set("2");
  ASSERT_TRUE(platform::WriteFileAtomic(VX_Data::GetMyPath() / "ServerControlData.txt", kDocument));
  struct Case {
    const char* what;
    bool document, texts;
  };
  // One piece is missing in each case. In the second the new document can be fetched, yet it must
  // not replace the device's while its texts are lacking.
  for (const Case& c : {Case{"no document", false, true}, Case{"no texts", true, false}}) {
    SCOPED_TRACE(c.what);
    // Clears what the case before served, so that only this case's files can answer.
    std::filesystem::remove_all(folder / "sandbox" / "files" / "Kalvette");
    Serve("4", R"({"offerData":[]})", kTexts, false);
    if (!c.document)
      std::filesystem::remove(folder / "sandbox" / "files" / ServerIAPHandler::DocumentAddress("", "4").substr(1));
    if (!c.texts)
      std::filesystem::remove(folder / "sandbox" / "files" / ServerIAPHandler::TextsAddress("", "4").substr(1));
    ServerIAPHandler& handler = Run("4");
    // The flag says that the run has finished, not that it succeeded: it is true after a failed
    // download too.
    EXPECT_TRUE(handler.isDownloadDone);
    EXPECT_EQ(ServerIAPHandler::serverControlJSONData, kDocument);
    EXPECT_EQ(ServerIAPHandler::serverControlFileLocalVersion.Get(), "2");
    EXPECT_TRUE(ServerIAPHandler::AssetBundleSprites.empty());
    platform::Destroy(handler.node());
    Frames(1);
  }
}

}  // namespace
}  // namespace kalvette::testing
