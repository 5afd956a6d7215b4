/*
 * Puts the server through bad conditions and checks what a client sees. Faults are set per path,
 * either directly through server->Faults() or over the /sandbox/faults route, and stay until
 * cleared, so each step clears its own before the next relies on normal answers. Raw sockets play
 * the clients that never finish a request. The tests use the fixture class directly and so get a
 * new server and folder each.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <vector>

#include "sandbox_fixture.h"

namespace sandbox::testing {
namespace {

using Clock = std::chrono::steady_clock;

TEST_F(SandboxServerTest, ConnectivityAndPolicyPagesAnswer) {
  EXPECT_TRUE(Fetch(platform::HttpRequest::Get(Url("/services/index.php")))->ok);
  for (const char* page : {"/yszc/vorb/vorbyhxy.html", "/yszc/vorb/vorbyszc.html", "/yszc/vorb/vorbyszccsj.html"}) {
    auto reply = Fetch(platform::HttpRequest::Get(Url(page)));
    EXPECT_TRUE(reply->ok) << page;
    EXPECT_NE(reply->body.find("<html"), std::string::npos) << page;
    EXPECT_NE(reply->Header("Content-Type").find("text/html"), std::string::npos) << page;
  }
}

TEST_F(SandboxServerTest, FaultsDelayRefuseTruncateAndDrop) {
  // Stored while no fault is set; the truncation below needs a document to cut, and the last
  // download checks that it survived.
  ASSERT_TRUE(Upload("5a", R"({"gameData":[{"coins":123456789}]})")->ok);
  FaultSwitch& faults = server->Faults();

  faults.Set("/services/index.php", {.delayMs = 300});
  Clock::time_point start = Clock::now();
  EXPECT_TRUE(Fetch(platform::HttpRequest::Get(Url("/services/index.php")))->ok);
  // Only a lower bound is checked, as a slow machine may add any amount to the 300 ms.
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(300));
  faults.Clear("/services/index.php");

  // A refusal happens before the route, so nothing is stored.
  faults.Set("/api/account/add/", {.status = 503});
  EXPECT_EQ(Upload("6a", R"({"gameData":[1]})")->status, 503);
  faults.Clear("/api/account/add/");
  EXPECT_EQ(Download("6a"), "data");

  faults.Set("/api/account/get", {.truncateBytes = 5});
  // Built by hand because Download returns only text, and the reply's own error is wanted here.
  auto request = platform::HttpRequest::Get(Url("/api/account/get?number=5a"));
  request.headers = Signed();
  auto cut = Fetch(request);
  // A body cut short must count as a failure, so that half a document is never taken for a whole
  // one.
  EXPECT_FALSE(cut->ok);
  EXPECT_FALSE(cut->error.empty());

  faults.Set(std::string(FaultSwitch::kEveryPath), {.drop = true});
  auto dropped = Fetch(platform::HttpRequest::Get(Url("/services/index.php")));
  EXPECT_FALSE(dropped->ok);
  EXPECT_EQ(dropped->status, 0);  // Not even a status line.

  faults.ClearAll();
  EXPECT_EQ(Download("5a"), R"({"gameData":[{"coins":123456789}]})");

  // Vanishing: nobody listens any more.
  server->Stop();
  // Stop ends the listening but keeps the object, so Url can still name the old address.
  EXPECT_FALSE(Fetch(platform::HttpRequest::Get(Url("/services/index.php")))->ok);
}

// Clients that open connections and never finish their headers do not hold
// up the others.
TEST_F(SandboxServerTest, SlowHeadersDoNotStarveTheServer) {
  std::vector<int> slow;
  for (int i = 0; i < 30; ++i) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    // Port and address go into the structure in network byte order, hence htons and htonl.
    at.sin_port = htons(static_cast<std::uint16_t>(server->Port()));
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    // Ends after one header line, without the empty line that closes the headers, so the server
    // has to go on waiting for the rest.
    const std::string_view part = "GET /services/index.php HTTP/1.1\r\nHost: x\r\n";
    ASSERT_GT(::send(fd, part.data(), part.size(), 0), 0);
    // Kept open until the check is done; closing a socket earlier would release the server from
    // waiting on it.
    slow.push_back(fd);
  }
  // Starved, it would wait behind them all for far longer than this.
  platform::HttpRequest request = platform::HttpRequest::Get(Url("/services/index.php"));
  // Makes a starved server a failed request after 3 seconds, not a long wait.
  request.timeoutSeconds = 3;
  EXPECT_TRUE(Fetch(std::move(request))->ok);
  for (int fd : slow) ::close(fd);
}

// With no login on it, the switch is shut unless the server was started for tests.
TEST_F(SandboxServerTest, FaultsFromAnotherProcessOnlyWhenStartedForTests) {
  // The same body is posted to both servers, so the different outcome comes from faultRoutes
  // alone.
  const std::string forged = R"({"path":"/services/index.php","status":500})";
  EXPECT_EQ(Fetch(platform::HttpRequest::Post(Url("/sandbox/faults"), forged, "application/json"))->status, 404);
  EXPECT_TRUE(Fetch(platform::HttpRequest::Get(Url("/services/index.php")))->ok);

  // The first server stops before another is started on the same data folder.
  server->Stop();
  auto started = Server::Start({.dataDir = folder.Path(), .faultRoutes = true});
  ASSERT_TRUE(started) << started.Error();
  server = std::move(*started);
  auto set = Fetch(platform::HttpRequest::Post(Url("/sandbox/faults"), forged, "application/json"));
  ASSERT_TRUE(set->ok) << set->body;
  EXPECT_EQ(Fetch(platform::HttpRequest::Get(Url("/services/index.php")))->status, 500);
  // A body that names no path is refused and does not count as a fault for everything.
  EXPECT_EQ(Fetch(platform::HttpRequest::Post(Url("/sandbox/faults"), "{}", "application/json"))->status, 400);

  ASSERT_TRUE(Fetch(platform::HttpRequest::Post(Url("/sandbox/faults/clear"), "", "application/json"))->ok);
  EXPECT_TRUE(Fetch(platform::HttpRequest::Get(Url("/services/index.php")))->ok);
}

}  // namespace
}  // namespace sandbox::testing
