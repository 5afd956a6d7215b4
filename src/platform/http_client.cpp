#include <algorithm>
#include <chrono>
#include <exception>

#include "platform/http.h"
#include "platform/http_transfer.h"
#include "platform/log.h"

namespace platform {

using http_detail::Transfer;
using TransferList = std::vector<std::unique_ptr<Transfer>>;

struct HttpClient::Impl {
  CURLM* multi = curl_multi_init();
  TransferList running;  // Handed to curl.
  TransferList refused;  // Never started; they fail at the next Poll.

  ~Impl() {
    for (auto& t : running) Detach(*t);
    for (auto& list : {&running, &refused}) {
      for (auto& t : *list) http_detail::MarkCancelled(*t->reply);
    }
    curl_multi_cleanup(multi);
  }

  void Detach(Transfer& t) { curl_multi_remove_handle(multi, t.easy); }

  // Moves the transfers curl reports as complete out of the running list.
  TransferList CollectFinished() {
    TransferList finished = std::move(refused);
    refused.clear();
    for (auto& t : finished) http_detail::FinishTransfer(*t, CURLE_OK);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      auto it = std::find_if(running.begin(), running.end(), [&](auto& t) { return t->easy == message->easy_handle; });
      if (it == running.end()) continue;
      CURLcode result = message->data.result;  // The message dies with the removal below.
      Detach(**it);
      http_detail::FinishTransfer(**it, result);
      finished.push_back(std::move(*it));
      running.erase(it);
    }
    return finished;
  }
};

namespace {

// A throwing callback ends only itself.
void Notify(const Transfer& t) {
  if (!t.onDone) return;
  try {
    t.onDone(*t.reply);
  } catch (const std::exception& e) {
    LogError("HTTP callback for {} failed: {}", t.request.url, e.what());
  } catch (...) {
    LogError("HTTP callback for {} failed", t.request.url);
  }
}

}  // namespace

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {}
HttpClient::~HttpClient() = default;

std::shared_ptr<HttpReply> HttpClient::Send(HttpRequest request, HttpCallback onDone) {
  auto t = http_detail::StartTransfer(std::move(request), std::move(onDone));
  if (t->refusal.empty() && curl_multi_add_handle(impl_->multi, t->easy) != CURLM_OK) {
    t->refusal = "could not start a transfer";
  }
  if (!t->refusal.empty()) LogWarning("HTTP request to {} refused: {}", t->request.url, t->refusal);
  auto reply = t->reply;
  bool started = t->refusal.empty();
  (started ? impl_->running : impl_->refused).push_back(std::move(t));
  // Put the request on its way now rather than a frame later. Replies are
  // still only filled in by Poll.
  int stillRunning = 0;
  if (started) curl_multi_perform(impl_->multi, &stillRunning);
  return reply;
}

void HttpClient::Poll() {
  int stillRunning = 0;
  curl_multi_perform(impl_->multi, &stillRunning);
  for (auto& t : impl_->running) {
    curl_off_t size = -1;
    curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    if (size > 0) t->reply->progress = std::min(1.f, static_cast<float>(t->received.size()) / static_cast<float>(size));
  }
  // Every reply is complete before the first callback runs, so a callback
  // that sends, cancels or reads other replies sees a settled state.
  for (auto& t : impl_->CollectFinished()) Notify(*t);
}

void HttpClient::Cancel(const std::shared_ptr<HttpReply>& reply) {
  for (auto* list : {&impl_->running, &impl_->refused}) {
    auto it = std::find_if(list->begin(), list->end(), [&](auto& t) { return t->reply == reply; });
    if (it == list->end()) continue;
    if ((*it)->easy && list == &impl_->running) impl_->Detach(**it);
    http_detail::MarkCancelled(*reply);
    list->erase(it);
    return;
  }
}

bool HttpClient::WaitAll(double timeoutSeconds) {
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::duration<double>(timeoutSeconds);
  Poll();
  while (InFlight() > 0 && Clock::now() < deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(std::clamp<long>(left.count(), 1, 50)), nullptr);
    Poll();
  }
  return InFlight() == 0;
}

int HttpClient::InFlight() const { return static_cast<int>(impl_->running.size() + impl_->refused.size()); }

}  // namespace platform
