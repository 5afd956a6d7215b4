// The timed events' calendar of the live-operations stand-in: before, inside
// and after each window for two editions in a row, and what the resources carry.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "sandbox/event_calendar.h"
#include "sandbox_fixture.h"

namespace sandbox::testing {
namespace {

using platform::DateTime;

DateTime At(int y, int mo, int d, int h = 0) { return DateTime::Utc(y, mo, d, h); }

struct Case {
  const char* what;
  DateTime now;
  DateTime start, end;
  int version;
};

void Check(EventEdition (*edition)(DateTime), std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    const EventEdition e = edition(c.now);
    EXPECT_EQ(e.start, c.start) << c.what;
    EXPECT_EQ(e.end, c.end) << c.what;
    EXPECT_EQ(e.version, c.version) << c.what;
    const bool open = c.now >= e.start && c.now < e.end;
    EXPECT_EQ(open, c.now >= c.start) << c.what << ": a named edition is either open or still ahead";
  }
}

TEST(EventCalendar, TheChefChallengeComesRoundEveryFortnightWithTheNextVersion) {
  Check(ChefChallengeEdition, {
                                  {"before the first", At(2025, 12, 20), At(2026, 1, 1), At(2026, 1, 11), 1},
                                  {"the first opens", At(2026, 1, 1), At(2026, 1, 1), At(2026, 1, 11), 1},
                                  {"inside the first", At(2026, 1, 8, 12), At(2026, 1, 1), At(2026, 1, 11), 1},
                                  {"after the first", At(2026, 1, 11), At(2026, 1, 15), At(2026, 1, 25), 2},
                                  {"inside the second", At(2026, 1, 16), At(2026, 1, 15), At(2026, 1, 25), 2},
                                  {"after the second", At(2026, 1, 27), At(2026, 1, 29), At(2026, 2, 8), 3},
                                  {"a year on", At(2027, 1, 7), At(2026, 12, 31), At(2027, 1, 10), 27},
                              });
}

TEST(EventCalendar, TheStarCollectionRunsEachMonthFromTheFirstToTheTwentySecond) {
  Check(StarCollectionEdition, {
                                   {"before the first", At(2025, 11, 5), At(2026, 1, 1), At(2026, 1, 22), 1},
                                   {"inside the first", At(2026, 1, 21, 23), At(2026, 1, 1), At(2026, 1, 22), 1},
                                   {"after the first", At(2026, 1, 22), At(2026, 2, 1), At(2026, 2, 22), 2},
                                   {"inside the second", At(2026, 2, 10), At(2026, 2, 1), At(2026, 2, 22), 2},
                                   {"after the second", At(2026, 2, 25), At(2026, 3, 1), At(2026, 3, 22), 3},
                                   {"across the year", At(2026, 12, 30), At(2027, 1, 1), At(2027, 1, 22), 13},
                               });
}

TEST(EventCalendar, TheSeasonalEventOpensEachQuarterForThreeWeeks) {
  Check(SeasonalEdition, {
                             {"before the first", At(2026, 2, 1), At(2026, 3, 10), At(2026, 3, 31), 1},
                             {"inside the first", At(2026, 3, 30), At(2026, 3, 10), At(2026, 3, 31), 1},
                             {"after the first", At(2026, 4, 2), At(2026, 6, 10), At(2026, 7, 1), 2},
                             {"inside the second", At(2026, 6, 10), At(2026, 6, 10), At(2026, 7, 1), 2},
                             {"inside December's", At(2026, 12, 30), At(2026, 12, 10), At(2026, 12, 31), 4},
                             {"across the year", At(2027, 1, 1), At(2027, 3, 10), At(2027, 3, 31), 5},
                         });
}

TEST(EventCalendar, TheCelebrityChefKeepsOneStartSoItsWeeklyVersionsCountOn) {
  const EventEdition e = CelebrityChefSeries();
  EXPECT_EQ(e.start.DayOfWeek(), platform::DayOfWeek::kSaturday);
  EXPECT_GT(e.end, At(2030, 1, 1));
}

class EventResourcesTest : public ::testing::Test {
 protected:
  void StartAt(DateTime now) {
    const std::int64_t ms = now.ToUnixMilliseconds();
    auto started = Server::Start({.dataDir = folder.Path(), .clockMs = [ms] { return ms; }});
    ASSERT_TRUE(started) << started.Error();
    server = std::move(*started);
  }
  nlohmann::json Resources() {
    auto reply = client.Send(platform::HttpRequest::Get(server->BaseUrl() + "/liveops/resources"));
    EXPECT_TRUE(client.WaitAll(20));
    return nlohmann::json::parse(reply->body, nullptr, false);
  }
  platform::testing::TempFolder folder;
  std::unique_ptr<Server> server;
  platform::HttpClient client;
};

TEST_F(EventResourcesTest, TheResourcesCarryTheEditionOfTheServersOwnDate) {
  StartAt(At(2026, 1, 16));
  const nlohmann::json assigned = Resources();
  const auto& chef = assigned["f6d2b489-3582-461d-a8ed-177e6714c485"];
  EXPECT_EQ(chef["event_version"], "2");
  EXPECT_EQ(chef["event_start_date"], At(2026, 1, 15).ToString());
  EXPECT_EQ(chef["event_end_date"], At(2026, 1, 25).ToString());
  const auto& stars = assigned["3cc1029d-e817-4ac8-b95f-ba2f6f448a73"];
  EXPECT_EQ(stars["event_version"], "1");
  EXPECT_EQ(stars["event_file_version"], "1");
  EXPECT_EQ(stars["event_duration_days"], "7");
  EXPECT_EQ(assigned["9443b44c-1880-4488-b95a-bcc530256926"]["event_start_date"],
            CelebrityChefSeries().start.ToString());
}

}  // namespace
}  // namespace sandbox::testing
