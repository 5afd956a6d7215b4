/*
 * Runs HttpClient against a real httplib server that listens on its own thread. Requests go out
 * through Send, and their replies, shared with the caller, change while Poll or WaitAll runs on
 * the test's thread. Atomic flags let a test hold back an answer, see that a request arrived, and
 * end waiting handlers at teardown. The save tests add a temporary folder and check what a
 * transfer leaves on disk.
 */
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/http.h"
#include "platform/log.h"
#include "platform/temp_folder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// A real server on a loopback port, with one route per behaviour under test.
class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server.Get("/hello", [this](const httplib::Request& req, httplib::Response& res) {
      // Set before the wait, so a test can tell that the request has arrived while its answer is
      // still held back.
      handled = true;
      while (held && !stopping) std::this_thread::sleep_for(1ms);
      res.set_header("X-Reply", "yes");
      res.set_content("hello " + req.get_header_value("X-Test"), "text/plain");
    });
    server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.body, req.get_header_value("Content-Type"));
    });
    server.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.get_param_value("dish"), "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
      res.status = 404;
      res.set_content("no such dish", "text/plain");
    });
    server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      // Up to 300 waits of 10 ms, about 3 seconds, which is well past the 0.3 second time-out used
      // against this route. Checking stopping lets teardown cut the wait short.
      for (int i = 0; i < 300 && !stopping; ++i) std::this_thread::sleep_for(10ms);
      res.set_content("late", "text/plain");
    });
    server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(100000, 'x'), "text/plain");
    });
    server.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(Bytes(), "application/octet-stream");
    });
    server.set_keep_alive_max_count(1);  // No idle connection to wait out at the end.
    // Binding is separate from listening so that the port is known before the thread starts.
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    thread = std::thread([this] { server.listen_after_bind(); });
    // Stopping a server that has not started yet would leave it running.
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
  }

  void TearDown() override {
    // Must come before the join: a handler still looping in /slow, or in /hello while held is true
    // because a test ended early, leaves its loop only on this flag.
    stopping = true;
    server.stop();
    thread.join();
  }

  // All 256 byte values in order, twice over, so a body holds zero bytes, line breaks and bytes
  // above 127. Text handling anywhere on the way would show up as a difference.
  static std::string Bytes() {
    std::string bytes;
    for (int i = 0; i < 512; ++i) bytes += static_cast<char>(i % 256);
    return bytes;
  }

  std::string Url(std::string_view path) const { return fmt::format("http://127.0.0.1:{}{}", port, path); }

  // Sends one request and drives the client until it has finished. A wait that runs out is
  // recorded as a failure but still returns the reply, so callers check done themselves.
  std::shared_ptr<HttpReply> Fetch(HttpRequest request) {
    auto reply = client.Send(std::move(request));
    EXPECT_TRUE(client.WaitAll(10));
    return reply;
  }

  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::atomic<bool> stopping = false;
  std::atomic<bool> handled = false;
  std::atomic<bool> held = false;  // Keeps /hello from answering until let go.
  HttpClient client;
};

// A port that nothing listens on: bound for a moment, then let go.
int ClosedPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // Zeroed, so the port is 0, which asks the system to pick a free one; getsockname then reads
  // back its choice.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), size), 0);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  ::close(fd);
  // The port is stored in network byte order, high byte first: 8080 is kept as 0x1F 0x90 and must
  // be swapped on a little-endian machine.
  return ntohs(address.sin_port);
}

TEST_F(HttpClientTest, GetSendsHeadersAndReadsTheReply) {
  auto request = HttpRequest::Get(Url("/hello"));
  request.headers.emplace_back("X-Test", "chef");
  auto reply = Fetch(request);
  ASSERT_TRUE(reply->done);
  EXPECT_TRUE(reply->ok) << reply->error;
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->body, "hello chef");
  // The server sent X-Reply, so this lookup also shows that header names match whatever their
  // case.
  EXPECT_EQ(reply->Header("x-reply"), "yes");
  EXPECT_EQ(reply->Header("content-type"), "text/plain");
  EXPECT_TRUE(reply->error.empty());
}

