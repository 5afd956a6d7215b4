/*
 * Reads a playtest script line by line and drives the game through a Driver. RunScript splits each
 * line into words, looks the first one up in the table from Steps, checks the argument count and
 * runs the step's function with the rest. Steps act in order on the same running game, so a later
 * step builds on what earlier ones left: bot, for example, needs a level already open. A step
 * fails by returning false with a reason, or by letting the game log an error, and either one ends
 * the script.
 */
#include "playtest/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "level/game_manager.h"
#include "level/player_experience.h"
#include "platform/services.h"
#include "playtest/bot.h"
#include "playtest/level_open.h"
#include "services/cust_support.h"
#include "state/run_context.h"

namespace playtest {

// Splits on spaces and tabs outside quotes. Quotes are dropped and may open or close inside a
// word, so tap "My Node"/OK gives two words: tap and My Node/OK. There is no escape for a quote
// character. With an unclosed quote the words are still returned, and the error is set only if the
// caller passed a place for it.
std::vector<std::string> SplitWords(const std::string& line, std::string* error) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, inWord = false;
  for (char ch : line) {
    if (ch == '"') {
      quoted = !quoted;
      // Marks a word as begun even if nothing follows, so "" counts as an empty argument instead
      // of vanishing.
      inWord = true;
    } else if (!quoted && (ch == ' ' || ch == '\t')) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += ch;
      inWord = true;
    }
  }
  if (quoted && error) *error = "unclosed quote";
  if (inWord) words.push_back(word);
  return words;
}

namespace {

using Args = std::vector<std::string>;

// A request takes real time while the script's waits run on game time: while
// one is in flight, real time passes too (up to this long for each quarter
// second of the wait), so the answer lands within the wait as it would for a
// player.
constexpr double kRealSecondsPerStep = 5;

// Returns at once when no request is in flight. Otherwise it runs one frame after each short
// sleep, so the game can go on handling answers. These frames come on top of the wait the caller
// asked for, and running out of time is not an error.
void LetRequestsLand(Driver& d) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(kRealSecondsPerStep);
  while (platform::Services::Http().InFlight() > 0 && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    d.Frames(1);
  }
}

void WaitAsAPlayer(Driver& d, double seconds) {
  for (double passed = 0; passed < seconds; passed += 0.25) {
    d.Wait(std::min(0.25, seconds - passed));
    LetRequestsLand(d);
  }
}

// Looks for the node in quarter-second slices, passing no error string because a miss in one slice
// is not yet a failure. The limit counts game time: at 60 seconds there are 240 slices, so a
// request that never ends could add up to 240 x 5 = 1200 real seconds.
bool UntilAsAPlayer(Driver& d, const std::string& node, double seconds, std::string* error) {
  for (double passed = 0; passed < seconds; passed += 0.25) {
    if (d.Until(node, std::min(0.25, seconds - passed), nullptr)) return true;
    LetRequestsLand(d);
  }
  // A last look without waiting: it catches a node that appeared while the last requests landed,
  // and it is the call that fills in the error.
  return d.Until(node, 0, error);
}
// The argument limits leave out the step's own name and include both ends. RunScript checks them
// before calling run, which is why the functions in the table read their required arguments
// without testing the size.
struct Step {
  std::size_t minArgs, maxArgs;
  std::function<bool(Driver&, const Args&, std::ostream&, std::string*)> run;
};

