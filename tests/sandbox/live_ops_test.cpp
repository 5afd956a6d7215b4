/*
 * Checks the two live-ops routes against the files behind them in the server's data folder.
 * Resources are read over HTTP while the switch file is rewritten on disk, which shows how edits,
 * defaults and damage reach the reply. Events are posted until the analytics log has to rotate,
 * then the current and older files are measured and the last line is parsed. The small log bound
 * comes from the fixture, which starts the server with kAnalyticsLimit.
 */
#include <nlohmann/json.hpp>

#include <set>

#include "platform/files.h"
#include "sandbox/analytics_log.h"
#include "sandbox/switch_file.h"
#include "sandbox_fixture.h"

namespace sandbox::testing {
namespace {

using nlohmann::json;

constexpr const char* kRamenStreet = "86a0c587-6bb9-461f-a403-a5f9463981bc";
constexpr const char* kDemoLevel = "6281329f-e814-46cc-9ad3-172148cd6cd3";
constexpr const char* kDailyQuests = "39e608f6-7d82-4c1c-81cd-809d7111d6a3";

class LiveOpsTest : public SandboxServerTest {
 protected:
  // Asks the server anew on each call, which is how a test sees an edit of the switch file. The
  // parse does not throw on a bad body but gives a discarded value.
  json Resources() {
    auto reply = Fetch(platform::HttpRequest::Get(Url("/liveops/resources")));
    EXPECT_TRUE(reply->ok);
    return json::parse(reply->body, nullptr, false);
  }
  std::shared_ptr<platform::HttpReply> Report(std::string body) {
    return Fetch(platform::HttpRequest::Post(Url("/liveops/events"), std::move(body), "application/json"));
  }
  // A file that is missing counts as 0 bytes. That passes the upper bounds below, so the lower
  // bound on the older file is what proves it exists.
  std::uintmax_t Size(std::string_view name) {
    std::error_code ec;
    std::uintmax_t size = std::filesystem::file_size(folder / name, ec);
    return ec ? 0 : size;
  }
};

TEST_F(LiveOpsTest, SwitchFileStartsWithEveryFeatureStillToBuildOffAndIsReadBack) {
  platform::Bytes written = platform::ReadFile(folder / SwitchFile::kFileName).value();
  json file = json::parse(written.begin(), written.end(), nullptr, false);
  ASSERT_TRUE(file.is_object());
  EXPECT_EQ(file["resources"]["RamenStreet"]["id"], kRamenStreet);

  json assigned = Resources();
  // The built features are on: the ramen street, the demo, the daily quests, the city map's shortcut to the
  // street played last, the weekly cook-off with its trigger time, and both chef events.
  EXPECT_EQ(assigned[kRamenStreet]["ramen_street"], "ON");
  EXPECT_EQ(assigned[kDemoLevel]["demo_level"], "ON");
  EXPECT_EQ(assigned[kDailyQuests]["DailyQuestVariant"], "ON");
  EXPECT_EQ(assigned["39018e1b-4b9e-4f33-af70-971d2ae12c00"]["ui_play_button"], "ON");
  const std::string cookOff = "a0443384-c771-40b7-9e7c-96c0c87a05be";
  EXPECT_EQ(assigned[cookOff]["carnival_challenge"], "ON");
  EXPECT_TRUE(assigned[cookOff].contains("challenge_trigger_time"));
  // The star haul, and the resource that names the seasonal event's dates.
  EXPECT_EQ(assigned["3cc1029d-e817-4ac8-b95f-ba2f6f448a73"]["star_collect_event"], "ON");
  EXPECT_EQ(assigned["5b1f7c3e-2a64-4d0b-9a51-6c2f0e8d4b17"]["seasonal_event"], "ON");
  EXPECT_EQ(assigned["f6d2b489-3582-461d-a8ed-177e6714c485"]["super_chef_master"], "true");
  EXPECT_EQ(assigned["9443b44c-1880-4488-b95a-bcc530256926"]["quillo_enabled"], "TRUE");
  const std::set<std::string> built = {"carnival_challenge", "demo_level",         "DailyQuestVariant",
                                       "ramen_street",       "star_collect_event", "seasonal_event",
                                       "super_chef_master",  "quillo_enabled",     "ui_play_button"};
  for (const auto& [id, attributes] : assigned.items()) {
    for (const auto& [name, value] : attributes.items()) {
      if (built.contains(name)) continue;
      std::string text = value.get<std::string>();
      // The switches spell "on" as "ON", "true" and "TRUE", so the text is raised to capitals
      // before comparing. The lambda takes unsigned char because toupper is undefined for negative
      // values.
      std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
      EXPECT_TRUE(text != "ON" && text != "TRUE") << name << " is on";
    }
  }

  // An edit counts at once; what it leaves out keeps the defaults.
  ASSERT_TRUE(platform::WriteFileAtomic(folder / SwitchFile::kFileName, fmt::format(R"({{"resources": {{
      "Ramen": {{"id": "{}", "attributes": {{"ramen_street": "OFF"}}}}}}}})",
                                                                                    kRamenStreet)));
  // The edit calls its entry "Ramen", where the first file had "RamenStreet", so the OFF found
  // here has to come through the id.
  assigned = Resources();
  EXPECT_EQ(assigned[kRamenStreet]["ramen_street"], "OFF");
  EXPECT_EQ(assigned[kDemoLevel]["demo_level"], "ON");

  // A damaged file keeps the last good reading, and is not overwritten.
  ASSERT_TRUE(platform::WriteFileAtomic(folder / SwitchFile::kFileName, "{\"resources\": {"));
  // OFF is the last edit and ON the default, so falling back to the defaults would fail here.
  EXPECT_EQ(Resources()[kRamenStreet]["ramen_street"], "OFF");
  EXPECT_EQ(platform::ReadFile(folder / SwitchFile::kFileName).value(), platform::ToBytes("{\"resources\": {"));
}

