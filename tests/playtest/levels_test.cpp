// `playtest levels`: which runs it plans, the line each run prints, and that
// doing nothing wins nothing. Every game is played in a process of its own.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "playtest/levels.h"
#include "playtest/street_play.h"

namespace {

using playtest::LevelsOptions;
using playtest::Upgrades;

// The ordered type keeps keys as printed, which the key order check below relies on. Text that is
// not JSON, a blank line included, throws and fails the test.
std::vector<nlohmann::ordered_json> Lines(const std::string& text) {
  std::vector<nlohmann::ordered_json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
  return lines;
}

// Fixes how many runs the options give and in which order. Where a case names no upgrades, each
// level is played with three profiles, so street 0 gives (1 + 40 + 15) * 3 = 168 runs.
TEST(LevelsRunner, PlansEveryLevelOfTheStreetsTheBotCanPlay) {
  struct Case {
    // Fields a case leaves out keep their defaults, so the first two cases also check that naming
    // no mode plans both city and challenge levels.
    LevelsOptions options;
    std::size_t runs;
    const char* why;
  };
  const Case cases[] = {
      {{.streets = {0}}, (41 + 15) * 3, "street 0: the demo, 40 city and 15 challenge levels, three profiles each"},
      {{.streets = {2}}, (40 + 15) * 3, "street 2: 40 city and 15 challenge levels, three profiles each"},
      {{.streets = {0}, .mode = "city", .levels = {0}}, 3, "the demo is a city level of the first street"},
      {{.streets = {2}, .mode = "city", .levels = {0}}, 0, "only the first street has a demo"},
      {{.streets = {0}, .mode = "challenge", .upgrades = {Upgrades::max}}, 15, "challenge levels run 1 to 15"},
      {{.streets = {14}, .mode = "city", .upgrades = {Upgrades::max}}, 30, "the space street plays 30 of its 40"},
      {{.streets = {1}, .mode = "seasonal", .upgrades = {Upgrades::max}}, 15, "the seasonal feast's 15, on its street"},
      {{.streets = {0}, .mode = "seasonal"}, 0, "and on no other street"},
      {{.streets = {3}, .mode = "celebrity"}, 3 * 3, "the celebrity-chef week's 1x, 2x and 3x levels, in the bakery"},
      {{.streets = {1}, .mode = "celebrity"}, 0, "and on no other street"},
      {{.streets = {1}, .mode = "chef-challenge"}, 3 * 3, "the chef challenge's 1x, 2x and 3x levels, on its street"},
      {{.streets = {3}, .mode = "chef-challenge"}, 0, "and on no other street"},
  };
  for (const Case& c : cases) EXPECT_EQ(playtest::PlanRuns(c.options).size(), c.runs) << c.why;
  // With no street named, every street the tools play, one after the other.
  const std::vector<int> streets = playtest::PlayableStreets();
  // With an empty list the comparison and the loop below would pass without checking anything.
  ASSERT_FALSE(streets.empty());
  std::vector<int> planned;
  for (const playtest::LevelRun& run : playtest::PlanRuns({})) {
    // Only neighbouring runs of one street are merged, so a street whose runs were split up would
    // appear twice and fail the comparison.
    if (planned.empty() || planned.back() != run.choice.street) planned.push_back(run.choice.street);
  }
  EXPECT_EQ(planned, streets);
  for (int street : streets) {
    const std::size_t demo = playtest::HasDemo(street) ? 1 : 0;
    // A street plays the levels its map card counts (the space street 30 of its board's 40).
    const std::size_t levels = static_cast<std::size_t>(playtest::PlayedLevels(street, 40));
    // The event levels exist on a single street each. On street 1 the feast's 15 and the chef
    // challenge's 3 add 18 * 3 = 54 runs to its plan.
    const std::size_t seasonal = street == 1 ? 15 : 0;
    const std::size_t celebrity = street == 3 ? 3 : 0;
    const std::size_t chefChallenge = street == 1 ? 3 : 0;
    EXPECT_EQ(playtest::PlanRuns({.streets = {street}}).size(),
              (demo + levels + 15 + seasonal + celebrity + chefChallenge) * 3)
        << "street " << street;
  }
  // Two levels with three profiles make six runs. The level changes slowest and the profile
  // fastest, so the second run is still level 1, now with the expected upgrades.
  const auto runs = playtest::PlanRuns({.streets = {0}, .mode = "city", .levels = {3, 1}});
  ASSERT_EQ(runs.size(), 6u);
  EXPECT_EQ(runs[0].choice.level, 1) << "runs go by level, whatever order the options give";
  EXPECT_EQ(runs[1].choice.upgrades, Upgrades::expected);
}

TEST(LevelsRunner, DoingNothingEarnsNoStarAndEachRunPrintsOneLineInOrder) {
  std::ostringstream out;
  // Two modes, two levels and one profile give four runs, since street 0 has none of the event
  // levels that "all" would add. The levels are given backwards and three jobs run at once, so the
  // lines must follow the plan and not the options or whichever run ends first.
  LevelsOptions options{
      .streets = {0}, .mode = "all", .levels = {2, 1}, .upgrades = {Upgrades::max}, .jobs = 3, .idle = true};
  ASSERT_TRUE(playtest::RunLevels(options, {}, out)) << out.str();
  const auto lines = Lines(out.str());
  // Stops here on a wrong count, because the loop below indexes order by line.
  ASSERT_EQ(lines.size(), 4u) << out.str();
  const std::vector<std::string> keys = {"street", "mode", "level",  "upgrades", "coins",
                                         "stars",  "xp",   "served", "lost",     "player"};
  const std::pair<const char*, int> order[] = {{"city", 1}, {"city", 2}, {"challenge", 1}, {"challenge", 2}};
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::vector<std::string> got;
    for (const auto& [key, value] : lines[i].items()) got.push_back(key);
    EXPECT_EQ(got, keys) << lines[i];
    EXPECT_EQ(lines[i]["mode"], order[i].first);
    EXPECT_EQ(lines[i]["level"], order[i].second);
    EXPECT_EQ(lines[i]["upgrades"], "max");
    EXPECT_EQ(lines[i]["stars"], 0) << "an idle player wins nothing: " << lines[i];
    EXPECT_EQ(lines[i]["coins"], 0) << lines[i];
    EXPECT_EQ(lines[i]["xp"], 0) << "nothing served, no experience: " << lines[i];
    EXPECT_EQ(lines[i]["served"], 0) << lines[i];
    EXPECT_GT(lines[i]["lost"], 0) << "every customer walks out on an idle player: " << lines[i];
  }
}