TEST_F(HttpClientTest, FormPostIsUrlEncoded) {
  HttpFields fields = {{"name", "Chef Ana"}, {"dish", "mac & cheese"}, {"note", "\xC3\xBC=1"}};
  // A raw & or = inside a value would be read as a separator, so they become %26 and %3D. The two
  // UTF-8 bytes of the accented letter are escaped one by one.
  EXPECT_EQ(FormEncode(fields), "name=Chef+Ana&dish=mac+%26+cheese&note=%C3%BC%3D1");
  auto reply = Fetch(HttpRequest::PostForm(Url("/form"), fields));
  EXPECT_TRUE(reply->ok) << reply->error;
  EXPECT_EQ(reply->body, "mac & cheese");
}

TEST_F(HttpClientTest, RawPostAndBinaryBodiesSurviveIntact) {
  auto reply = Fetch(HttpRequest::Post(Url("/echo"), Bytes(), "application/x-kalvette"));
  EXPECT_TRUE(reply->ok) << reply->error;
  EXPECT_EQ(reply->body, Bytes());
  EXPECT_EQ(reply->Header("Content-Type"), "application/x-kalvette");
}

TEST_F(HttpClientTest, FailuresAreDoneNotOkAndSayWhy) {
  struct Case {
    const char* name;
    HttpRequest request;
    int status;
    const char* error;
  };
  auto timed = HttpRequest::Get(Url("/slow"));
  timed.timeoutSeconds = 0.3;
  auto capped = HttpRequest::Get(Url("/big"));
  capped.maxReplyBytes = 1000;
  auto injected = HttpRequest::Get(Url("/hello"));
  // Sent as it stands, the line break would end X-Test and make X-Admin a header of its own.
  injected.headers.emplace_back("X-Test", "a\r\nX-Admin: 1");
  // Status 0 goes with failures that never got a response. The oversize case keeps 200, because
  // the status line comes ahead of the body that breaks the limit.
  const Case cases[] = {
      {"not found", HttpRequest::Get(Url("/missing")), 404, "HTTP 404"},
      {"time-out", timed, 0, "timed out"},
      {"refused", HttpRequest::Get(fmt::format("http://127.0.0.1:{}/", ClosedPort())), 0, ""},
      {"oversize", capped, 200, "larger than 1000 bytes"},
      {"file url", HttpRequest::Get("file:///etc/passwd"), 0, "only http and https"},
      {"ftp url", HttpRequest::Get("ftp://127.0.0.1/"), 0, "only http and https"},
      {"header with a line break", injected, 0, "not a valid header"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto reply = Fetch(c.request);
    ASSERT_TRUE(reply->done);
    EXPECT_FALSE(reply->ok);
    EXPECT_EQ(reply->status, c.status);
    EXPECT_FALSE(reply->error.empty());
    EXPECT_NE(reply->error.find(c.error), std::string::npos) << reply->error;
  }
  // No other case in the table asks for /hello, so the flag could only have been set by the
  // request with the line break.
  EXPECT_FALSE(handled) << "the refused header still reached the server";
}

TEST_F(HttpClientTest, NotFoundKeepsTheBodyButOversizeDropsIt) {
  EXPECT_EQ(Fetch(HttpRequest::Get(Url("/missing")))->body, "no such dish");
  auto capped = HttpRequest::Get(Url("/big"));
  capped.maxReplyBytes = 1000;
  EXPECT_EQ(Fetch(capped)->body, "");
}

TEST_F(HttpClientTest, RepliesChangeOnlyInsidePollAndCallbacksRunThere) {
  auto refused = client.Send(HttpRequest::Get("file:///etc/hostname"));
  EXPECT_FALSE(refused->done) << "even a refusal waits for Poll";
  client.Poll();
  EXPECT_TRUE(refused->done);

  int calls = 0;
  bool doneInCallback = false;
  // Set before Send, so the server cannot answer before the checks below.
  held = true;
  auto reply = client.Send(HttpRequest::Get(Url("/hello")), [&](const HttpReply& r) {
    ++calls;
    doneInCallback = r.done;
  });
  // Polling is what moves the transfer along, so the loop polls while it waits, for roughly 5
  // seconds at most.
  for (int i = 0; i < 5000 && !handled; ++i) {
    client.Poll();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(handled);
  held = false;
  std::this_thread::sleep_for(50ms);  // The answer now waits in the socket, unread.
  EXPECT_FALSE(reply->done);
  EXPECT_EQ(calls, 0);

  client.Poll();
  ASSERT_TRUE(client.WaitAll(10));
  EXPECT_TRUE(reply->done && reply->ok);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(doneInCallback);
}

TEST_F(HttpClientTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
  // The error count is shared by the whole process, so it is cleared first to make the count of 1
  // below exact. That count also shows that the 404 reply logs no error.
  ResetLogErrors();
  bool secondRan = false;
  client.Send(HttpRequest::Get(Url("/hello")), [](const HttpReply&) { throw std::runtime_error("burnt"); });
  client.Send(HttpRequest::Get(Url("/missing")), [&](const HttpReply&) { secondRan = true; });
  ASSERT_TRUE(client.WaitAll(10));
  EXPECT_TRUE(secondRan);
  EXPECT_EQ(LogErrorCount(), 1);
  EXPECT_NE(LastLogError().find("burnt"), std::string::npos);
  ResetLogErrors();
}

TEST_F(HttpClientTest, CancelAndDestructionEndTransfersWithoutCallbacks) {
  bool called = false;
  auto cancelled = client.Send(HttpRequest::Get(Url("/slow")), [&](const HttpReply&) { called = true; });
  client.Poll();
  client.Cancel(cancelled);
  EXPECT_TRUE(cancelled->done && cancelled->cancelled);
  EXPECT_FALSE(cancelled->ok);
  EXPECT_EQ(client.InFlight(), 0);
  // Gives a callback that was wrongly kept a chance to run before the check.
  client.WaitAll(0.2);
  EXPECT_FALSE(called);

  auto shortLived = std::make_unique<HttpClient>();
  auto orphan = shortLived->Send(HttpRequest::Get(Url("/slow")), [&](const HttpReply&) { called = true; });
  shortLived->Poll();
  // The reply is shared, so it outlives its client and can still be read; destroying the client
  // has to mark it done and cancelled.
  shortLived.reset();
  EXPECT_TRUE(orphan->done && orphan->cancelled);
  EXPECT_FALSE(called);
}

// Adds a folder holding one file with known content, so a test can tell whether a download
// replaced it, left it alone or left something beside it.
class HttpSaveTest : public HttpClientTest {
 protected:
  void SetUp() override {
    HttpClientTest::SetUp();
    std::ofstream(path) << "old";
  }
  std::string Read() const {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  int FilesInFolder() const {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder.Path()), {}));
  }
  // Declared before path, whose initialiser uses it.
  testing::TempFolder folder;
  std::string path = (folder / "bundle.bin").string();
};

TEST_F(HttpSaveTest, SuccessReplacesTheFileAndFailureKeepsTheOldOne) {
  auto failed = HttpRequest::Get(Url("/missing"));
  failed.saveTo = path;
  // The 404 reply does have a body, so this shows that an error page is not saved over the file.
  EXPECT_FALSE(Fetch(failed)->ok);
  EXPECT_EQ(Read(), "old");

  auto saved = HttpRequest::Get(Url("/bytes"));
  saved.saveTo = path;
  auto reply = Fetch(saved);
  EXPECT_TRUE(reply->ok) << reply->error;
  EXPECT_EQ(Read(), Bytes());
  EXPECT_EQ(FilesInFolder(), 1) << "a temporary file was left behind";

  // The missing parent folder makes saving fail although the server answers normally, and the
  // error has to name the place.
  saved.saveTo = (folder / "no-such-folder" / "x.bin").string();
  reply = Fetch(saved);
  EXPECT_FALSE(reply->ok);
  EXPECT_NE(reply->error.find("no-such-folder"), std::string::npos) << reply->error;
}

}  // namespace
}  // namespace platform
