// The party-bus sheet check against the local file storage: a new version is
// downloaded and kept, an error page or a hostile text is never kept as a sheet, and an equal
// version reads the kept copy without asking the server.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/temp_folder.h"
#include "platform/world.h"
#include "sandbox/server.h"
#include "startup/offer_sheet.h"
#include "startup/session_handler.h"
#include "state/remote_switches.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

constexpr const char* kSheet =
    R"({"PartyBus_Sheet":[{"coinCost":700,"payoutGem":3,"targetSession":1,"coolDownTimeInHours":2}]})";

class SheetCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::World::Reset();
    platform::ResetLogErrors();
    platform::Services::Reset();
    platform::Services::SetDataFolder(folder.Path() / "data");
    VX_Data::UseAnonymousAccount();
    std::filesystem::create_directories(VX_Data::GetMyPath());
    auto started = sandbox::Server::Start({.dataDir = folder.Path() / "sandbox"});
    ASSERT_TRUE(started) << started.Error();
    server = std::move(*started);
    Handler().partyBusConfigSheetUrl = server->BaseUrl() + "/Kalvette/PartyBus/";
    Handler().partyBusConfig.clear();
    platform::SceneManager::Register("Sheets", [](platform::Scene&) {});
    platform::SceneManager::Load("Sheets");
    Frames(1);
    clock = &SessionHandler::Ensure();
  }

  void TearDown() override {
    Global::currentPartyBusConfigVersionOnServer = "-1";
    Handler().partyBusConfigSheetUrl.clear();
    platform::World::Reset();
    server.reset();
  }

  static ServerDataConfigHandler& Handler() { return ServerDataConfigHandler::Current(); }

  void Serve(const std::string& version, std::string_view body) {
    auto file = folder.Path() / "sandbox" / "files" / "Kalvette" / "PartyBus" / version / "PartyBus_Sheet.txt";
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(platform::WriteFileAtomic(file, body));
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      platform::Services::Http().Poll();
      platform::World::Get().Step();
    }
  }
  // Runs the check to its end (10 s at most).
  void Check() {
    bool done = false;
    clock->StartRoutine([](SessionHandler* c, bool* flag) -> platform::Routine {
      co_await c->CheckPartyBusConfigSheet();
      *flag = true;
    }(clock, &done));
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < deadline) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done);
  }
  bool Kept() const { return std::filesystem::exists(VX_Data::GetMyPath() / "PartyBus_Sheet.txt"); }

  platform::testing::TempFolder folder;
  std::unique_ptr<sandbox::Server> server;
  SessionHandler* clock = nullptr;
};

TEST_F(SheetCheck, ANewVersionIsDownloadedParsedAndKeptThenReadFromTheCopy) {
  Global::currentPartyBusConfigVersionOnServer = "7";
  Serve("7", kSheet);
  Check();
  ASSERT_EQ(Handler().partyBusConfig.size(), 1u);
  EXPECT_EQ(Handler().partyBusConfig[0].coinCost, 700);
  EXPECT_EQ(ServerDataConfigHandler::CurrentPartyBusConfigVersion.Get(), "7");
  EXPECT_TRUE(Kept());
  EXPECT_TRUE(SessionHandler::partyBusDataReadingStarted);

  // The same version again: the server's file is gone, the kept copy is read.
  std::filesystem::remove_all(folder.Path() / "sandbox" / "files" / "Kalvette" / "PartyBus");
  Handler().partyBusConfig.clear();
  Check();
  ASSERT_EQ(Handler().partyBusConfig.size(), 1u);
  EXPECT_EQ(Handler().partyBusConfig[0].coinCost, 700);
}

TEST_F(SheetCheck, AMissingOrBrokenSheetIsNeverKeptAndTheShippedOneIsRead) {
  Global::currentPartyBusConfigVersionOnServer = "8";
  std::string deep = R"({"PartyBus_Sheet":[)";
  for (int i = 0; i < 100'000; ++i) deep += R"({"a":)";
  deep += "1" + std::string(100'000, '}') + "]}";
  const struct {
    const char* name;
    std::string body;  // empty: nothing served
  } cases[] = {
      {"nothing served", ""},
      {"an HTML page", "<html><body>Temporarily unavailable</body></html>"},
      {"nested 100,000 deep", deep},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.body.empty()) Serve("8", c.body);
    Handler().partyBusConfig.clear();
    Check();
    EXPECT_FALSE(Kept());
    EXPECT_EQ(ServerDataConfigHandler::CurrentPartyBusConfigVersion.Get(), "null");
    EXPECT_FALSE(Handler().partyBusConfig.empty()) << "the shipped sheet's rows";
  }
}

}  // namespace
}  // namespace kalvette
