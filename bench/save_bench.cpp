// How long a save holds the frame: a full profile (every level at three
// stars, every street owned, every kitchen row at its top level, every
// exterior item installed, missions and achievements in the document) is
// saved once a frame, and the frames are timed. Enciphering and writing the
// local copy run on the save's own thread, and so does making the store's
// commit durable before it (its log synced back into the file, so the
// document is never ahead of the store); what the frame pays is building the
// document, the store's commit and handing the document over, as the game's
// end of frame does.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <nlohmann/json.hpp>

#include <sys/resource.h>
#include <ctime>

#include "bench.h"
#include "level/game_manager.h"
#include "level/player_experience.h"
#include "platform/engine.h"
#include "platform/preferences.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/store_syncer.h"
#include "platform/world.h"
#include "quests/custom_achievements_manager.h"
#include "save/cloud_data_manager.h"
#include "save/save_document.h"
#include "save/save_fields.h"
#include "save/save_file.h"
#include "startup/upgrade_manager.h"
#include "state/city_arrays.h"
#include "state/vx_data.h"

namespace bench {
namespace {

using kalvette::save::Json;

void FillProfile() {
  using namespace kalvette;
  GameManager::SetTC(987654);
  GameManager::SetTG(4321);
  PlayerExperience::SetPL(60);
  Global::starsAchievedPerLevel.fill(3);
  Global::citiesUnlocked.fill(true);
  Global::latestLevelUnlocked.fill(40);
  for (auto* table : {&UpgradeManager::newCitiesIngredientUpgradeLevel, &UpgradeManager::newCitiesProductUpgradeLevel,
                      &UpgradeManager::newCitiesApplianceUpgradeLevel})
    for (auto& row : *table) row.fill(3);
  // Exterior items, missions and achievements as the document carries them.
  Json exterior = Json::array();
  for (int i = 0; i < 17; ++i)
    exterior.push_back(Json{{"name", "Awning"},
                            {"id", i},
                            {"upgradeLevel", 3},
                            {"maxUpgradeLevel", 3},
                            {"upgradeCostCoins", {500, 1500, 4000}},
                            {"installTime", {30.0, 120.0, 480.0}},
                            {"timeRemaining", ""},
                            {"isUpgradeStarted", false},
                            {"startDate", ""}}
                           .dump());
  Json missions = Json::array();
  for (int i = 0; i < 30; ++i)
    missions.push_back({{"name", "Serve 40 dishes"}, {"isUnlocked", true}, {"isClaimed", true}});
  for (int c = 0; c < 17; ++c) {
    Json& held = save::HeldRecord("City_" + std::to_string(c));
    held["interiorUpgrade"] = exterior;
    held["cityMissions"] = missions;
  }
  // Every achievement read, unlocked and claimed.
  Json rows = Json::array();
  for (int i = 0; i < CustomAchievementsManager::kAchievements; ++i)
    rows.push_back({{"achievement_title", "Achiever"}, {"achievement_value", 10}});
  CustomAchievementsManager::ParseAchievementData(Json{{"Achievements", rows}}.dump());
  for (CustomAchievements& a : CustomAchievementsManager::customAchievements) a.isUnlocked = a.isClaimed = true;
}

// What the main thread itself spent, and how often it was set aside: a
// frame whose wall time is far above its own CPU time waited for a core.
struct ThreadUse {
  double cpuMs = 0;
  long switchedOut = 0, pageFaults = 0;
};

ThreadUse Now() {
  timespec cpu{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
  rusage use{};
  getrusage(RUSAGE_THREAD, &use);
  return {static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6, use.ru_nivcsw,
          use.ru_minflt + use.ru_majflt};
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// The game's end of frame: the frame's one commit, then the document goes to
// its writer, whose thread makes that commit durable before it writes the file.
void EndOfFrame() {
  if (platform::Services::Prefs().Commit()) kalvette::save::SaveFileWriter::Get().Committed();
}

// The store's sync on the writer's thread, as the game's, timed.
struct TimedSync {
  std::mutex mutex;
  std::vector<double> durableMs;  // each sync that finished
  int notNow = 0;                 // syncs that could not finish then and were tried again

  std::function<bool()> For(const std::filesystem::path& file) {
    auto syncer = std::make_shared<platform::StoreSyncer>(file);
    return [this, syncer] {
      const Clock::time_point t = Clock::now();
      const bool durable = syncer->MakeDurable();
      std::lock_guard lock(mutex);
      if (durable)
        durableMs.push_back(MsSince(t));
      else
        ++notNow;
      return durable;
    };
  }
};

}  // namespace

int RunSave(const SaveOptions& options) {
  std::string error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "kalvette-bench-save";
  std::filesystem::create_directories(folder);
  if (!platform::Engine::Start({.headless = true}, &error)) {
    std::fprintf(stderr, "bench save: %s\n", error.c_str());
    return 1;
  }
  platform::Services::SetDataFolder(folder);
  platform::Services::SetPrefs(std::make_unique<platform::Preferences>(folder / "prefs.db"));
  platform::SceneManager::Register("BenchSave", [](platform::Scene& scene) { scene.CreateNode("Main Camera"); });
  platform::SceneManager::Load("BenchSave");
  for (int i = 0; i < 5; ++i) platform::Engine::StepFrame();
  FillProfile();
  kalvette::CloudDataManager* cloud = kalvette::CloudDataManager::Instance();
  kalvette::save::SaveFileWriter::Get().FollowCommits(true);
  TimedSync sync;
  kalvette::save::SaveFileWriter::Get().SyncStoreWith(sync.For(platform::Services::Prefs().File()));

  std::vector<double> samples, cpu;
  std::size_t bytes = 0;
  long framesSwitchedOut = 0, faults = 0;
  double worstCpu = 0, worstWall = 0, cpuOfWorstWall = 0;
  for (int i = 0; i < options.frames; ++i) {
    kalvette::GameManager::SetTC(1000 + i);  // a purchase or a claim, then the save call
    const ThreadUse before = Now();
    Clock::time_point t = Clock::now();
    cloud->SaveAllDataToCloud();
    platform::Engine::StepFrame();
    EndOfFrame();
    const double wall = std::chrono::duration<double, std::milli>(Clock::now() - t).count();
    const ThreadUse after = Now();
    samples.push_back(wall);
    cpu.push_back(after.cpuMs - before.cpuMs);
    framesSwitchedOut += after.switchedOut > before.switchedOut;
    faults += after.pageFaults - before.pageFaults;
    worstCpu = std::max(worstCpu, cpu.back());
    if (wall > worstWall) worstWall = wall, cpuOfWorstWall = cpu.back();
  }
  std::fprintf(stderr,
               "the main thread's own CPU time: median %.3f ms, p95 %.3f ms, worst %.3f ms; the worst frame "
               "(%.3f ms) used %.3f ms of it; %ld frames were set aside for another thread at least once; "
               "%.1f page faults a frame\n",
               Percentile(cpu, 0.5), Percentile(cpu, 0.95), worstCpu, worstWall, cpuOfWorstWall, framesSwitchedOut,
               static_cast<double>(faults) / options.frames);
  kalvette::save::SaveFileWriter::Get().Committed();
  kalvette::save::SaveFileWriter::Get().FollowCommits(false);
  // Quitting waits for the last copy, as the game does.
  Clock::time_point flushStart = Clock::now();
  kalvette::CloudDataManager::FlushLocalCopy();
  const double flushMs = std::chrono::duration<double, std::milli>(Clock::now() - flushStart).count();
  kalvette::save::SaveFileWriter::Get().SyncStoreWith(nullptr);
  std::vector<double> durableMs;
  int notNow = 0;
  {
    std::lock_guard lock(sync.mutex);
    durableMs = sync.durableMs;
    notNow = sync.notNow;
  }
  if (durableMs.empty()) durableMs.push_back(0);
  std::fprintf(stderr,
               "the commit made durable on the writer's thread, off the frame (%zu syncs, one for each document "
               "written): median %.3f ms, p95 %.3f ms, p99 %.3f ms, worst %.3f ms; %d could not finish then and "
               "were tried again\n",
               durableMs.size(), Percentile(durableMs, 0.5), Percentile(durableMs, 0.95), Percentile(durableMs, 0.99),
               Percentile(durableMs, 1.0), notNow);
  // The frame's parts on their own: building the document, and the store's commit of the save counter.
  std::vector<double> builds, commits;
  for (int i = 0; i < options.frames; ++i) {
    Clock::time_point t = Clock::now();
    bytes = kalvette::save::SaveDocument::Build(true).size();
    builds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
    platform::Services::Prefs().SetInt("BenchSaveCounter", i);
    t = Clock::now();
    platform::Services::Prefs().Commit();
    commits.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t).count());
  }
  std::fprintf(stderr,
               "building the document alone: median %.3f ms, p95 %.3f ms, worst %.3f ms; the store's commit of "
               "one value: median %.3f ms, p95 %.3f ms, worst %.3f ms\n",
               Percentile(builds, 0.5), Percentile(builds, 0.95), Percentile(builds, 1.0), Percentile(commits, 0.5),
               Percentile(commits, 0.95), Percentile(commits, 1.0));
  const bool readable = !kalvette::save::ReadSaveFile(kalvette::save::LocalSavePath()).empty();
  const double p95 = Percentile(samples, 0.95), worst = Percentile(samples, 1.0);
  std::printf("SAVE %.3f\nDURABLE %.3f\n", p95, Percentile(durableMs, 0.95));
  std::fprintf(stderr,
               "a save of a %zu-byte document, %d frames: median %.3f ms, p95 %.3f ms, worst %.3f ms "
               "(the frame's budget: 4 ms); last copy on disk %.1f ms after quitting began%s\n",
               bytes, options.frames, Percentile(samples, 0.5), p95, worst, flushMs, readable ? "" : "; UNREADABLE");
  platform::World::Reset();
  platform::Engine::Shutdown();
  std::filesystem::remove_all(folder);
  return p95 < 4.0 && readable ? 0 : 1;
}

}  // namespace bench