const std::map<std::string, Step>& Steps() {
  static const std::map<std::string, Step> steps = {
      {"tap", {1, 1, [](Driver& d, const Args& a, std::ostream&, std::string* e) { return d.Tap(a[0], e); }}},
      {"drag", {2, 2, [](Driver& d, const Args& a, std::ostream&, std::string* e) { return d.Drag(a[0], a[1], e); }}},
      {"press", {1, 1, [](Driver& d, const Args& a, std::ostream&, std::string* e) { return d.Press(a[0], e); }}},
      {"release", {0, 0, [](Driver& d, const Args&, std::ostream&, std::string* e) { return d.Release(e); }}},
      {"back",
       {0, 0,
        [](Driver& d, const Args&, std::ostream&, std::string*) {
          d.Back();
          return true;
        }}},
      {"wait",
       {1, 1,
        [](Driver& d, const Args& a, std::ostream&, std::string* e) {
          char* end = nullptr;
          double s = std::strtod(a[0].c_str(), &end);
          if (*end != 0 || s < 0 || s > 3600) {
            *e = "wait: not a number of seconds: " + a[0];
            return false;
          }
          WaitAsAPlayer(d, s);
          return true;
        }}},
      // level STREET N [challenge] [none|expected|max]: opens the level with its lessons done.
      {"level",
       {2, 4,
        [](Driver& d, const Args& a, std::ostream&, std::string* e) {
          LevelChoice choice;
          char* end = nullptr;
          choice.street = static_cast<int>(std::strtol(a[0].c_str(), &end, 10));
          if (*end != 0) return (*e = "level: not a street number: " + a[0], false);
          choice.level = static_cast<int>(std::strtol(a[1].c_str(), &end, 10));
          if (*end != 0) return (*e = "level: not a level number: " + a[1], false);
          // The optional words may come in either order; if two upgrade profiles are given, the
          // later one wins.
          for (std::size_t i = 2; i < a.size(); ++i) {
            if (a[i] == "challenge") {
              choice.challenge = true;
            } else if (auto u = UpgradesNamed(a[i])) {
              choice.upgrades = *u;
            } else {
              return (*e = "level: neither \"challenge\" nor an upgrade profile: " + a[i], false);
            }
          }
          return OpenLevel(d, choice, e);
        }}},
      // bot: plays the open level to its end.
      {"bot",
       {0, 1,
        [](Driver& d, const Args& a, std::ostream& out, std::string* e) {
          // Recipes are chosen by the game's current street, so the level has to be opened before
          // this step.
          const BotRecipes* recipes = RecipesOf(kalvette::Global::cityID);
          if (!recipes) return (*e = "bot: no recipes for this street", false);
          Bot bot(d, *recipes);
          LevelOutcome outcome;
          // The result is kept instead of returned at once, so the gestures are still printed for
          // a run that failed, which is when they help most.
          const bool ok = bot.Play(&outcome, e);
          if (!a.empty() && a[0] == "gestures") {
            for (const BotGesture& g : bot.Gestures()) out << fmt::format("  {:7.2f}  {}\n", g.at, g.what);
          }
          if (!ok) return false;
          out << fmt::format("bot: {} coins, {} stars\n", outcome.coins, outcome.stars);
          return true;
        }}},
      {"until",
       {1, 1, [](Driver& d, const Args& a, std::ostream&, std::string* e) { return UntilAsAPlayer(d, a[0], 60, e); }}},
      {"tree",
       {0, 0,
        [](Driver& d, const Args&, std::ostream& out, std::string*) {
          out << d.Tree();
          return true;
        }}},
      {"shot", {1, 1, [](Driver& d, const Args& a, std::ostream&, std::string* e) { return d.Shot(a[0], e); }}},
      // player LEVEL [COINS [GEMS]]: the account is at this player level, with these coins and gems more, so a
      // street that opens late can be reached on the city map (and then in the real window).
      {"player",
       {1, 3,
        [](Driver& d, const Args& a, std::ostream& out, std::string* e) {
          char* end = nullptr;
          const long level = std::strtol(a[0].c_str(), &end, 10);
          if (*end != 0 || level < 1 || level > 100) return (*e = "player: not a player level: " + a[0], false);
          // The size is tested before end is looked at, because with no coins argument end still
          // belongs to the level parsed above.
          const long coins = a.size() > 1 ? std::strtol(a[1].c_str(), &end, 10) : 0;
          if (a.size() > 1 && (*end != 0 || coins < 0)) return (*e = "player: not a number of coins: " + a[1], false);
          const long gems = a.size() > 2 ? std::strtol(a[2].c_str(), &end, 10) : 0;
          if (a.size() > 2 && (*end != 0 || gems < 0)) return (*e = "player: not a number of gems: " + a[2], false);
          // Level and experience are both set before the calculation, so it starts from zero
          // experience at the new level and not from what the account held.
          kalvette::PlayerExperience::SetPL(static_cast<int>(level));
          kalvette::PlayerExperience::SetPX(0);
          kalvette::PlayerExperience::CalculatePlayerExperience();
          // A player past level 1 is past the first-run demo, as a support grant of that level leaves them;
          // a demo flag left standing would make every level tap wait for the demo's own start.
          if (level >= 2) kalvette::CustSupport::CompleteDemo();
          // Added to what the account already has, so repeating the step adds the coins again.
          if (coins > 0) kalvette::GameManager::AddTC(static_cast<int>(coins));
          if (gems > 0) kalvette::GameManager::AddTG(static_cast<int>(gems));
          d.Frames(2);
          out << fmt::format("player: level {}\n", kalvette::PlayerExperience::PL());
          return true;
        }}},
      {"pref",
       {1, 2,
        [](Driver& d, const Args& a, std::ostream& out, std::string*) {
          if (a.size() == 2) {
            d.SetPref(a[0], a[1]);
          } else {
            out << a[0] << " = " << d.Pref(a[0]) << "\n";
          }
          return true;
        }}},
  };
  return steps;
}

}  // namespace

bool RunScript(Driver& driver, std::istream& script, std::ostream& out, std::string* error) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    std::string why;
    Args words = SplitWords(line, &why);
    // Comes before the quote check, so a comment line may hold an odd number of quotes. An empty
    // first word is fine here: index 0 of an empty string reads as the null character, and the
    // line then fails as an unknown step.
    if (words.empty() || words[0][0] == '#') continue;
    auto fail = [&](const std::string& what) {
      *error = fmt::format("line {}: {}: {}", number, line, what);
      return false;
    };
    if (!why.empty()) return fail(why);
    auto it = Steps().find(words[0]);
    if (it == Steps().end()) return fail("unknown step \"" + words[0] + "\"");
    Args args(words.begin() + 1, words.end());
    if (args.size() < it->second.minArgs || args.size() > it->second.maxArgs) return fail("wrong number of arguments");
    // Errors are compared with the count before this step, so ones logged earlier, such as during
    // start-up, are not blamed on it. A step that reports success still fails if the count rose
    // while it ran.
    int errorsBefore = driver.Errors();
    if (!it->second.run(driver, args, out, &why)) return fail(why);
    if (driver.Errors() > errorsBefore) return fail("the game logged an error");
  }
  return true;
}

}  // namespace playtest
