// The figures a player feels, each measured in a real window (under Xvfb with
// software GL on a machine with no screen): how soon the first frame shows,
// the longest frame while the bot plays the busiest level to its end and its
// save, how much memory level after level takes, and how much of a core the
// game takes while minimised.

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "bench.h"
#include "platform/engine.h"
#include "playtest/bot.h"
#include "playtest/level_open.h"

namespace bench {
namespace {

// The streets with kitchens, each at its top level with every row at its top look.
constexpr int kStreets[] = {0, 1, 2, 3, 6};

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

double CpuSeconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(use.ru_utime) + seconds(use.ru_stime);
}

double Seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

bool StartWindow(playtest::Driver& driver, const FiguresOptions& options, bool offline) {
  playtest::DriverOptions run;
  run.offline = offline;
  run.window = true;
  run.size = {options.width, options.height};
  std::string error;
  if (driver.Start(run, &error)) return true;
  std::fprintf(stderr, "bench: %s\n", error.c_str());
  return false;
}

bool OpenTop(playtest::Driver& driver, int street) {
  std::string error;
  playtest::LevelChoice choice{.street = street, .level = 40, .upgrades = playtest::Upgrades::max};
  if (playtest::OpenLevel(driver, choice, &error)) return true;
  std::fprintf(stderr, "bench: street %d: %s\n", street, error.c_str());
  return false;
}

bool PlayOut(playtest::Driver& driver, int street) {
  const playtest::BotRecipes* recipes = playtest::RecipesOf(street);
  playtest::LevelOutcome outcome;
  std::string error;
  if (recipes && playtest::Bot(driver, *recipes).Play(&outcome, &error)) {
    driver.Wait(3);  // the result screen, its rewards and the save
    return true;
  }
  std::fprintf(stderr, "bench: street %d: %s\n", street, recipes ? error.c_str() : "no recipes");
  return false;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace

int RunFirstFrame(const FiguresOptions& options) {
  playtest::Driver driver;
  if (!StartWindow(driver, options, false)) return 1;
  platform::Engine::DrawNow();
  const double first = SecondsSinceStart();
  std::printf("FIRST %.0f\n", first * 1000);
  std::fprintf(stderr, "the first frame showed %.0f ms after the program started, the local server running\n",
               first * 1000);
  return 0;
}

int RunFrames(const FiguresOptions& options) {
  playtest::Driver driver;
  if (!StartWindow(driver, options, true) || !OpenTop(driver, options.street)) return 1;
  // A frame is its rules and its drawing; the bot steps the game, so draw after each step.
  std::vector<double> frames;
  std::vector<std::pair<double, double>> parts;  // rules, drawing
  driver.afterFrame = [&](double rules) {
    const auto from = std::chrono::steady_clock::now();
    platform::Engine::DrawNow();
    const double drawing = Seconds(from);
    frames.push_back(rules + drawing);
    parts.emplace_back(rules, drawing);
  };
  const bool played = PlayOut(driver, options.street);
  driver.afterFrame = nullptr;
  if (!played) return 1;
  const auto over = std::count_if(frames.begin(), frames.end(), [](double f) { return f > 0.016; });
  std::printf("FRAMEMAX %.2f\n", Percentile(frames, 1) * 1000);
  std::fprintf(stderr,
               "street %d level 40, played to its end and saved: %zu frames, median %.2f ms, p99 %.2f ms, "
               "max %.2f ms, %td over 16 ms\n",
               options.street, frames.size(), Percentile(frames, 0.5) * 1000, Percentile(frames, 0.99) * 1000,
               Percentile(frames, 1) * 1000, over);
  // Where the worst frames go: the slowest hundredth, split into rules and drawing.
  std::sort(parts.begin(), parts.end(),
            [](const auto& a, const auto& b) { return a.first + a.second > b.first + b.second; });
  const std::size_t worst = std::max<std::size_t>(1, parts.size() / 100);
  double rules = 0, drawing = 0;
  for (std::size_t i = 0; i < worst && i < parts.size(); ++i) {
    rules += parts[i].first;
    drawing += parts[i].second;
  }
  if (!parts.empty())
    std::fprintf(stderr,
                 "the slowest %zu frames: rules %.2f ms, drawing %.2f ms on average; the slowest: %.2f + %.2f ms\n",
                 worst, rules / static_cast<double>(worst) * 1000, drawing / static_cast<double>(worst) * 1000,
                 parts.front().first * 1000, parts.front().second * 1000);
  return 0;
}

int RunMemory(const FiguresOptions& options) {
  playtest::Driver driver;
  if (!StartWindow(driver, options, true)) return 1;
  std::fprintf(stderr, "started: %.0f MiB\n", ResidentMiB());
  int frame = 0;
  driver.afterFrame = [&](double) {
    if (++frame % 10 == 0) platform::Engine::DrawNow();  // textures and buffers in use, as on screen
  };
  std::vector<double> resident;
  for (int i = 0; i < options.levels; ++i) {
    const int street = kStreets[i % std::size(kStreets)];
    if (!OpenTop(driver, street) || !PlayOut(driver, street)) return 1;
    resident.push_back(ResidentMiB());
    std::fprintf(stderr, "level %d (street %d): %.0f MiB\n", i + 1, street, resident.back());
  }
  driver.afterFrame = nullptr;
  // Growth: the last round of streets against the first, once every street's pictures are in.
  const std::size_t round = std::size(kStreets);
  double first = 0, last = 0;
  if (resident.size() >= 2 * round) {
    first = *std::max_element(resident.begin(), resident.begin() + static_cast<long>(round));
    last = *std::max_element(resident.end() - static_cast<long>(round), resident.end());
  }
  std::printf("RSSMAX %.0f\nGROWTH %.0f\n", *std::max_element(resident.begin(), resident.end()), last - first);
  return 0;
}

int RunIdle(const FiguresOptions& options) {
  playtest::Driver driver;
  if (!StartWindow(driver, options, false) || !OpenTop(driver, 0)) return 1;
  // With no window manager nothing iconifies; say so to the game as one would.
  SDL_Event minimised{};
  minimised.type = SDL_WINDOWEVENT;
  minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
  minimised.window.windowID = 1;
  if (SDL_Window* window = SDL_GL_GetCurrentWindow()) {
    SDL_MinimizeWindow(window);
    minimised.window.windowID = SDL_GetWindowID(window);
  }
  SDL_PushEvent(&minimised);
  // Quit by an event after the span, as the loop draws nothing to hook while minimised.
  SDL_AddTimer(
      static_cast<Uint32>(options.seconds * 1000),
      [](Uint32, void*) -> Uint32 {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        return 0;
      },
      nullptr);
  const double cpuFrom = CpuSeconds();
  const auto from = std::chrono::steady_clock::now();
  platform::Engine::RunWindowed();
  const double share = (CpuSeconds() - cpuFrom) / Seconds(from) * 100;
  std::printf("IDLE %.1f\n", share);
  std::fprintf(stderr, "minimised in a level for %.0f s: %.1f %% of one core (every thread)\n", Seconds(from), share);
  return 0;
}

}  // namespace bench
