#include <nlohmann/json.hpp>

#include "sandbox_fixture.h"

namespace sandbox::testing {
namespace {

using nlohmann::json;

constexpr std::int64_t kMinute = 60 * 1000;

// Spaces, "+", "&", "%", quotes and non-ASCII text all have to survive both encodings.
const std::string kDocument =
    R"({"DataInfo":[{"v":2}],"gameData":[{"name":"Chef Ana + Bo & Co","note":"100% \"fresh\" – über 日本"}],)"
    R"("LAST_PLAYED_LOCATION":[3],"LAST_PLAYED_LOCATION":[4]})";

void ExpectEnvelope(const platform::HttpReply& reply, bool success) {
  json body = json::parse(reply.body, nullptr, false);
  ASSERT_TRUE(body.is_object()) << reply.body;
  EXPECT_EQ(body.value("success", !success), success) << reply.body;
  EXPECT_EQ(body.value("code", "") == "000", success) << reply.body;
  EXPECT_TRUE(body.contains("msg") && body.contains("data")) << reply.body;
}

TEST_F(SandboxServerTest, UploadThenDownloadGivesBackTheSameDocument) {
  EXPECT_EQ(Download("70001a"), "data");  // No save yet.

  auto uploaded = Upload("70001a", kDocument);
  ASSERT_TRUE(uploaded->ok) << uploaded->status << " " << uploaded->body;
  ExpectEnvelope(*uploaded, true);
  EXPECT_EQ(Download("70001a"), kDocument);  // Verbatim: even the repeated block survives.

  ASSERT_TRUE(Upload("70001a", R"({"gameData":[{"coins":5}]})")->ok);
  EXPECT_EQ(Download("70001a"), R"({"gameData":[{"coins":5}]})");
}

// A save as large as a long career's is sent as it is: no compression to
// pay for on every download, whatever encodings the reader accepts.
TEST_F(SandboxServerTest, ALargeSaveDownloadsUncompressed) {
  std::string large = R"({"gameData":[{"starsInEachLevel":[)";
  for (int i = 0; i < 90'000; ++i) large += i ? ",3" : "3";
  large += "]}]}";
  ASSERT_TRUE(Upload("70002a", large)->ok);
  auto request = platform::HttpRequest::Get(Url("/api/account/get?number=70002a"));
  request.headers = Signed();
  request.headers.push_back({"Accept-Encoding", "br, gzip, deflate"});
  auto reply = Fetch(std::move(request));
  ASSERT_TRUE(reply->ok) << reply->status;
  EXPECT_EQ(reply->Header("Content-Encoding"), "");
  EXPECT_EQ(FormDecode(reply->body), large);
}

TEST_F(SandboxServerTest, DeletionRemovesOnlyThatAccount) {
  ASSERT_TRUE(Upload("111a", kDocument)->ok);
  ASSERT_TRUE(Upload("112a", R"({"gameData":[2]})")->ok);
  ASSERT_TRUE(Upload("11a", R"({"gameData":[3]})")->ok);

  auto deleted = Delete("111a");
  ASSERT_TRUE(deleted->ok) << deleted->body;
  ExpectEnvelope(*deleted, true);
  EXPECT_EQ(Download("111a"), "data");
  EXPECT_EQ(Download("112a"), R"({"gameData":[2]})");
  EXPECT_EQ(Download("11a"), R"({"gameData":[3]})");
  EXPECT_TRUE(Delete("111a")->ok);  // Deleting again is harmless.
}

TEST_F(SandboxServerTest, RequestsWithoutAGoodSignatureAreRefusedAndChangeNothing) {
  ASSERT_TRUE(Upload("kept", kDocument)->ok);
  std::int64_t now = NowMs();
  std::string time = std::to_string(now);
  struct Case {
    const char* name;
    platform::HttpFields headers;
  };
  const Case cases[] = {
      {"no headers", {}},
      {"time only", {{"time", time}}},
      {"ciphertext only", {{"ciphertext", SignedAt(now)[1].second}}},
      {"stale time", SignedAt(now - 11 * kMinute)},
      {"time from the future", SignedAt(now + 11 * kMinute)},
      {"seconds, not milliseconds", SignedAt(now / 1000)},
      {"another secret", {{"time", time}, {"ciphertext", platform::Md5Hex("another-secret1" + time)}}},
      {"digest of another time", {{"time", time}, {"ciphertext", SignedAt(now - 1)[1].second}}},
      {"signed sign",
       {{"time", "+" + time}, {"ciphertext", platform::Md5Hex(std::string(kDefaultSharedSecret) + "+" + time)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto upload = Upload("victim", kDocument, c.headers);
    EXPECT_EQ(upload->status, 401);
    ExpectEnvelope(*upload, false);
    EXPECT_EQ(Delete("kept", c.headers)->status, 401);
    EXPECT_EQ(Download("kept", c.headers).substr(0, 11), "failed: 401");  // No save leaks out either.
  }
  EXPECT_EQ(Download("victim"), "data");
  EXPECT_EQ(Download("kept"), kDocument);
  // Nine minutes off is still within the window.
  EXPECT_TRUE(Upload("late", kDocument, SignedAt(now - 9 * kMinute))->ok);
}

TEST_F(SandboxServerTest, MalformedOrOversizedBodiesAreRefusedAndChangeNothing) {
  ASSERT_TRUE(Upload("kept", kDocument)->ok);
  auto raw = [this](std::string_view number, std::string body) {
    auto request = platform::HttpRequest::Post(Url("/api/account/add/?number=") + std::string(number), std::move(body),
                                               "application/json;charset=UTF-8");
    auto headers = Signed();
    request.headers.insert(request.headers.end(), headers.begin(), headers.end());
    return Fetch(std::move(request));
  };
  struct Case {
    const char* name;
    std::string body;
    int status;
  };
  const Case cases[] = {
      {"empty", "", 400},
      {"broken percent", "%7B%22a%22%3A1%7", 400},
      {"not hexadecimal", "%7B%zz%7D", 400},
      {"not JSON", FormStyle("hello chef"), 400},
      {"JSON but not an object", FormStyle("[1,2]"), 400},
      {"broken UTF-8", FormStyle("{\"a\":\"\xC3\"}"), 400},
      {"over the size limit", std::string((4u << 20) + 1, 'a'), 413},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto reply = raw("kept", c.body);
    EXPECT_EQ(reply->status, c.status) << reply->error;
    ExpectEnvelope(*reply, false);
  }
  EXPECT_EQ(Download("kept"), kDocument);
  EXPECT_EQ(raw("", FormStyle(kDocument))->status, 400);  // No account id.
}

}  // namespace
}  // namespace sandbox::testing
