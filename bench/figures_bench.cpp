// The figures a player feels, each measured in a real window (under Xvfb with
// software GL on a machine with no screen): how soon the first frame shows,
// the longest frame while the bot plays the busiest level to its end and its
// save, how much memory level after level takes, and how much of a core the
// game takes while minimised.

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench.h"
#include "platform/audio_clip.h"
#include "platform/engine.h"
#include "platform/frame_notes.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/texture.h"
#include "playtest/bot.h"
#include "playtest/level_open.h"
#include "playtest/street_play.h"
#include "state/city_arrays.h"
#include "tutorial/talks.h"

namespace bench {
namespace {

// A street's busiest level: the last its map card plays, with every row at its top look.
constexpr int kBoardLevels = 40;
int TopLevel(int street) { return playtest::PlayedLevels(street, kBoardLevels); }

double ResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

double MiB(std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

// Resident memory by what is mapped (a library, the heap, anonymous maps), in
// MiB, largest first: which of the program's parts a climb is in.
std::vector<std::pair<std::string, double>> ResidentByMapping(std::size_t count) {
  std::ifstream smaps("/proc/self/smaps");
  std::vector<std::pair<std::string, double>> parts;
  std::string line, name;
  while (std::getline(smaps, line)) {
    if (line.empty()) continue;
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
      // "start-end perms offset dev inode   path"; the path may be missing.
      std::size_t field = 0, at = 0;
      while (field < 5 && at != std::string::npos) {
        at = line.find(' ', at);
        if (at != std::string::npos) at = line.find_first_not_of(' ', at);
        ++field;
      }
      name = at == std::string::npos ? "[anonymous]" : line.substr(at);
      if (const auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
      continue;
    }
    if (line.rfind("Rss:", 0) != 0) continue;
    const double mib = std::stod(line.substr(4)) / 1024;
    auto it = std::find_if(parts.begin(), parts.end(), [&](const auto& p) { return p.first == name; });
    if (it == parts.end())
      parts.emplace_back(name, mib);
    else
      it->second += mib;
  }
  std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  if (parts.size() > count) parts.resize(count);
  return parts;
}

void PrintResidentByMapping() {
  std::fprintf(stderr, "  resident by mapping:");
  for (const auto& [name, mib] : ResidentByMapping(6)) std::fprintf(stderr, " %s %.1f;", name.c_str(), mib);
  std::fprintf(stderr, "\n");
  // What the allocator holds in blocks in use and free, every thread's heap
  // counted, beside what its heaps take from the system: free memory that
  // stays resident is pages a block in use keeps, or a heap not yet trimmed.
  const struct mallinfo2 heap = mallinfo2();
  std::fprintf(stderr, "  heap: %.1f MiB in use, %.1f free of %.1f taken, mapped apart %.1f\n", MiB(heap.uordblks),
               MiB(heap.fordblks), MiB(heap.arena), MiB(heap.hblkhd));
}

double CpuSeconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return seconds(use.ru_utime) + seconds(use.ru_stime);
}

double MainThreadCpuSeconds() {
  timespec cpu{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
  return static_cast<double>(cpu.tv_sec) + static_cast<double>(cpu.tv_nsec) / 1e9;
}

double Seconds(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

bool StartWindow(playtest::Driver& driver, const FiguresOptions& options, bool offline, bool streetArtAtHand = true) {
  playtest::DriverOptions run;
  run.offline = offline;
  run.storageAside = true;  // as the game starts
  run.streetArtAtHand = streetArtAtHand;
  run.window = true;
  run.size = {options.width, options.height};
  std::string error;
  if (driver.Start(run, &error)) return true;
  std::fprintf(stderr, "bench: %s\n", error.c_str());
  return false;
}

bool OpenTop(playtest::Driver& driver, int street) {
  std::string error;
  playtest::LevelChoice choice{.street = street, .level = TopLevel(street), .upgrades = playtest::Upgrades::max};
  if (playtest::OpenLevel(driver, choice, &error)) return true;
  std::fprintf(stderr, "bench: street %d: %s\n", street, error.c_str());
  return false;
}

bool PlayOut(playtest::Driver& driver, int street, playtest::LevelOutcome* result = nullptr) {
  const playtest::BotRecipes* recipes = playtest::RecipesOf(street);
  playtest::LevelOutcome outcome;
  std::string error;
  if (recipes && playtest::Bot(driver, *recipes).Play(&outcome, &error)) {
    if (result) *result = outcome;
    driver.Wait(3);  // the result screen, its rewards and the save
    return true;
  }
  std::fprintf(stderr, "bench: street %d: %s\n", street, recipes ? error.c_str() : "no recipes");
  return false;
}

// The game lets the last scene's pages go once a scene has drawn its settling
// frames. The memory bench draws one frame in ten, so its wait after a result
// is a tenth of that: a scene the game went on to meanwhile (the title, after
// some levels) would be measured with the level's pages still beside its own.
// Draws every frame until the scene it is in has settled.
void Settle(playtest::Driver& driver, bool& drawEveryFrame) {
  constexpr int kMostFrames = 600;  // a scene that keeps loading others is taken as it is
  drawEveryFrame = true;
  int loads = platform::SceneManager::LoadCount();
  std::uint64_t drawn = 0;
  for (int i = 0; i < kMostFrames && drawn <= platform::Engine::kSceneSettleFrames; ++i) {
    driver.Frames(1);
    if (const int now = platform::SceneManager::LoadCount(); now != loads) {
      loads = now;
      drawn = 0;
    }
    ++drawn;
  }
  drawEveryFrame = false;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

// The level runs in the window for this long by the clock, a frame about every 16 ms, so that the work its
// opening left running aside (pages and sounds decoded off the main thread) ends as it would for a player.
void PlayFor(playtest::Driver& driver, double seconds) {
  const auto from = std::chrono::steady_clock::now();
  while (Seconds(from) < seconds) {
    driver.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
}

}  // namespace

int RunFirstFrame(const FiguresOptions& options) {
  playtest::Driver driver;
  // The game reads a street's art when the street's scene loads, never at its
  // start: handing every street its art would read 14 sheets before the first frame.
  if (!StartWindow(driver, options, false, false)) return 1;
  platform::Engine::DrawNow();
  const double first = SecondsSinceStart();
  std::printf("FIRST %.0f\n", first * 1000);
  std::fprintf(stderr, "the first frame showed %.0f ms after the program started, the local server running\n",
               first * 1000);
  return 0;
}

// One drawn frame of the frames bench, in seconds.
struct FrameCost {
  double rules = 0;
  platform::DrawTimes draw;
  // The main thread's own CPU time over the frame, seconds: a frame far
  // longer than this waited for a core (the machine's load), not on its work.
  double mainCpu = 0;
  // When the frame ended on the monotonic clock, seconds: the clock `perf
  // record --clockid monotonic` stamps its samples with, to cut a profile to it.
  double endedAt = 0;
  // What the frame did beside drawing: a page sent up, an effect decoded, a text laid out, a save.
  platform::FrameNotesTaken notes;
  double Work() const { return rules + draw.build + draw.submit + draw.present; }
};

void ReportFrames(const char* what, const std::vector<FrameCost>& frames) {
  std::vector<double> work;
  work.reserve(frames.size());
  for (const FrameCost& f : frames) work.push_back(f.Work());
  const auto over = std::count_if(work.begin(), work.end(), [](double w) { return w > 0.016; });
  std::fprintf(stderr, "%s: %zu frames, median %.2f ms, p99 %.2f ms, max %.2f ms, %td over 16 ms\n", what,
               frames.size(), Percentile(work, 0.5) * 1000, Percentile(work, 0.99) * 1000, Percentile(work, 1) * 1000,
               over);
  // Each part's longest on its own: a page decoded in a frame shows in the
  // driver's, a machine short of cores mostly in the showing (the rasteriser's threads).
  FrameCost longest;
  for (const FrameCost& f : frames) {
    longest.rules = std::max(longest.rules, f.rules);
    longest.draw.build = std::max(longest.draw.build, f.draw.build);
    longest.draw.submit = std::max(longest.draw.submit, f.draw.submit);
    longest.draw.present = std::max(longest.draw.present, f.draw.present);
  }
  std::fprintf(stderr, "  the longest of each part: rules %.2f, list %.2f, driver %.2f, show %.2f ms\n",
               longest.rules * 1000, longest.draw.build * 1000, longest.draw.submit * 1000,
               longest.draw.present * 1000);
}

// The slowest frames, each split into its rules, its list, its hand-over to
// the driver and its showing, with where it falls in the run.
void ReportSlowest(const std::vector<FrameCost>& frames, std::size_t count) {
  std::vector<std::size_t> order(frames.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return frames[a].Work() > frames[b].Work(); });
  for (std::size_t k = 0; k < count && k < order.size(); ++k) {
    const FrameCost& f = frames[order[k]];
    std::fprintf(
        stderr, "  frame %zu: %.2f ms = rules %.2f + list %.2f + driver %.2f + show %.2f; the main thread's CPU %.2f\n",
        order[k], f.Work() * 1000, f.rules * 1000, f.draw.build * 1000, f.draw.submit * 1000, f.draw.present * 1000,
        f.mainCpu * 1000);
    if (const std::string did = platform::FrameNotes::Describe(f.notes); !did.empty())
      std::fprintf(stderr, "    it did: %s\n", did.c_str());
  }
}

double MonotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The frames with the most of the main thread's own CPU time: the game's own
// work, whatever the machine's load, with the clock span each one took.
void ReportBusiest(const std::vector<FrameCost>& frames, std::size_t count) {
  std::vector<std::size_t> order(frames.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return frames[a].mainCpu > frames[b].mainCpu; });
  for (std::size_t k = 0; k < count && k < order.size(); ++k) {
    const FrameCost& f = frames[order[k]];
    std::fprintf(stderr, "  frame %zu: the main thread's CPU %.2f ms, rules %.2f, list %.2f; monotonic %.6f to %.6f\n",
                 order[k], f.mainCpu * 1000, f.rules * 1000, f.draw.build * 1000, f.endedAt - f.Work(), f.endedAt);
    if (const std::string did = platform::FrameNotes::Describe(f.notes); !did.empty())
      std::fprintf(stderr, "    it did: %s\n", did.c_str());
  }
}

// The frames that did one kind of work (the saves, the texts laid out at a
// size met for the first time), the longest of their rules and the main
// thread's CPU in them: the work itself is noted, what else those frames did is not.
void ReportFramesThatDid(const char* what, platform::FrameWork work, const std::vector<FrameCost>& frames) {
  std::vector<double> rules, cpu;
  for (const FrameCost& f : frames)
    if (f.notes[static_cast<std::size_t>(work)].count) rules.push_back(f.rules), cpu.push_back(f.mainCpu);
  if (rules.empty()) {
    std::fprintf(stderr, "  frames %s: none\n", what);
    return;
  }
  double sum = 0;
  for (double r : rules) sum += r;
  std::fprintf(
      stderr,
      "  %zu frames %s: rules median %.2f, mean %.2f, longest %.2f ms; the main thread's CPU median %.2f, most "
      "%.2f ms\n",
      rules.size(), what, Percentile(rules, 0.5) * 1000, sum / static_cast<double>(rules.size()) * 1000,
      Percentile(rules, 1) * 1000, Percentile(cpu, 0.5) * 1000, Percentile(cpu, 1) * 1000);
}

// The window's own drawing, to compare a change's pixels with the program before
// it frame for frame: the bot plays the same level the same way each run.
static void TakeShot(const std::string& folder, int frame) {
  std::filesystem::create_directories(folder);
  char name[32];
  std::snprintf(name, sizeof name, "frame-%05d.png", frame);
  std::string error;
  if (!platform::Engine::Screenshot((std::filesystem::path(folder) / name).string(), &error)) {
    std::fprintf(stderr, "bench frames: %s\n", error.c_str());
  }
}

int RunFrames(const FiguresOptions& options) {
  // Paced to the display, showing a frame waits for it: a frame then takes
  // its interval, not its cost. Unpaced (the default) the time is the
  // frame's own work, showing included.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, options.vsync ? "1" : "0");
  playtest::Driver driver;
  if (!StartWindow(driver, options, true)) return 1;
  // Every frame is drawn, as in the game, from the level's opening on (its
  // pages go up behind the curtain); the bot steps the game, so draw after each step.
  std::vector<FrameCost> opening, play;
  std::vector<FrameCost>* into = &opening;
  std::vector<double> intervals;
  auto last = std::chrono::steady_clock::now();
  // The frame's CPU is counted from its rules on: the bot's looking and
  // touching between frames is the bench's work, not the game's.
  double cpuBefore = MainThreadCpuSeconds();
  platform::FrameNotes::Enable(true);
  driver.beforeFrame = [&] {
    cpuBefore = MainThreadCpuSeconds();
    (void)platform::FrameNotes::Take();  // the bot's, between frames
  };
  int frame = 0;
  driver.afterFrame = [&](double rules) {
    platform::Engine::DrawNow();
    const double cpuNow = MainThreadCpuSeconds();
    if (!options.shots.empty() && ++frame % options.shotEvery == 0) TakeShot(options.shots, frame);
    into->push_back({rules, platform::Engine::LastDrawTimes(), cpuNow - cpuBefore, MonotonicSeconds(),
                     platform::FrameNotes::Take()});
    const auto now = std::chrono::steady_clock::now();
    if (into == &play) intervals.push_back(std::chrono::duration<double>(now - last).count());
    last = now;
  };
  if (!OpenTop(driver, options.street)) return 1;
  // A player at the top level has stored every level's record before; only a
  // first level end ever writes all of them (a thousand rows, once).
  kalvette::Global::SaveStarsAchievedPerLevel();
  platform::Services::Prefs().Commit();
  into = &play;
  // Every thread's CPU over the play: the rasteriser's drawing, which the
  // machine's load stretches by the clock, does not stretch this.
  const double processCpuFrom = CpuSeconds();
  const bool played = PlayOut(driver, options.street);
  const double processCpu = CpuSeconds() - processCpuFrom;
  driver.beforeFrame = nullptr;
  driver.afterFrame = nullptr;
  platform::FrameNotes::Enable(false);
  if (!played) return 1;
  std::vector<double> work;
  work.reserve(play.size());
  for (const FrameCost& f : play) work.push_back(f.Work());
  std::printf("FRAMEMAX %.2f\nFRAMEP99 %.2f\n", Percentile(work, 1) * 1000, Percentile(work, 0.99) * 1000);
  std::fprintf(stderr, "street %d level %d at the top looks, %s:\n", options.street, TopLevel(options.street),
               options.vsync ? "paced to the display" : "unpaced (the frame's own work)");
  ReportFrames("the opening, behind the curtain", opening);
  ReportFrames("in play to its end, the result and its save", play);
  platform::FrameNotesTaken done;
  for (const FrameCost& f : play)
    for (std::size_t k = 0; k < done.size(); ++k) {
      const platform::FrameWorkTally& t = f.notes[k];
      done[k].count += t.count;
      done[k].seconds += t.seconds;
      if (t.count && t.longestSeconds >= done[k].longestSeconds) {
        done[k].longestSeconds = t.longestSeconds;
        done[k].longest = t.longest;
      }
    }
  std::fprintf(stderr, "  what the frames in play did beside drawing: %s\n",
               platform::FrameNotes::Describe(done).c_str());
  // Which effects a frame waited for, the longest of each frame: what to decode before play.
  std::string effects;
  for (const FrameCost& f : play)
    if (const auto& t = f.notes[static_cast<std::size_t>(platform::FrameWork::effectDecoded)]; t.count)
      effects += fmt::format(" {} {:.1f};", t.longest, t.longestSeconds * 1000);
  std::fprintf(stderr, "  effects decoded in play, ms:%s\n", effects.empty() ? " none" : effects.c_str());
  ReportFramesThatDid("that saved", platform::FrameWork::saveWritten, play);
  ReportFramesThatDid("that met a font size", platform::FrameWork::fontSizeMet, play);
  std::fprintf(stderr, "  every thread's CPU a frame in play: %.2f ms\n",
               play.empty() ? 0.0 : processCpu / static_cast<double>(play.size()) * 1000);
  std::fprintf(stderr, "from one frame's start to the next: median %.2f ms, p99 %.2f ms\n",
               Percentile(intervals, 0.5) * 1000, Percentile(intervals, 0.99) * 1000);
  std::fprintf(stderr, "the slowest frames in play:\n");
  ReportSlowest(play, 5);
  std::fprintf(stderr, "the frames in play with the most of the main thread's own CPU:\n");
  ReportBusiest(play, 8);
  return 0;
}

int RunStreets() {
  std::printf("STREETS");
  for (int street : playtest::PlayableStreets()) std::printf(" %d", street);
  std::printf("\n");
  for (int street : playtest::PlayableStreets())
    std::fprintf(stderr, "street %d: busiest level %d\n", street, TopLevel(street));
  return 0;
}

int RunMemory(const FiguresOptions& options) {
  // Every street the bot plays, one after another, or the one asked for.
  const std::vector<int> streets = options.street < 0 ? playtest::PlayableStreets() : std::vector<int>{options.street};
  if (streets.empty()) {
    std::fprintf(stderr, "bench: no street to play\n");
    return 1;
  }
  playtest::Driver driver;
  if (!StartWindow(driver, options, true)) return 1;
  {
    const platform::Texture::Census pictures = platform::Texture::Count();
    std::fprintf(stderr, "started: %.0f MiB; %d pages on the device %.0f MiB, their PNGs %.0f MiB; sounds %.0f MiB\n",
                 ResidentMiB(), pictures.onDevice, MiB(pictures.deviceBytes), MiB(pictures.sourceBytes),
                 MiB(platform::AudioClip::DecodedBytes()));
    PrintResidentByMapping();
  }
  int frame = 0;
  bool drawEveryFrame = false;
  driver.afterFrame = [&](double) {
    // Textures and buffers in use, as on screen.
    if (++frame % 10 == 0 || drawEveryFrame) platform::Engine::DrawNow();
  };
  std::vector<double> resident;
  for (int i = 0; i < options.levels; ++i) {
    const int street = streets[static_cast<std::size_t>(i) % streets.size()];
    if (!OpenTop(driver, street)) return 1;
    const int levelLoads = platform::SceneManager::LoadCount();
    playtest::LevelOutcome outcome;
    if (!PlayOut(driver, street, &outcome)) return 1;
    // The figure before the scene settled, as the bench took it before, and which scene it was in.
    const double unsettled = ResidentMiB();
    const int unsettledPages = platform::Texture::Count().onDevice;
    const std::string scene = platform::SceneManager::ActiveScene()->name;
    const bool newScene = platform::SceneManager::LoadCount() != levelLoads;
    Settle(driver, drawEveryFrame);
    resident.push_back(ResidentMiB());
    const platform::Texture::Census pictures = platform::Texture::Count(options.everyPage ? SIZE_MAX : 4);
    std::fprintf(
        stderr,
        "level %d (street %d level %d): %.0f MiB; %d pages on the device %.0f MiB, decoded %.0f MiB, their PNGs "
        "%.0f MiB; sounds %.0f MiB\n",
        i + 1, street, TopLevel(street), resident.back(), pictures.onDevice, MiB(pictures.deviceBytes),
        MiB(pictures.pixelBytes), MiB(pictures.sourceBytes), MiB(platform::AudioClip::DecodedBytes()));
    for (const auto& [name, bytes] : pictures.largest)
      std::fprintf(stderr, "  %s %.1f MiB\n", name.c_str(), MiB(bytes));
    PrintResidentByMapping();
    std::fprintf(stderr, "  before the scene settled: %.0f MiB, %d pages on the device, in %s (%s)\n", unsettled,
                 unsettledPages, scene.c_str(), newScene ? "loaded after the level's" : "the level's own");
    // Below three stars the result screen opens the guide's talk about them, which draws the guide's page.
    std::fprintf(stderr, "  the result: %d stars, %d coins%s\n", outcome.stars, outcome.coins,
                 kalvette::lessons::TalkOpen() ? ", the guide's talk open" : "");
  }
  driver.afterFrame = nullptr;
  // Growth: the last round of streets against the first, once every street's pictures are in.
  const std::size_t round = streets.size();
  double first = 0, last = 0;
  if (resident.size() >= 2 * round) {
    first = *std::max_element(resident.begin(), resident.begin() + static_cast<long>(round));
    last = *std::max_element(resident.end() - static_cast<long>(round), resident.end());
  }
  // Each street's largest, for the figures table.
  for (int street : streets) {
    double largest = 0;
    for (std::size_t i = 0; i < resident.size(); ++i)
      if (streets[i % streets.size()] == street) largest = std::max(largest, resident[i]);
    std::fprintf(stderr, "street %d: at most %.0f MiB\n", street, largest);
  }
  std::printf("RSSMAX %.0f\nGROWTH %.0f\n", *std::max_element(resident.begin(), resident.end()), last - first);
  return 0;
}

int RunIdle(const FiguresOptions& options) {
  playtest::Driver driver;
  if (!StartWindow(driver, options, false) || !OpenTop(driver, 0)) return 1;
  PlayFor(driver, options.played);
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
