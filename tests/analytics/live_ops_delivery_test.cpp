// What the game reports reaches the sandbox's bounded event file in batches,
// survives a service that is briefly down, and never holds up a frame.

#include "analytics_fixture.h"
#include "platform/files.h"
#include "sandbox/analytics_log.h"
#include "state/vx_data.h"

namespace kalvette::testing {
namespace {

using nlohmann::json;

// Reads back what the sandbox wrote under the fixture's folder, so a test can compare the client's
// queue with what arrived.
class DeliveryTest : public AnalyticsTest {
 protected:
  // Gives the file's records in file order, or an empty list when there is no such file. Text
  // after the last newline is not parsed, and a closed line that is not JSON makes the parse
  // throw, which fails the test.
  std::vector<json> Logged(std::string_view name) {
    std::vector<json> lines;
    std::optional<platform::Bytes> bytes = platform::ReadFile(folder / name);
    if (!bytes) return lines;
    std::string text(bytes->begin(), bytes->end());
    for (std::size_t at = 0, end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
      lines.push_back(json::parse(text.substr(at, end - at)));
    }
    return lines;
  }
  // A missing file counts as 0 bytes, so a size check also passes when the older file was not
  // written.
  std::uintmax_t Size(std::string_view name) {
    std::error_code ec;
    auto size = std::filesystem::file_size(folder / name, ec);
    return ec ? 0 : size;
  }
  // Flushes again on every poll, because one flush need not empty the queue and a batch that
  // failed waits for another. An empty queue alone is not enough: no send may still be under way.
  bool Delivered(SwrveManager& live) {
    return Until([&] {
      live.Client().Flush();
      return live.Client().Records().empty() && !live.Client().Sending();
    });
  }
};

TEST_F(DeliveryTest, ReportsArriveInOrderInABoundedFile) {
  SwrveManager& live = Live();
  for (int i = 0; i < 120; ++i) live.LogEvent("content.level.won", LiveOpsPayload{{"level_number", std::to_string(i)}});
  EXPECT_EQ(live.Client().Records().size(), 120u) << "nothing leaves inside the frame that reported it";
  ASSERT_TRUE(Delivered(live));

  EXPECT_LE(Size(sandbox::AnalyticsLog::kFileName), kAnalyticsLimit);
  EXPECT_LE(Size(sandbox::AnalyticsLog::kOlderFileName), kAnalyticsLimit);
  // The older file goes first and the current one is added behind it, so the joined lines run in
  // the order of reporting.
  std::vector<json> lines = Logged(sandbox::AnalyticsLog::kOlderFileName);
  for (const json& line : Logged(sandbox::AnalyticsLog::kFileName)) lines.push_back(line);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back()["record"]["payload"]["level_number"], "119");
  EXPECT_EQ(lines.back()["record"]["user"], VX_Data::UserID());
  // Each number must be one above the number before it, which rules out gaps, repeats and swaps
  // even across the two files. The first number is not checked, since the bounded files need not
  // still hold record 0.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_EQ(std::stoi(lines[i]["record"]["payload"]["level_number"].get<std::string>()),
              std::stoi(lines[i - 1]["record"]["payload"]["level_number"].get<std::string>()) + 1);
  }
  for (std::string_view name : {sandbox::AnalyticsLog::kFileName, sandbox::AnalyticsLog::kOlderFileName}) {
    platform::Bytes bytes = platform::ReadFile(folder / name).value_or(platform::Bytes{});
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find(LiveOpsClient::settings.apiKey), std::string::npos);
  }
}

TEST_F(DeliveryTest, ABatchTheServiceCouldNotTakeIsSentAgainAndARefusedOneIsDropped) {
  SwrveManager& live = Live();
  server->Faults().Set("/liveops/events", {.status = 503});
  live.LogEvent("content.level.failed");
  live.Client().Flush();
  ASSERT_TRUE(Until([&] { return !live.Client().Sending(); }));
  EXPECT_EQ(live.Client().Records().size(), 1u) << "kept for the next try";

  server->Faults().ClearAll();
  ASSERT_TRUE(Delivered(live));
  ASSERT_EQ(Logged(sandbox::AnalyticsLog::kFileName).size(), 1u);

  // A record larger than the whole file is refused by the service: not sent again.
  live.LogEvent(std::string(kAnalyticsLimit, 'x'));
  live.Client().Flush();
  ASSERT_TRUE(Until([&] { return !live.Client().Sending(); }));
  // The empty queue and the unchanged line count belong together: the first shows the record is
  // gone, the second that it was not written.
  EXPECT_TRUE(live.Client().Records().empty());
  EXPECT_EQ(Logged(sandbox::AnalyticsLog::kFileName).size(), 1u);
}

TEST_F(DeliveryTest, AQueueTheServiceNeverTakesStaysBounded) {
  server->Faults().Set("/liveops/events", {.drop = true});
  SwrveManager& live = Live();
  for (std::size_t i = 0; i < LiveOpsClient::kMaxQueued + 10; ++i) live.LogEvent("e" + std::to_string(i));
  EXPECT_EQ(live.Client().Records().size(), LiveOpsClient::kMaxQueued);
  // With ten events too many, e0 to e9 are pushed out and e10 leads. The quotes in the search text
  // keep e100 from matching.
  EXPECT_NE(live.Client().Records().front().find("\"e10\""), std::string::npos) << "the oldest went first";
  server->Faults().ClearAll();
}

}  // namespace
}  // namespace kalvette::testing
