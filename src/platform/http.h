#pragma once
// HTTP for the game: requests go out at once, replies land between frames.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { kGet, kPost };

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// What to ask for. The body is sent as raw bytes with POST; use PostForm for
// url-encoded fields. The time-out covers the whole transfer (0: none). With
// saveTo set, a successful reply is also written to that path, atomically, so
// the old file survives any failure.
struct HttpRequest {
  HttpMethod method = HttpMethod::kGet;
  std::string url;
  HttpFields headers;
  std::string body;
  double timeoutSeconds = 30;
  std::size_t maxReplyBytes = 64u << 20;
  std::string saveTo;
  // Redirects followed before the reply counts as failed; 0 follows none.
  long maxRedirects = 5;

  static HttpRequest Get(std::string url);
  static HttpRequest Post(std::string url, std::string body, std::string_view contentType);
  static HttpRequest PostForm(std::string url, const HttpFields& fields);
};

// Encodes fields as application/x-www-form-urlencoded.
std::string FormEncode(const HttpFields& fields);

// What came back. It changes only inside HttpClient::Poll (or at Cancel), so
// game code may read it at any time during a frame without seeing it move.
// ok means the transfer worked and the status was 2xx; error says why not.
struct HttpReply {
  bool done = false;
  bool ok = false;
  bool cancelled = false;
  int status = 0;
  std::string body;
  std::string error;
  HttpFields headers;
  // How much of the body has arrived, 0..1; stays 0 while the size is unknown.
  float progress = 0;

  // The first reply header of that name, ignoring case; empty when absent.
  std::string_view Header(std::string_view name) const;
};

using HttpCallback = std::function<void(const HttpReply&)>;

// Runs the game's HTTP transfers without threads of its own. The engine loop
// calls Poll between frames: that is where transfers advance, replies are
// filled in and completion callbacks run. Only http and https URLs are taken,
// and certificates are always checked.
class HttpClient {
 public:
  HttpClient();
  ~HttpClient();  // Cancels whatever is still in flight; no callbacks run.
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a transfer. A request that cannot be sent still gets a reply,
  // which fails at the next Poll like any other.
  std::shared_ptr<HttpReply> Send(HttpRequest request, HttpCallback onDone = {});

  // Advances every transfer, finishes the replies that are complete, then
  // calls their callbacks in the order they finished.
  void Poll();

  // Stops a transfer now: the reply is done, cancelled, and its callback
  // never runs. Does nothing for a reply that is already done.
  void Cancel(const std::shared_ptr<HttpReply>& reply);

  // Polls until nothing is in flight or the time is up; true when all done.
  // For tests and tools: the game itself never blocks on the network.
  bool WaitAll(double timeoutSeconds);

  // Transfers not yet finished by Poll.
  int InFlight() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
