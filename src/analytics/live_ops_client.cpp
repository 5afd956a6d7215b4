/*
 * Talks to the live-operations service on three separate paths: resources asked for once, in-app
 * messages asked for on demand, and reports posted as JSON arrays. Queue() collects reports,
 * Tick() decides when a batch is due, Flush() moves it into `sending_`, and OnBatchSent() forgets
 * it or puts it back. Only one batch is in flight at a time. Each reply handler holds a weak
 * pointer to `alive_`, so a reply that lands after the client is gone does nothing.
 */
#include "analytics/live_ops_client.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/outside_json.h"
#include "platform/services.h"

namespace kalvette {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxResourceBytes = 256u << 10;
constexpr double kFirstRetrySeconds = 2;
constexpr double kLastRetrySeconds = 60;

// {resource id: {attribute: text}}; anything else is not an answer.
bool Shaped(const json& reply) {
  // One attribute that is not text rejects the whole reply, so OnResources() stores all of an
  // answer or none of it, and its get<std::string>() never meets another type. An empty object
  // passes: it is an answer that assigns nothing.
  if (!reply.is_object()) return false;
  for (const auto& [id, attributes] : reply.items()) {
    if (!attributes.is_object()) return false;
    for (const auto& [name, value] : attributes.items()) {
      if (!value.is_string()) return false;
    }
  }
  return true;
}

// Why a reply is no good, in a few words for the log (never its headers).
std::string Why(const platform::HttpReply& reply) {
  if (!reply.error.empty()) return reply.error;
  return "status " + std::to_string(reply.status);
}

}  // namespace

LiveOpsClient::~LiveOpsClient() { *alive_ = false; }

platform::HttpFields LiveOpsClient::Headers() const {
  return {{"X-App-Id", settings.appId}, {"X-Api-Key", settings.apiKey}};
}

void LiveOpsClient::FetchResources() {
  if (asked_) return;
  asked_ = true;
  if (settings.baseUrl.empty()) {
    platform::LogInfo("live operations: no network in this run; the switches keep their defaults");
    resourceState_ = Resources::kUnavailable;
    return;
  }
  // The device's local time goes along: the service's calendar (the weekly cook-off) follows the player's day.
  const std::int64_t localNow = platform::Services::Clock().LocalNow().ToUnixMilliseconds();
  platform::HttpRequest request =
      platform::HttpRequest::Get(settings.baseUrl + "/liveops/resources?localNow=" + std::to_string(localNow));
  request.headers = Headers();
  request.timeoutSeconds = settings.resourceTimeoutSeconds;
  request.maxReplyBytes = kMaxResourceBytes;
  std::weak_ptr<bool> alive = alive_;
  resourceReply_ = platform::Services::Http().Send(std::move(request), [this, alive](const platform::HttpReply& r) {
    if (alive.lock()) OnResources(r);
  });
}

void LiveOpsClient::OnResources(const platform::HttpReply& reply) {
  // Set first, so that each early return below leaves the state at unavailable; only a reply
  // stored in full turns it to arrived.
  resourceState_ = Resources::kUnavailable;
  if (!reply.ok) {
    platform::LogWarning("live operations: no resources ({}); the switches keep their defaults", Why(reply));
    return;
  }
  json parsed = platform::ParseOutsideJson(reply.body);
  if (!Shaped(parsed)) {
    platform::LogWarning("live operations: the resources are not readable ({} bytes); the switches keep their defaults",
                         reply.body.size());
    return;
  }
  for (const auto& [id, attributes] : parsed.items()) {
    Attributes& into = assigned_[id];
    for (const auto& [name, value] : attributes.items()) into[name] = value.get<std::string>();
  }
  resourceState_ = Resources::kArrived;
}

void LiveOpsClient::FetchMessages(std::function<void(std::vector<InAppMessage>)> done) {
  // In both cases `done` is dropped without being called, so a caller must not wait for it.
  if (settings.baseUrl.empty() || (messageReply_ && !messageReply_->done)) return;
  platform::HttpRequest request = platform::HttpRequest::Get(settings.baseUrl + "/liveops/messages");
  request.headers = Headers();
  request.timeoutSeconds = settings.resourceTimeoutSeconds;
  request.maxReplyBytes = kMaxResourceBytes;
  std::weak_ptr<bool> alive = alive_;
  messageReply_ = platform::Services::Http().Send(
      std::move(request), [alive, done = std::move(done)](const platform::HttpReply& reply) {
        if (!alive.lock()) return;
        std::vector<InAppMessage> messages;
        // A failed request becomes a null document, which has no list, so `done` still hears an
        // empty vector.
        const json parsed = reply.ok ? platform::ParseOutsideJson(reply.body) : json();
        const auto list = parsed.is_object() ? parsed.find("messages") : parsed.end();
        if (list != parsed.end() && list->is_array()) {
          for (const json& m : *list) {
            if (!m.is_object()) continue;
            auto text = [&m](const char* key) {
              const auto it = m.find(key);
              return it != m.end() && it->is_string() ? it->get<std::string>() : std::string();
            };
            // The id is required because the caller remembers shown messages by it; a missing
            // title or body is passed on as empty text.
            if (!text("id").empty()) messages.push_back({text("id"), text("title"), text("body")});
          }
        } else if (!reply.ok) {
          platform::LogInfo("live operations: no in-app messages ({})", Why(reply));
        }
        done(std::move(messages));
      });
}

