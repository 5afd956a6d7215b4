// The daily-quest document's download under a storage that takes the request
// and never answers: the watchdog drops the stalled transfer after its limit
// and asks again, and a connection lost meanwhile leaves the cached copy.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "platform/engine_fixture.h"
#include "platform/services.h"
#include "platform/temp_folder.h"
#include "quests/daily_quest_document.h"
#include "shell/connectivity.h"
#include "state/vx_data.h"

namespace kalvette::testing {
namespace {

// A port that takes connections (the system completes them) and never answers.
class SilentStorage {
 public:
  SilentStorage() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&at), sizeof at);
    listen(fd_, 8);
    socklen_t size = sizeof at;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&at), &size);
    port_ = ntohs(at.sin_port);
    fcntl(fd_, F_SETFL, O_NONBLOCK);
  }
  ~SilentStorage() {
    for (int c : taken_) close(c);
    close(fd_);
  }
  std::string Host() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Connections made so far.
  int Asked() {
    for (int c; (c = accept(fd_, nullptr, nullptr)) >= 0;) taken_.push_back(c);
    return static_cast<int>(taken_.size());
  }

 private:
  int fd_ = -1;
  int port_ = 0;
  std::vector<int> taken_;
};

class DailyQuestDownload : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::Services::Reset();
    platform::Services::SetDataFolder(folder / "data");
    platform::Services::SetPrefs(std::make_unique<platform::Preferences>(""));
    VX_Data::UseAnonymousAccount();
    Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    DailyQuestServerHandler::ResetForTests();
    DailyQuestServerHandler::storageHost = storage.Host();
    platform::World::Get().AddPhaseHook(platform::FramePhase::kBeforeUpdate, [] { platform::Services::Http().Poll(); });
  }
  void TearDown() override {
    DailyQuestServerHandler::storageHost.clear();
    DailyQuestServerHandler::ResetForTests();
    Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    EngineTest::TearDown();
    platform::Services::Reset();
  }
  // Game seconds pass; the storage is looked at as they do.
  void Seconds(double s) { Frames(static_cast<int>(s * 60)); }
  // The short real pause before a dropped fetch starts again.
  void Pause() {
    std::this_thread::sleep_for(std::chrono::duration<double>(DailyQuestServerHandler::kRestartPause + 0.02));
    Frames(2);
  }
  int AskedWithin(int expected) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (storage.Asked() < expected && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames(1);
    }
    return storage.Asked();
  }

  platform::testing::TempFolder folder;
  SilentStorage storage;
};

TEST_F(DailyQuestDownload, AStalledDownloadIsAskedAgainAfterItsLimitAndALostConnectionEndsIt) {
  DailyQuestServerHandler::DownloadDataFromServer();
  ASSERT_EQ(AskedWithin(1), 1);
  Seconds(DailyQuestServerHandler::kStalledSeconds - 2);
  Pause();
  EXPECT_EQ(storage.Asked(), 1) << "within its limit the download goes on";
  Seconds(4);
  Pause();
  EXPECT_EQ(AskedWithin(2), 2) << "past its limit it is dropped and asked again";
  EXPECT_EQ(platform::Services::Http().InFlight(), 1);

  Connectivity::SetReachability(NetworkReachability::NotReachable);
  Seconds(1.5);
  Pause();
  EXPECT_EQ(platform::Services::Http().InFlight(), 0) << "the lost connection's transfer is dropped";
  Connectivity::SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  Seconds(DailyQuestServerHandler::kStalledSeconds + 5);
  Pause();
  EXPECT_EQ(storage.Asked(), 2) << "offline, the cached copy stood and nothing more is asked";
}

}  // namespace
}  // namespace kalvette::testing
