/*
 * Checks how account requests are signed and how their replies are read, the latter against a
 * sandbox server over real HTTP. The client tests store a document, send a request through the
 * shared HTTP service, wait for it to finish and classify the reply. Faults set on a server path
 * bend its answers. The shared secret is static state, which the fixture's SetUp sets again before
 * each client test.
 */
#include <gtest/gtest.h>

#include "channel/account_requests.h"
#include "channel_fixture.h"
#include "platform/crypto.h"

namespace kalvette::testing {
namespace {

using Kind = SaveDownload::Kind;

TEST(AccountSignatureTest, TimeIsMillisecondsAndTheSameTextIsHashed) {
  AccountServer::sharedSecret = "abcdefghij12345";
  platform::HttpRequest request = platform::HttpRequest::Get("http://127.0.0.1/");
  // The time is passed in so that the hash can be foretold. Its last three digits are not zero, so
  // a time cut to whole seconds would not match.
  AccountServer::SignAt(request, 1767225600123);
  ASSERT_EQ(request.headers.size(), 2u);
  EXPECT_EQ(request.headers[0], (std::pair<std::string, std::string>{"time", "1767225600123"}));
  EXPECT_EQ(request.headers[1].first, "ciphertext");
  // The hashed text is the secret followed directly by the digits of the time header, with no
  // separator.
  EXPECT_EQ(request.headers[1].second, platform::Md5Hex("abcdefghij123451767225600123"));
}

class AccountClientTest : public ChannelTest {
 protected:
  SaveDownload Download(std::string_view number, double timeout = 5) {
    platform::HttpRequest request = AccountGetRequest(number);
    // Callers keep this below the 10 seconds of WaitAll, so a silent server ends as a failed reply
    // to classify and not as a wait that ran out.
    request.timeoutSeconds = timeout;
    auto reply = platform::Services::Http().Send(std::move(request));
    EXPECT_TRUE(platform::Services::Http().WaitAll(10));
    return ReadSaveDownload(*reply);
  }
  ReplyOutcome Delete(std::string_view number, std::string* why = nullptr) {
    auto reply = platform::Services::Http().Send(AccountDeleteRequest(number));
    EXPECT_TRUE(platform::Services::Http().WaitAll(10));
    return ReadEnvelopeReply(*reply, why);
  }
};

TEST_F(AccountClientTest, DownloadReadsTheServersDocumentOrItsAbsence) {
  EXPECT_EQ(Download("100a").kind, Kind::kNoDocument);
  // The spaces and the & would be damaged by a missing or doubled step of URL encoding, so the
  // exact comparison below covers the escaping both ways.
  UploadToServer("100a", R"({"gameData":[{"coins":"12 500 & more"}]})");
  SaveDownload found = Download("100a");
  ASSERT_EQ(found.kind, Kind::kDocument) << found.error;
  EXPECT_EQ(found.document, R"({"gameData":[{"coins":"12 500 & more"}]})");
}

// Every way the server can fail ends as an error with a reason: never as a
// document, never as "the server holds nothing" (which would skip the save).
TEST_F(AccountClientTest, ServerFaultsAreErrorsNotSaves) {
  UploadToServer("7a", R"({"gameData":[{"coins":123456789}]})");
  struct Case {
    const char* name;
    sandbox::Fault fault;
    const char* secret;  // nullptr: the server's own
    const char* reason;
  };
  // The page sent as text/plain has to be recognised by its body, since its content type gives
  // nothing away. The last case has an empty fault, so only the client's secret is wrong there.
  const Case cases[] = {
      {"slow", {.delayMs = 1500}, nullptr, "no answer"},
      {"refused", {.status = 503}, nullptr, "status 503"},
      {"truncated", {.truncateBytes = 6}, nullptr, "cut short"},
      {"dropped", {.drop = true}, nullptr, "no answer"},
      {"web page", {.body = "<!DOCTYPE html><html><body>Sign in to the Wi-Fi</body></html>"}, nullptr, "web page"},
      {"web page as text", {.body = "  <html>oops</html>", .contentType = "text/plain"}, nullptr, "web page"},
      {"nonsense", {.body = "%7B%22gameData", .contentType = "text/plain"}, nullptr, "no save"},
      {"broken escape", {.body = "%7", .contentType = "text/plain"}, nullptr, "no save"},
      {"bad signature", {}, "wrongsecret0000", "status 401"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server->Faults().Set("/api/account/get", c.fault);
    // Set on each turn, so one case's wrong secret can't carry over into another.
    AccountServer::sharedSecret = c.secret ? c.secret : std::string(sandbox::kDefaultSharedSecret);
    // Half a second is well short of the slow case's delay of 1.5 seconds, which therefore ends in
    // a timeout.
    SaveDownload download = Download("7a", 0.5);
    EXPECT_EQ(download.kind, Kind::kError);
    EXPECT_NE(download.error.find(c.reason), std::string::npos) << download.error << " / " << c.reason;
  }
  server->Faults().ClearAll();
  AccountServer::sharedSecret = std::string(sandbox::kDefaultSharedSecret);
  EXPECT_EQ(Download("7a").kind, Kind::kDocument);  // The faults changed nothing stored.
}

TEST_F(AccountClientTest, DeletionIsPositiveOnlyForTheServersYes) {
  UploadToServer("8a", R"({"gameData":[]})");
  struct Case {
    const char* name;
    std::optional<sandbox::Fault> fault;
    ReplyOutcome outcome;
  };
  // The two refusals each spoil one field: success true with code 001, then success false with
  // code 000. Neither field is enough alone. The real server comes last because its yes removes
  // the document that the test stored.
  const Case cases[] = {
      {"refused status", sandbox::Fault{.status = 500}, ReplyOutcome::kError},
      {"web page", sandbox::Fault{.body = "<html>502 Bad Gateway</html>"}, ReplyOutcome::kError},
      {"not json", sandbox::Fault{.body = "deleted", .contentType = "text/plain"}, ReplyOutcome::kError},
      {"a no", sandbox::Fault{.body = R"({"success":true,"code":"001"})", .contentType = "application/json"},
       ReplyOutcome::kRefused},
      {"unsuccessful", sandbox::Fault{.body = R"({"success":false,"code":"000"})", .contentType = "application/json"},
       ReplyOutcome::kRefused},
      {"the real server", std::nullopt, ReplyOutcome::kPositive},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.fault) server->Faults().Set("/api/account/del", *c.fault);
    EXPECT_EQ(Delete("8a"), c.outcome);
    // Without this the last case, which sets no fault, would meet the one before it instead of the
    // server's own answer.
    server->Faults().ClearAll();
  }
  EXPECT_EQ(Download("8a").kind, Kind::kNoDocument);
}

}  // namespace
}  // namespace kalvette::testing
