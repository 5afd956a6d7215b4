#pragma once
// One request on its way: the curl handle, what has arrived so far, and the
// reply it will fill once the client's Poll sees it finish.

#include <curl/curl.h>

#include <memory>
#include <string>

#include "platform/http.h"

namespace platform::http_detail {

struct Transfer {
  HttpRequest request;
  HttpCallback onDone;
  std::shared_ptr<HttpReply> reply = std::make_shared<HttpReply>();
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  std::string received;
  HttpFields receivedHeaders;
  bool oversize = false;
  std::string refusal;  // Why it was never started; empty when it was.
  char errorText[CURL_ERROR_SIZE] = {};

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();
};

// Checks the request and prepares its curl handle, or sets refusal.
std::unique_ptr<Transfer> StartTransfer(HttpRequest request, HttpCallback onDone);

// Fills the reply from what arrived and marks it done.
void FinishTransfer(Transfer& transfer, CURLcode result);

// Marks a reply that will never complete.
void MarkCancelled(HttpReply& reply);

}  // namespace platform::http_detail