TEST_F(LiveOpsTest, AnalyticsLogKeepsRecordsAndStaysUnderItsBound) {
  // Each body is at least 60 bytes, so 200 of them come to over 12,000 bytes, about three times
  // the limit of 4096.
  for (int i = 0; i < 200; ++i) {
    auto reply =
        Report(json{{"event", "content.level.won"}, {"payload", {{"level_number", std::to_string(i)}}}}.dump());
    ASSERT_TRUE(reply->ok) << reply->body;
  }
  // One post may carry several records as an array; "last" is the second, so it must end up on the
  // final line.
  ASSERT_TRUE(Report(R"([{"user":{"wallet_gc":"120"}},{"event":"last"}])")->ok);

  EXPECT_LE(Size(AnalyticsLog::kFileName), kAnalyticsLimit);
  EXPECT_LE(Size(AnalyticsLog::kOlderFileName), kAnalyticsLimit);
  EXPECT_GT(Size(AnalyticsLog::kOlderFileName), kAnalyticsLimit / 2);  // It did rotate.
  platform::Bytes bytes = platform::ReadFile(folder / AnalyticsLog::kFileName).value();
  std::string current(bytes.begin(), bytes.end());
  // The search starts before the closing newline, or it would find that one and leave nothing to
  // parse. For "a\nb\n" it starts at index 2, finds the newline at 1 and keeps "b\n". With a
  // single line rfind gives npos, and adding 1 wraps to 0, the whole text.
  json last = json::parse(current.substr(current.rfind('\n', current.size() - 2) + 1));
  EXPECT_EQ(last["record"]["event"], "last");
  EXPECT_TRUE(last["at"].is_number());

  std::uintmax_t before = Size(AnalyticsLog::kFileName);
  std::string tooLong = "{\"x\":\"" + std::string(kAnalyticsLimit, 'x') + "\"}";
  // An empty body, text that is not JSON, an array whose element is no object, and a valid object
  // larger than the whole log limit.
  for (const std::string& bad : {std::string(), std::string("not json"), std::string("[1]"), tooLong}) {
    EXPECT_GE(Report(bad)->status, 400);
  }
  // An equal size shows that none of the four was appended, not even in part.
  EXPECT_EQ(Size(AnalyticsLog::kFileName), before);
}

}  // namespace
}  // namespace sandbox::testing
