/*
 * Declares the tool's eight commands and their options with CLI11, then turns the arguments into
 * one filled Command. Most options are bound straight to the Command's fields, so parsing writes
 * them; those that need converting or a check of their own land in local strings and are copied
 * over once parsing has succeeded. Command-specific defaults and overrides come after that, as
 * they depend on which command and options were given. On failure the message is already printed,
 * the exit code is set and nothing is returned.
 */
#include "playtest/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace playtest {

// The exit code is written only when nothing is returned, so the caller reads it in that case
// alone. Asking for help also returns nothing, with the code 0.
std::optional<Command> ParseCommand(int argc, char** argv, int& exitCode) {
  Command c;
  CLI::App app{"Plays Kalvette headless, driven by touches.", "playtest"};
  // Exactly one command must be named, or the parse fails; the choice of the name further down
  // relies on it.
  app.require_subcommand(1);
  // The default size goes through the same reading and bounds check as a typed one.
  std::string profile, now, size = "1280x720", assets;
  std::uint32_t seed = 1;
  app.add_option("--profile", profile, "Data folder (default: a fresh temporary one)");
  app.add_option("--seed", seed, "Random seed");
  app.add_option("--now", now, "Start date and time, like 2027-01-07T12:00:00");
  app.add_option("--language", c.driver.language, "Language of the game's texts");
  app.add_option("--size", size, "Screen size WxH");
  app.add_flag("--offline", c.driver.offline, "Play with no network");
  app.add_option("--server", c.driver.server, "Game server address");
  app.add_option("--assets", assets, "Files here replace shipped resources of the same name");
  auto* script = app.add_subcommand("script", "Run a script of steps (FILE, or - for standard input)");
  script->add_option("file", c.argument)->required();
  auto* shots = app.add_subcommand("shots", "Take a picture of every screen and popup into DIR");
  // Shares its field with the script's file: only one command runs, so the name tells which
  // meaning holds.
  shots->add_option("dir", c.argument)->required();
  shots->add_option("--only", c.only, "Only the pictures whose name starts with this");
  std::string part;
  shots->add_option("--part", part, "K/N: only the Kth of N shares, every Nth picture from the Kth");
  auto* monkey = app.add_subcommand("monkey", "Random touches, back keys and focus changes");
  // The same field holds the crash command's rounds. Its default of 3600 is meant for frames, so
  // crash replaces it after the parse.
  monkey->add_option("--frames", c.frames, "How many frames to play")->check(CLI::PositiveNumber);
  monkey->add_option("--street", c.street, "Play this street's levels, one after the other")->check(CLI::Range(0, 16));
  auto* levels = app.add_subcommand("levels", "The bot plays every level; one JSON line a run");
  std::vector<std::string> upgrades;
  // Bound to a list: several numbers may be given, and the range check applies to each one.
  levels->add_option("--street", c.levels.streets, "Only these streets (default: every street the bot can play)")
      ->check(CLI::Range(0, 16));
  levels->add_option("--mode", c.levels.mode, "city, challenge, seasonal, celebrity, chef-challenge or all")
      ->check(CLI::IsMember({"city", "challenge", "seasonal", "celebrity", "chef-challenge", "all"}));
  levels->add_option("--level", c.levels.levels, "Only these level numbers")->check(CLI::Range(0, 40));
  levels->add_option("--upgrades", upgrades, "none, expected and/or max (default: all three)")
      ->check(CLI::IsMember({"none", "expected", "max"}));
  levels->add_option("--jobs", c.levels.jobs, "Games played at once")->check(CLI::Range(1, 64));
  levels->add_flag("--idle", c.levels.idle, "Touch nothing: what doing nothing earns");
  levels->add_flag("--check", c.levels.check, "Fail when the runs miss the street's goals");
  auto* crash = app.add_subcommand("crash", "Kill the game at random moments of play and start it again, N times");
  crash->add_option("--rounds", c.frames, "How many kills")->check(CLI::PositiveNumber);
  crash
      ->add_option("--harm-every", c.harmEvery,
                   "Every Nth kill also cuts the power or damages a page of the store, in turn (0: never)")
      ->check(CLI::NonNegativeNumber);
  crash->add_flag("--verbose", c.campaign.verbose,
                  "Each round's kind, length and last touch, and the player's touches, on standard error");
  auto* campaign =
      app.add_subcommand("campaign", "A fresh profile plays the streets through; one JSON line an attempt");
  campaign
      ->add_option("--street", c.campaign.streets,
                   "The streets, in the order they are played (default: every street it plays, as the map opens them)")
      ->check(CLI::Range(0, 16));
  campaign->add_option("--last-level", c.campaign.lastLevel, "Each street ends at this level")
      ->check(CLI::Range(1, 40));
  campaign->add_option("--attempts", c.campaign.maxAttempts, "Failed attempts at one level before it counts as stuck")
      ->check(CLI::PositiveNumber);
  campaign->add_flag("--verbose", c.campaign.verbose, "Every touch outside the levels on standard error");
  campaign->add_option("--stuck-shot", c.campaign.stuckShot,
                       "A picture of the screen to this file when the run gets stuck");
  campaign
      ->add_option(
          "--event-levels", c.campaign.eventLevels,
          "Levels of each chef event and of the seasonal feast to win on the way as the calendar serves them (0: none)")
      ->check(CLI::NonNegativeNumber);
  campaign
      ->add_option("--wait-days", c.campaign.waitDays,
                   "Days to come back on, one at a time, while the wallet is short of the next street (0: none)")
      ->check(CLI::NonNegativeNumber);
  auto* events = app.add_subcommand(
      "events", "Each timed event before, inside and after two editions' windows; one JSON line a start");
  events->add_option("--event", c.events.events, "Only these events (default: all four)")
      ->check(CLI::IsMember(EventNames()));
  events->add_option("--editions", c.events.editions, "Editions in a row, with the same player")
      ->check(CLI::Range(1, 6));
  events->add_option("--max-levels", c.events.maxLevels, "Levels played in one window before the event counts as stuck")
      ->check(CLI::PositiveNumber);
  events->add_option("--jobs", c.events.jobs, "Events played at once")->check(CLI::Range(1, 8));
  events->add_flag("--verbose", c.events.verbose, "The player's touches on standard error");
  auto* streets = app.add_subcommand("streets", "The streets the tools play, one a line");
  streets->add_flag("--ci", c.ci, "Instead, the arguments of each levels run CI makes of them, one run a line");
  // Options may come before or after the command.
  for (auto* sub : {script, shots, monkey, levels, crash, campaign, events, streets}) sub->fallthrough();
  try {
    // CLI11 holds references to the variables bound above and fills them here, so they have to
    // live until this call is done.
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A request for help arrives as a parse error too; exit prints the help or the message and
    // gives the matching code.
    exitCode = app.exit(e);
    return std::nullopt;
  }
  // Monkey needs no test of its own: one command is certain here, and the other seven are ruled
  // out first.
  c.name = script->parsed()     ? "script"
           : shots->parsed()    ? "shots"
           : levels->parsed()   ? "levels"
           : crash->parsed()    ? "crash"
           : campaign->parsed() ? "campaign"
           : events->parsed()   ? "events"
           : streets->parsed()  ? "streets"
                                : "monkey";
  // Asks whether the option was given, not what the field holds: a plain crash gets 200 rounds,
  // while an explicit 3600 stays 3600.
  if (crash->parsed() && crash->count("--rounds") == 0) c.frames = 200;
  // The member check on the option has let through only its three names, so the result is used
  // without a test. A name added there must be known to UpgradesNamed as well.
  for (const std::string& u : upgrades) c.levels.upgrades.push_back(*UpgradesNamed(u));
  if (!part.empty()) {
    // Catches trailing text: 2/3 fills two fields and passes, 2/3x fills this one too, making
    // three, and is refused. 0/3 and 4/3 fail on the bounds.
    char rest = 0;
    if (std::sscanf(part.c_str(), "%d/%d%c", &c.part.index, &c.part.count, &rest) != 2 || c.part.count < 1 ||
        c.part.index < 1 || c.part.index > c.part.count) {
      std::fprintf(stderr, "playtest: --part must be K/N with 1 <= K <= N, like 2/3\n");
      exitCode = 2;
      return std::nullopt;
    }
  }
  int w = 0, h = 0;
  // Both bounds are included: 320x240 and 7680x4320 pass.
  if (std::sscanf(size.c_str(), "%dx%d", &w, &h) != 2 || w < 320 || h < 240 || w > 7680 || h > 4320) {
    std::fprintf(stderr, "playtest: --size must be WxH, like 1280x720\n");
    exitCode = 2;
    return std::nullopt;
  }
  c.driver.size = {w, h};
  c.driver.profile = profile;
  c.driver.seed = seed;
  // With no date given, the driver keeps its own default.
  if (!now.empty()) c.driver.now = now;
  c.driver.assets = assets;
  // The field starts at -1 and the option takes 0 to 16, so street 0 counts as given.
  if (c.street >= 0) {
    // The street's levels are opened by the monkey itself.
    c.driver.firstScene = "Boot";
    // Set after the parse, so a street run is offline with or without the flag.
    c.driver.offline = true;
  }
  return c;
}

}  // namespace playtest
