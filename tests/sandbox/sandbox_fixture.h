#pragma once
// A sandbox server on a loopback port in a fresh folder, with the game's own
// HTTP client to talk to it and a signer that works out the headers by hand.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/crypto.h"
#include "platform/http.h"
#include "platform/temp_folder.h"
#include "sandbox/server.h"
#include "sandbox/signature.h"
#include "sandbox/url_codec.h"

namespace sandbox::testing {

class SandboxServerTest : public ::testing::Test {
 protected:
  static constexpr std::size_t kAnalyticsLimit = 4096;

  void SetUp() override {
    auto started = Server::Start({.dataDir = folder.Path(), .analyticsLogBytes = kAnalyticsLimit});
    ASSERT_TRUE(started) << started.Error();
    server = std::move(*started);
  }

  std::string Url(std::string_view path) const { return server->BaseUrl() + std::string(path); }

  // "time" and "ciphertext" for a moment given in milliseconds.
  static platform::HttpFields SignedAt(std::int64_t timeMs) {
    std::string time = std::to_string(timeMs);
    return {{"time", time}, {"ciphertext", platform::Md5Hex(std::string(kDefaultSharedSecret) + time)}};
  }
  static platform::HttpFields Signed() { return SignedAt(NowMs()); }

  // Every byte as %XX, spaces as "+": the encoding the game's form encoder may use.
  static std::string FormStyle(std::string_view text) {
    std::string out;
    for (unsigned char c : text) out += c == ' ' ? std::string("+") : fmt::format("%{:02X}", c);
    return out;
  }

  std::shared_ptr<platform::HttpReply> Fetch(platform::HttpRequest request) {
    auto reply = client.Send(std::move(request));
    EXPECT_TRUE(client.WaitAll(20));
    return reply;
  }

  std::shared_ptr<platform::HttpReply> Upload(std::string_view number, std::string_view document,
                                              platform::HttpFields headers = Signed()) {
    auto request = platform::HttpRequest::Post(Url("/api/account/add/?number=" + UrlEncode(number)),
                                               FormStyle(document), "application/json;charset=UTF-8");
    request.headers.insert(request.headers.end(), headers.begin(), headers.end());
    return Fetch(std::move(request));
  }

  // The stored document, "data" when there is none, or the failure.
  std::string Download(std::string_view number, platform::HttpFields headers = Signed()) {
    auto request = platform::HttpRequest::Get(Url("/api/account/get?number=" + UrlEncode(number)));
    request.headers = std::move(headers);
    auto reply = Fetch(std::move(request));
    if (!reply->ok) return "failed: " + std::to_string(reply->status) + " " + reply->body;
    return FormDecode(reply->body).value_or("undecodable: " + reply->body);
  }

  std::shared_ptr<platform::HttpReply> Delete(std::string_view number, platform::HttpFields headers = Signed()) {
    auto request = platform::HttpRequest::PostForm(Url("/api/account/del"), {{"number", std::string(number)}});
    request.headers.insert(request.headers.end(), headers.begin(), headers.end());
    return Fetch(std::move(request));
  }

  platform::testing::TempFolder folder;
  std::unique_ptr<Server> server;
  platform::HttpClient client;
};

}  // namespace sandbox::testing
