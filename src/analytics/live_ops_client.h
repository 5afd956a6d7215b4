#pragma once
// The game's own client of the live-operations service. It asks once for the
// resources (remote switches and A/B variants) assigned to this player, and
// sends what the game reports (events, user updates, currency records) in
// batches. Nothing here waits: requests leave at once and replies land between
// frames, so a slow or absent service never holds up a frame. A reply that is
// late, refused, cut short or not the expected JSON leaves the resources
// empty, so every switch keeps its default. Reports are fire-and-forget: a
// failed batch is tried again later, and the queue is bounded so that a
// service that never answers cannot eat memory.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"

namespace kalvette {

// Where the service is and how the game introduces itself; set by the program
// at start. An empty address means no network: nothing is asked or sent.
struct LiveOpsSettings {
  std::string baseUrl;
  std::string appId;
  std::string apiKey;
  double resourceTimeoutSeconds = 5;  // a service slower than this leaves the defaults
};

class LiveOpsClient {
 public:
  enum class Resources { kWaiting, kArrived, kUnavailable };
  using Attributes = std::map<std::string, std::string, std::less<>>;

  static constexpr double kFlushEverySeconds = 1;
  static constexpr std::size_t kBatchSize = 50;
  static constexpr std::size_t kMaxQueued = 1000;

  static inline LiveOpsSettings settings;

  LiveOpsClient() = default;
  ~LiveOpsClient();
  LiveOpsClient(const LiveOpsClient&) = delete;
  LiveOpsClient& operator=(const LiveOpsClient&) = delete;

  // Asks for the resources; a second call does nothing.
  void FetchResources();
  Resources ResourceState() const { return resourceState_; }
  // The attribute of an assigned resource, or the fallback.
  std::string Attribute(std::string_view resourceId, std::string_view attribute, std::string_view fallback) const;

  // An in-app message the service shows over the game, its words as sent.
  struct InAppMessage {
    std::string id;
    std::string title;
    std::string body;
  };
  // Asks which in-app messages are due; `done` hears them between frames
  // (none on a failure, an unreadable answer or a request still in flight).
  void FetchMessages(std::function<void(std::vector<InAppMessage>)> done);

  // Queues one record (a JSON object as text) for the next batch.
  void Queue(std::string recordJson);
  // Sends a batch when one is due; called once a frame with the real time.
  void Tick(double now);
  // Sends whatever is queued now, regardless of the batch timer.
  void Flush();

  // What waits for the next batch, oldest first.
  const std::deque<std::string>& Records() const { return queue_; }
  bool Sending() const { return inFlight_ != nullptr; }

 private:
  void OnResources(const platform::HttpReply& reply);
  void OnBatchSent(const platform::HttpReply& reply);
  platform::HttpFields Headers() const;

  Resources resourceState_ = Resources::kWaiting;
  bool asked_ = false;
  std::map<std::string, Attributes, std::less<>> assigned_;
  std::shared_ptr<platform::HttpReply> resourceReply_;
  std::shared_ptr<platform::HttpReply> messageReply_;

  std::deque<std::string> queue_;
  std::deque<std::string> sending_;
  std::shared_ptr<platform::HttpReply> inFlight_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  double nextFlushAt_ = 0;
  double retryDelay_ = 0;
  double lastNow_ = 0;
  bool overflowReported_ = false;
};

}  // namespace kalvette