std::string LiveOpsClient::Attribute(std::string_view resourceId, std::string_view attribute,
                                     std::string_view fallback) const {
  // The fallback stands in for a missing resource or attribute only: an attribute assigned as
  // empty text comes back empty.
  auto resource = assigned_.find(resourceId);
  if (resource == assigned_.end()) return std::string(fallback);
  auto value = resource->second.find(attribute);
  return value == resource->second.end() ? std::string(fallback) : value->second;
}

void LiveOpsClient::Queue(std::string recordJson) {
  if (settings.baseUrl.empty()) return;  // Offline: there is nobody to tell.
  if (queue_.size() >= kMaxQueued) {
    if (!overflowReported_) platform::LogWarning("live operations: the service is not taking reports; oldest dropped");
    overflowReported_ = true;
    queue_.pop_front();
  }
  queue_.push_back(std::move(recordJson));
}

void LiveOpsClient::Tick(double now) {
  // Noted before the early return, because OnBatchSent() gets no time of its own and counts the
  // next flush from here.
  lastNow_ = now;
  if (inFlight_ || queue_.empty() || now < nextFlushAt_) return;
  Flush();
}

void LiveOpsClient::Flush() {
  // The flush time is not looked at, so a direct call sends even during a retry wait. One call
  // takes at most one batch: of 120 queued reports, 50 leave and 70 stay.
  if (inFlight_ || queue_.empty() || settings.baseUrl.empty()) return;
  std::string body = "[";
  while (!queue_.empty() && sending_.size() < kBatchSize) {
    if (!sending_.empty()) body += ',';
    body += queue_.front();
    sending_.push_back(std::move(queue_.front()));
    queue_.pop_front();
  }
  body += ']';
  platform::HttpRequest request =
      platform::HttpRequest::Post(settings.baseUrl + "/liveops/events", std::move(body), "application/json");
  auto headers = Headers();
  request.headers.insert(request.headers.end(), headers.begin(), headers.end());
  request.timeoutSeconds = 10;
  request.maxReplyBytes = 64u << 10;
  std::weak_ptr<bool> alive = alive_;
  inFlight_ = platform::Services::Http().Send(std::move(request), [this, alive](const platform::HttpReply& r) {
    if (alive.lock()) OnBatchSent(r);
  });
}

void LiveOpsClient::OnBatchSent(const platform::HttpReply& reply) {
  inFlight_.reset();
  // Emptied before the outcome is known, since Flush() fills `sending_` up to the batch size and
  // counts on finding it empty.
  std::deque<std::string> batch = std::move(sending_);
  sending_.clear();
  if (reply.ok) {
    retryDelay_ = 0;
    nextFlushAt_ = lastNow_ + kFlushEverySeconds;
    overflowReported_ = false;
    return;
  }
  if (reply.status >= 400 && reply.status < 500) {
    // The service read the batch and refused it: sending it again changes nothing.
    platform::LogWarning("live operations: {} reports refused ({})", batch.size(), Why(reply));
    return;
  }
  // Repeated failures wait 2, 4, 8, 16, 32 and then 60 seconds, as 64 is over the cap. A delivered
  // batch sets the delay back to zero.
  retryDelay_ = retryDelay_ == 0 ? kFirstRetrySeconds : std::min(retryDelay_ * 2, kLastRetrySeconds);
  nextFlushAt_ = lastNow_ + retryDelay_;
  platform::LogInfo("live operations: reports not delivered ({}); trying again in {} s", Why(reply), retryDelay_);
  // Going from the newest report to the oldest keeps the order at the front of the queue. When
  // room is short the oldest are lost: with 980 queued and 50 returned, the 20 newest go back and
  // 30 are dropped.
  while (!batch.empty() && queue_.size() < kMaxQueued) {
    queue_.push_front(std::move(batch.back()));
    batch.pop_back();
  }
}

}  // namespace kalvette
