// The busiest level, measured: the bot plays the street's top level with every
// kitchen row at its top look. Headless, it times each frame's rules, the
// scene's load and counts the draw calls of a frame every half second; in a
// window it counts the frames drawn while the level runs by itself.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "bench.h"
#include "platform/engine.h"
#include "platform/graphics.h"
#include "playtest/bot.h"
#include "playtest/level_open.h"

namespace bench {
namespace {

// Takes its own copy because it sorts. The rank is cut down to a whole index, with no
// interpolation: for 300 values p = 0.99 gives 296.01, so index 296, and p = 1 gives the largest.
// p has to stay within 0 to 1.
double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

bool Start(playtest::Driver& driver, const LevelOptions& options, bool window) {
  playtest::DriverOptions run;
  run.offline = true;
  run.window = window;
  run.size = {options.width, options.height};
  std::string error;
  if (driver.Start(run, &error)) return true;
  std::fprintf(stderr, "bench level: %s\n", error.c_str());
  return false;
}

// Opens the level, timing the frame that builds its scene.
bool Open(playtest::Driver& driver, const LevelOptions& options, double* loadSeconds) {
  std::string error;
  bool first = true;
  driver.afterFrame = [&](double seconds) {
    // Opening may step more than one frame; only the first is kept, and the later ones leave the
    // figure alone.
    if (first) *loadSeconds = seconds;
    first = false;
  };
  playtest::LevelChoice choice{.street = options.street, .level = options.level, .upgrades = playtest::Upgrades::max};
  if (!playtest::OpenLevel(driver, choice, &error)) {
    std::fprintf(stderr, "bench level: %s\n", error.c_str());
    return false;
  }
  // The hook refers to the local `first`, so it has to go before this returns and the driver steps
  // on.
  driver.afterFrame = nullptr;
  return true;
}

// The count is read after the screenshot, so it is that of the last frame the device knows. A
// failed screenshot gives -1, which loses to the caller's running maximum, begun at 0.
int DrawCalls(const std::filesystem::path& picture) {
  std::string error;
  if (!platform::Engine::Screenshot(picture.string(), &error)) return -1;
  return platform::Engine::Device()->DrawCallsLastFrame();
}

int RunHeadless(const LevelOptions& options) {
  playtest::Driver driver;
  double loadSeconds = 0;
  if (!Start(driver, options, false) || !Open(driver, options, &loadSeconds)) return 1;
  const auto picture = std::filesystem::temp_directory_path() / "kalvette-bench-level.png";
  std::vector<double> rules;
  int drawCalls = 0;
  // Set only after Open, which uses the same hook for its own timing and clears it, so the
  // opening's frames stay out of `rules`.
  driver.afterFrame = [&](double seconds) {
    rules.push_back(seconds);
    // The sample is pushed first, so pictures fall on frames 30, 60, 90 and so on. The frame's
    // time arrives already measured, so taking a picture adds nothing to it.
    if (rules.size() % 30 == 0) drawCalls = std::max(drawCalls, DrawCalls(picture));
  };
  const playtest::BotRecipes* recipes = playtest::RecipesOf(options.street);
  playtest::LevelOutcome outcome;
  std::string error;
  // The null test comes first, so a street without recipes is never dereferenced. The result is
  // held in a flag so that the hook and the picture are cleared away whether or not the bot
  // succeeded.
  const bool played = recipes && playtest::Bot(driver, *recipes).Play(&outcome, &error);
  driver.afterFrame = nullptr;
  std::filesystem::remove(picture);
  if (!played) {
    std::fprintf(stderr, "bench level: %s\n", recipes ? error.c_str() : "the street has no recipes");
    return 1;
  }
  // Playing it again, as the retry button does: the street's pictures are decoded already.
  double reloadSeconds = 0;
  if (!Open(driver, options, &reloadSeconds)) return 1;
  // Times are held in seconds and printed in milliseconds. LOAD is the second opening's time; the
  // first goes to standard error only.
  std::printf("RULES %.4f\nDRAWCALLS %d\nLOAD %.1f\n", Percentile(rules, 0.5) * 1000, drawCalls, reloadSeconds * 1000);
  std::fprintf(stderr,
               "street %d level %d at the top looks: %zu frames, rules median %.4f ms, p99 %.4f ms, max %.3f ms; "
               "at most %d draw calls a frame; scene load %.1f ms again (%.1f ms the first time, pictures and "
               "tune decoded); the bot earned %d coins, %d stars\n",
               options.street, options.level, rules.size(), Percentile(rules, 0.5) * 1000,
               Percentile(rules, 0.99) * 1000, Percentile(rules, 1) * 1000, drawCalls, reloadSeconds * 1000,
               loadSeconds * 1000, outcome.coins, outcome.stars);
  return 0;
}

int RunInWindow(const LevelOptions& options) {
  playtest::Driver driver;
  double loadSeconds = 0;
  if (!Start(driver, options, true) || !Open(driver, options, &loadSeconds)) return 1;
  // The counter already includes frames drawn before the run, so only the difference counts: 120
  // before and 720 after, over 10 s, make 60 fps.
  const int drawnBefore = platform::Engine::FramesDrawn();
  const double from = SecondsSinceStart();
  int drawCalls = 0;
  platform::Engine::RunWindowed([&] {
    drawCalls = std::max(drawCalls, platform::Engine::Device()->DrawCallsLastFrame());
    if (SecondsSinceStart() - from >= options.seconds) platform::Engine::RequestQuit();
  });
  // Measured once the loop has returned, not taken from the option, so time run past the limit is
  // divided in along with the frames drawn in it.
  const double span = SecondsSinceStart() - from;
  const double fps = (platform::Engine::FramesDrawn() - drawnBefore) / span;
  std::printf("FPS %.0f\n", fps);
  std::fprintf(stderr, "renderer %s at %dx%d: %.1f fps over %.1f s, at most %d draw calls a frame\n",
               platform::Engine::Device()->Describe().c_str(), options.width, options.height, fps, span, drawCalls);
  return 0;
}

}  // namespace

int RunLevel(const LevelOptions& options) { return options.window ? RunInWindow(options) : RunHeadless(options); }

}  // namespace bench