// The chef events' three levels each (the celebrity-chef week's in the bakery, the
// chef challenge's on its street): the bot serves for likes and keeps its lives,
// so it wins each at the first try; doing nothing loses every life before the
// clock runs out and wins none.
TEST(LevelsRunner, TheChefEventsAreWonByPlayingAndLostByDoingNothing) {
  for (const auto& [mode, street] : {std::pair{"celebrity", 3}, std::pair{"chef-challenge", 1}})
    for (const bool idle : {false, true}) {
      SCOPED_TRACE(mode);
      std::ostringstream out;
      // One profile on three levels gives the three lines expected below. The bot has to win with
      // no upgrades at all, so a win owes nothing to bought ones.
      LevelsOptions options{.streets = {street}, .mode = mode, .upgrades = {Upgrades::none}, .jobs = 3, .idle = idle};
      ASSERT_TRUE(playtest::RunLevels(options, {}, out)) << out.str();
      const auto lines = Lines(out.str());
      ASSERT_EQ(lines.size(), 3u) << out.str();
      for (const auto& line : lines) {
        EXPECT_EQ(line["mode"], mode) << line;
        if (idle) {
          EXPECT_EQ(line["stars"], 0) << "doing nothing won: " << line;
          EXPECT_EQ(line["coins"], 0) << "likes with nothing served: " << line;
        } else {
          EXPECT_EQ(line["stars"], 1) << "the bot lost its lives: " << line;
          // In these modes the coins field carries likes, so it is held to a minimum for the bot
          // and to zero for the idle player.
          EXPECT_GE(line["coins"].get<int>(), 50) << "served customers gave too few likes: " << line;
        }
      }
    }
}

// A run that fails still prints its line, so the output tells which run it was, while the false
// result fails the whole call.
TEST(LevelsRunner, ARunThatCannotBePlayedSaysWhyAndFailsTheWhole) {
  std::ostringstream out;
  // No street plays in city 17, so the bot has nothing to play there.
  LevelsOptions options{.streets = {17}, .mode = "city", .levels = {1}, .upgrades = {Upgrades::none}, .jobs = 1};
  EXPECT_FALSE(playtest::RunLevels(options, {}, out));
  const auto lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 1u) << out.str();
  EXPECT_EQ(lines[0]["street"], 17);
  // Reading with a default turns a missing error key into a failed expectation instead of an
  // exception.
  EXPECT_NE(lines[0].value("error", "").find("street 17"), std::string::npos) << lines[0];
}

}  // namespace

namespace {

TEST(LevelsRunner, ChecksTheGoalsAStreetIsTunedTo) {
  // Builds a line as a run would print it, with doubled braces for the literal ones. The player
  // key is added only for an idle run, which is how the cases tell it from a played one.
  auto line = [](const char* upgrades, int level, int stars, bool idle = false) {
    return fmt::format(R"({{"street":0,"mode":"city","level":{},"upgrades":"{}","coins":0,"stars":{}{}}})", level,
                       upgrades, stars, idle ? R"(,"player":"idle")" : "");
  };
  struct Case {
    std::vector<std::string> lines;
    std::size_t misses;
    const char* why;
  };
  // Each goal is shown met and missed. With expected upgrades one star is enough and none is a
  // miss; at max a city level needs three, while a challenge needs only one. Without upgrades the
  // share of late levels at three stars counts: one of levels 15 and 16 is a half and misses, one
  // of 15, 16 and 17 is a third and passes.
  const Case cases[] = {
      {{line("expected", 3, 1), line("max", 3, 3), line("max", 3, 1, true)}, 1, "an idle star is a miss"},
      {{line("expected", 3, 0), line("max", 3, 2)}, 2, "no star at expected, two at max"},
      {{line("none", 15, 3), line("none", 16, 1), line("none", 5, 3)}, 1, "half the late levels at three stars"},
      {{line("none", 15, 3), line("none", 16, 1), line("none", 17, 2)}, 0, "a third of them"},
      {{line("expected", 9, 1), line("max", 9, 3), line("none", 9, 0, true)}, 0, "all met"},
      {{R"({"street":0,"mode":"challenge","level":2,"upgrades":"max","coins":90,"stars":1})"},
       0,
       "a won challenge lights its one star"},
  };
  for (const Case& c : cases) EXPECT_EQ(playtest::Misses(c.lines).size(), c.misses) << c.why;
}

}  // namespace
