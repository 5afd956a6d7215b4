/*
 * Plays a planned list of level runs, each in a forked child, and reports each as a JSON line.
 * RunLevels drives it: PlanRuns fixes the order, a child calls PlayRun and sends its line back
 * through a pipe, and the parent prints the lines in planned order whichever child ends first.
 * With `check` on, Misses parses those same printed lines, so the member names and mode strings
 * that RunLine writes are its input too; change both together.
 */
#include "playtest/levels.h"

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <tuple>

#include "events/quillo_event_master.h"
#include "events/super_chef_master.h"
#include "playtest/bot.h"
#include "playtest/street_play.h"
#include "state/session_state.h"
#include "state/stored_counters.h"

namespace playtest {
namespace {

constexpr int kCityLevels = 40;
constexpr int kChallengeLevels = 15;

// `run` is the index into the planned runs, which ties a finished process to its place in the
// output. `pipe` is the read end, which the parent closes once the child is reaped.
struct Child {
  pid_t pid;
  int pipe;
  std::size_t run;
};

// Reads until end of file, which comes only when no process holds the write end open. A read error
// also ends the loop and returns what had arrived by then.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

}  // namespace

// The nesting sets the print order: street, then seasonal, chef event, city and challenge levels,
// and within a level the upgrade profiles. One street with mode "city", levels {3} and no upgrades
// named gives three runs, all of level 3.
std::vector<LevelRun> PlanRuns(const LevelsOptions& options) {
  const std::vector<int> streets = options.streets.empty() ? PlayableStreets() : options.streets;
  std::vector<Upgrades> upgrades = options.upgrades;
  if (upgrades.empty()) upgrades = {Upgrades::none, Upgrades::expected, Upgrades::max};
  std::vector<LevelRun> runs;
  for (int street : streets) {
    if (street == kSeasonalStreet && (options.mode == "all" || options.mode == "seasonal")) {
      for (int level = 1; level <= kSeasonalLevels; ++level) {
        if (!options.levels.empty() && std::ranges::find(options.levels, level) == options.levels.end()) continue;
        for (Upgrades u : upgrades) {
          LevelChoice choice{street, false, true, level, u};
          runs.push_back({choice, options.idle});
        }
      }
    }
    // The chef events' three levels each (1x, 2x, 3x), on the street each is held on.
    for (const auto& [mode, at, celebrity] :
         {std::tuple{"celebrity", kCelebrityStreet, true}, std::tuple{"chef-challenge", kChefChallengeStreet, false}}) {
      // `mode` is a C string here, but the other side is a std::string, so the text is compared,
      // not the pointer.
      if (street != at || (options.mode != "all" && options.mode != mode)) continue;
      for (int level = 1; level <= kCelebrityLevels; ++level) {
        if (!options.levels.empty() && std::ranges::find(options.levels, level) == options.levels.end()) continue;
        for (Upgrades u : upgrades) {
          LevelChoice choice{.street = street, .level = level, .upgrades = u};
          (celebrity ? choice.celebrity : choice.chefChallenge) = true;
          runs.push_back({choice, options.idle});
        }
      }
    }
    for (bool challenge : {false, true}) {
      if (options.mode != "all" && options.mode != "city" && options.mode != "challenge") continue;
      // Keeps the one pass that fits a named mode: for "city" the test is false != challenge,
      // which skips the challenge pass, and for "challenge" it skips the city pass. "all" keeps
      // both.
      if (options.mode != "all" && (options.mode == "challenge") != challenge) continue;
      // A street with a demo has a level 0, in the city pass only; challenge levels start at 1.
      const int first = !challenge && HasDemo(street) ? 0 : 1;
      const int last = challenge ? kChallengeLevels : PlayedLevels(street, kCityLevels);
      for (int level = first; level <= last; ++level) {
        if (!options.levels.empty() && std::ranges::find(options.levels, level) == options.levels.end()) continue;
        for (Upgrades u : upgrades) runs.push_back({{street, challenge, false, level, u}, options.idle});
      }
    }
  }
  return runs;
}

// The ordered JSON type keeps members in the order they are set here. "player" and "error" appear
// only when they apply, and Misses relies on that: a line that has "error" at all is left out of
// the goals.
std::string RunLine(const LevelRun& run, const RunTally& tally, const std::string& error) {
  nlohmann::ordered_json line;
  line["street"] = run.choice.street;
  line["mode"] = ModeName(run.choice);
  line["level"] = run.choice.level;
  line["upgrades"] = NameOf(run.choice.upgrades);
  line["coins"] = tally.coins;
  line["stars"] = tally.stars;
  line["xp"] = tally.xp;
  line["served"] = tally.served;
  line["lost"] = tally.lost;
  if (run.idle) line["player"] = "idle";
  if (!error.empty()) line["error"] = error;
  return line.dump();
}

// Each step runs only while `ok` holds, so the first error is the one reported. A line is written
// on failure as well, with whatever tally there is.
bool PlayRun(const LevelRun& run, const DriverOptions& options, std::string* line) {
  DriverOptions o = options;
  o.firstScene = "Boot";
  o.offline = true;
  Driver driver;
  std::string error;
  LevelOutcome outcome;
  const BotRecipes* recipes = RecipesOf(run.choice.street);
  bool ok = driver.Start(o, &error);
  // The bot needs the street's recipes, but an idle run makes no moves and can go ahead without
  // them. This check also guards the dereference of `recipes` below.
  if (ok && !recipes && !run.idle) {
    error = fmt::format("the bot has no recipes for street {}", run.choice.street);
    ok = false;
  }
  ok = ok && OpenLevel(driver, run.choice, &error);
  // The experience, served and lost customers of the level, as the player's totals count them.
  const int xpBefore = kalvette::Global::totalXPEarned.Get();
  const int servedBefore = kalvette::Global::totalNoOfCustomersServed.Get();
  const int lostBefore = kalvette::Global::totalNoCustomersLost.Get();
  if (ok && run.idle) {
    ok = PlayNothing(driver, &outcome, &error);
  } else if (ok) {
    Bot bot(driver, *recipes);
    ok = bot.Play(&outcome, &error);
  }
  if (ok && run.choice.celebrity) {
    // A chef event's level is won with lives to spare; its serves count in likes.
    const kalvette::QuilloEventMaster* quillo = kalvette::QuilloEventMaster::Instance();
    outcome.stars = quillo && !quillo->quilloEventUIHandler.isquilloEventFailed ? 1 : 0;
    outcome.coins = kalvette::Global::quilloEventLikesCollectedInLevel;
  }
  if (ok && run.choice.chefChallenge) {
    const kalvette::SuperChefMaster* chef = kalvette::SuperChefMaster::Instance();
    outcome.stars = chef && !chef->superChefUIHandler.isSuperChefFailed ? 1 : 0;
    outcome.coins = kalvette::Global::SuperChefLikesCollectedInLevel;
  }
  // A level played to its end still fails here; its line then carries both the tally and the
  // error.
  if (ok && driver.Errors() > 0) {
    error = "the game logged an error";
    ok = false;
  }
  // The counters are running totals, so the level's share is the difference from the values read
  // after it was opened. If the run never got to play, these three come out as 0.
  const RunTally tally{outcome.coins, outcome.stars, kalvette::Global::totalXPEarned.Get() - xpBefore,
                       kalvette::Global::totalNoOfCustomersServed.Get() - servedBefore,
                       kalvette::Global::totalNoCustomersLost.Get() - lostBefore};
  *line = RunLine(run, tally, ok ? "" : error);
  return ok;
}

std::vector<std::string> Misses(const std::vector<std::string>& lines) {
  constexpr int kLateLevel = 15;
  std::vector<std::string> misses;
  std::map<int, std::pair<int, int>> lateNone;  // street -> runs, three-star runs
  for (const std::string& text : lines) {
    // With exceptions turned off, text that is not JSON parses to a discarded value, which is no
    // object and is skipped by the next test.
    const auto line = nlohmann::json::parse(text, nullptr, false);
    if (!line.is_object() || line.contains("error")) continue;
    const std::string upgrades = line.value("upgrades", "");
    const int stars = line.value("stars", 0);
    const bool idle = line.value("player", "") == "idle";
    const std::string where = fmt::format("street {} {} level {} ({})", line.value("street", 0), line.value("mode", ""),
                                          line.value("level", 0), idle ? "idle" : upgrades);
    if (idle && stars > 0) misses.push_back(where + ": doing nothing earned a star");
    // Idle runs answer to the rule above alone, and must not count towards the upgrade goals or
    // the late-level share.
    if (idle) continue;
    if (upgrades == "expected" && stars < 1) misses.push_back(where + ": no star");
    // A challenge, seasonal or chef event level is won or lost: one ticket, or one win, at most.
    const int top = line.value("mode", "") == "city" ? 3 : 1;
    if (upgrades == "max" && stars < top) misses.push_back(fmt::format("{}: {} stars, not {}", where, stars, top));
    if (upgrades == "none" && line.value("mode", "") == "city" && line.value("level", 0) >= kLateLevel) {
      auto& [runs, three] = lateNone[line.value("street", 0)];
      ++runs;
      three += stars >= 3 ? 1 : 0;
    }
  }
  for (const auto& [street, count] : lateNone) {
    // Doubling avoids a fraction, and exactly half is already a miss: 13 of 26 runs gives 26 >= 26
    // and is reported, while 12 gives 24 and passes.
    if (count.second * 2 >= count.first)
      misses.push_back(fmt::format("street {}: with no upgrades {} of {} levels from {} on earn three stars", street,
                                   count.second, count.first, kLateLevel));
  }
  return misses;
}

bool RunLevels(const LevelsOptions& options, const DriverOptions& driver, std::ostream& out) {
  const std::vector<LevelRun> runs = PlanRuns(options);
  std::map<std::size_t, std::pair<std::string, bool>> done;
  std::vector<Child> children;
  std::size_t next = 0, printed = 0;
  std::vector<std::string> lines;
  bool allOk = true;
  // Text still buffered at a fork would be copied into the child, so the stream is emptied first.
  out.flush();
  while (printed < runs.size()) {
    // At least one process is allowed: with a `jobs` of 0 none would start and the outer loop
    // could not advance.
    while (next < runs.size() && static_cast<int>(children.size()) < std::max(1, options.jobs)) {
      int fds[2];
      if (pipe(fds) != 0) return false;
      const pid_t pid = fork();
      if (pid == 0) {
        close(fds[0]);
        std::string line;
        const bool ok = PlayRun(runs[next], driver, &line);
        line += "\n";
        (void)!write(fds[1], line.data(), line.size());
        close(fds[1]);
        // Leaves without running the exit handlers or static destructors copied from the parent.
        // The status carries PlayRun's result.
        _exit(ok ? 0 : 1);
      }
      // The parent must drop its write end before the next fork, or ReadAll would wait for an end
      // of file that this process, or a later child, holds back.
      close(fds[1]);
      if (pid < 0) {
        close(fds[0]);
        return false;
      }
      children.push_back({pid, fds[0], next++});
    }
    // The first child to finish; its pipe is read once it is done.
    int status = 0;
    const pid_t pid = wait(&status);
    auto it = std::ranges::find(children, pid, &Child::pid);
    if (it == children.end()) continue;
    std::string line = ReadAll(it->pipe);
    close(it->pipe);
    bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    // No text means the child ended before its write, so the parent makes the line with a zero
    // tally, such as "the game stopped on signal 11". It counts as failed even if the exit status
    // was 0.
    if (line.empty()) {
      const std::string why = WIFSIGNALED(status) ? fmt::format("the game stopped on signal {}", WTERMSIG(status))
                                                  : "the game ended with no result";
      line = RunLine(runs[it->run], {}, why);
      ok = false;
    }
    // Results wait here until their turn: if runs 1 and 2 end before run 0, nothing is printed
    // until 0 arrives, and then all three go out in one pass of the loop below.
    done[it->run] = {line, ok};
    children.erase(it);
    // Lines come out in the order of the runs.
    while (done.contains(printed)) {
      out << done[printed].first << "\n" << std::flush;
      lines.push_back(done[printed].first);
      allOk = allOk && done[printed].second;
      done.erase(printed++);
    }
  }
  if (options.check) {
    // Misses go to the error stream, so `out` holds nothing but the JSON lines.
    for (const std::string& miss : Misses(lines)) {
      std::cerr << "levels: " << miss << "\n";
      allOk = false;
    }
  }
  return allOk;
}

}  // namespace playtest
