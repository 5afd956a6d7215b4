#include "playtest/crash.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "level/game_manager.h"
#include "platform/scene.h"
#include "sandbox/account_store.h"
#include "save/cloud_data_manager.h"
#include "save/save_document.h"
#include "save/save_file.h"
#include "save/save_moments.h"
#include "startup/upgrade_manager.h"
#include "state/remote_switches.h"
#include "state/vx_data.h"

namespace playtest {
namespace {

using kalvette::GameManager;
using kalvette::KitchenUpgradeKind;
using kalvette::UpgradeManager;

constexpr int kStartCoins = 100000;
// Every step (a purchase, a claim, a refund of everything bought) adds one gem
// in its own frame, so the count of steps stored travels in the save document
// itself and comes back with any copy that restores the profile.
constexpr int kGemBase = 100000;

// What the parent heard the child finish, one line each.
struct Finished {
  int steps = 0;
  int serverSteps = -1;  // the most the server's copy has held; -1 before it held the test's wallet
};

// How a round damages the files after its kill, besides the kill itself.
enum class Harm { kNone, kPowerCut, kDamagedPage };

// Where a start may be stopped on purpose instead of at a random moment.
using kalvette::save::SaveMoment;
constexpr SaveMoment kAims[] = {SaveMoment::kDownloaded, SaveMoment::kHalfApplied, SaveMoment::kRestored};
constexpr const char* kAimNames[] = {"the download", "an apply", "a restore"};

// The child's aim and its line to the parent, for the moment's call.
std::optional<SaveMoment> aim;
int aimFd = -1;

void StopAtTheAim(SaveMoment moment) {
  if (moment != aim) return;
  const std::string line = fmt::format("aimed {}\n", static_cast<int>(moment));
  [[maybe_unused]] ssize_t n = ::write(aimFd, line.data(), line.size());
  std::raise(SIGKILL);
}

// The pasta street's ingredient rows, bought in turn.
int RowCount() {
  if (UpgradeManager::ingredientUpgardePerCity.empty()) return 0;
  return static_cast<int>(UpgradeManager::ingredientUpgardePerCity[0].ingredientUpgrade.size());
}

int Level(int row) {
  const int* level = UpgradeManager::StoredLevel(KitchenUpgradeKind::kIngredient, 0, row);
  return level ? *level : 0;
}

// The coins paid for every level bought so far, from the catalogue's prices.
long Spent() {
  long spent = 0;
  for (int row = 0; row < RowCount(); ++row) {
    const auto& costs =
        UpgradeManager::ingredientUpgardePerCity[0].ingredientUpgrade[static_cast<std::size_t>(row)].upgradeCostCoins;
    for (int n = 1; n <= Level(row); ++n)
      spent += n < static_cast<int>(costs.size()) ? costs[static_cast<std::size_t>(n)] : 0;
  }
  return spent;
}

int LevelsBought() {
  int levels = 0;
  for (int row = 0; row < RowCount(); ++row) levels += Level(row);
  return levels;
}

void Say(int fd, const std::string& line) {
  std::string text = line + "\n";
  [[maybe_unused]] ssize_t n = ::write(fd, text.data(), text.size());
}

int StepsStored() { return GameManager::TG() - kGemBase; }

// The steps a power cut or a damaged page may take back: the frames of the
// log that did not reach the disk, or the saves after the last whole copy.
constexpr int kStepsAHarmMayLose = 60;

// The checks after a restart; empty when all hold.
std::string Check(const Finished& finished, Harm harm) {
  const int stored = StepsStored();
  // The one step under way at the kill may have been stored without being heard of.
  const int least = harm == Harm::kNone ? finished.steps : finished.steps - kStepsAHarmMayLose;
  if (stored < least || stored > finished.steps + 1)
    return fmt::format("{} steps finished, {} stored{}", finished.steps, stored,
                       harm == Harm::kNone ? "" : " after a damaged file");
  const long expected = kStartCoins - Spent();
  if (GameManager::TC() != expected)
    return fmt::format("coins {} but the upgrades bought make {}", GameManager::TC(), expected);
  return {};
}

// The local copy, saved just now, holds what the device holds.
std::string CheckLocalCopy() {
  kalvette::CloudDataManager::FlushLocalCopy();
  std::string why;
  std::optional<kalvette::save::SaveDocument> local =
      kalvette::save::SaveDocument::Read(kalvette::save::ReadSaveFile(kalvette::save::LocalSavePath()), &why);
  if (!local || !local->HasPlayer()) return "the local copy of the save is damaged: " + why;
  const kalvette::save::PlayerStanding file = local->Player(), device = kalvette::save::DeviceStanding();
  if (file.coins != device.coins || file.gems != device.gems || file.level != device.level)
    return fmt::format("the local copy holds {} coins, {} gems, level {}; the device {}, {}, {}", file.coins, file.gems,
                       file.level, device.coins, device.gems, device.level);
  return {};
}

// A refund of every level bought, in one frame, so purchases never run out.
void RefundEverything() {
  GameManager::SetTC(static_cast<int>(GameManager::TC() + Spent()));
  for (int row = 0; row < RowCount(); ++row)
    if (int* level = UpgradeManager::StoredLevel(KitchenUpgradeKind::kIngredient, 0, row)) *level = 0;
  UpgradeManager::UpdateUpgradeLevelIngredients(0);
  UpgradeManager::SaveUpgradeLevel();
}

void Save() {
  if (auto* cloud = kalvette::CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
}

// The server's copy, once the uploads in hand have settled: it reads whole,
// never holds a step the device lost or one that was never done, and never
// goes back (a blank or older profile sent over it) but for what a damaged
// file may cost. Gives the steps it holds in `held`.
std::string CheckServerCopy(Driver& d, const DriverOptions& options, const Finished& finished, Harm harm, int& held) {
  auto* cloud = kalvette::CloudDataManager::Instance();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (cloud && cloud->UploadInFlight() && std::chrono::steady_clock::now() < giveUp) {
    d.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (cloud && cloud->UploadInFlight()) return "an upload of the save did not end in 10 s";
  auto accounts = sandbox::AccountStore::Open(options.profile / "sandbox" / "accounts.db");
  if (!accounts) return "the server's accounts cannot be read: " + accounts.Error();
  auto found = (*accounts)->Get(kalvette::VX_Data::UserID());
  if (!found) return "the server's accounts cannot be read: " + found.Error();
  held = finished.serverSteps;
  if (!*found) return {};  // nothing uploaded yet (offline so far)
  const std::string& text = **found;
  std::string why;
  std::optional<kalvette::save::SaveDocument> copy = kalvette::save::SaveDocument::Read(text, &why);
  if (!copy || !copy->HasPlayer()) return "the server's copy of the save is damaged: " + why;
  const int serverSteps = copy->Player().gems - kGemBase;
  if (serverSteps > StepsStored() + 1 || serverSteps > finished.steps + 1)
    return fmt::format("the server's copy holds {} steps, the device {}, {} were finished", serverSteps, StepsStored(),
                       finished.steps);
  // The first copy is sent as the map opens, before the test gives the wallet.
  if (serverSteps < 0 && finished.serverSteps < 0) return {};
  const int least = harm == Harm::kNone ? finished.serverSteps : finished.serverSteps - kStepsAHarmMayLose;
  if (serverSteps < least)
    return fmt::format("the server's copy went back to {} steps from {}", serverSteps, finished.serverSteps);
  held = serverSteps;
  return {};
}

// One life of the game: start, check, then play until killed.
[[noreturn]] void Child(const DriverOptions& options, Finished finished, Harm harm, std::uint32_t seed, int fd,
                        bool checkOnly, std::optional<SaveMoment> stopAt) {
  kalvette::Global::isDemoLevelEnabled = false;
  aim = stopAt;
  aimFd = fd;
  kalvette::save::atSaveMoment = StopAtTheAim;
  Driver d;
  std::string error;
  if (!d.Start(options, &error)) {
    Say(fd, "error cannot start: " + error);
    std::_Exit(2);
  }
  // Through the start-up road as a player goes: the consent on a first start
  // (or after the store was set aside), the channel login, the guest login,
  // until the menu scene runs.
  bool ticked = false;
  auto inMenu = [] {
    platform::Scene* scene = platform::SceneManager::ActiveScene();
    return scene && scene->name == "MainMenu";
  };
  // The local server answers in real time: the road is given real time too,
  // less than the parent waits before it calls the start hung.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(50);
  while (!(inMenu() && RowCount() > 0) && std::chrono::steady_clock::now() < giveUp) {
    if (!ticked && d.Find("TickBox") && d.Find("Agree")) ticked = d.Tap("TickBox", nullptr);
    // Equal levels with different wallets ask which copy to keep: the device
    // holds the truth this test checks.
    for (const char* button :
         {"Agree", "AllLoginBtn", "GuestLogin", "ResetSyncPopUp/Window/Content/DeviceData/Content/Choose",
          "ResetSyncPopUp/Window/Content/ConfirmOn"})
      if (d.Find(button)) d.Tap(button, nullptr);
    d.Wait(0.2);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!inMenu()) {
    std::fprintf(stderr, "on screen when the start gave up:\n%s\n", d.Tree().c_str());
    Say(fd, "error the start did not reach the title in 50 s");
    std::_Exit(2);
  }
  d.Wait(0.5);
  if (RowCount() == 0) {
    Say(fd, "error the upgrade catalogue is empty");
    std::_Exit(2);
  }
  // A fresh profile gets its wallet; one that came back from a copy keeps it.
  if (GameManager::TG() < kGemBase && LevelsBought() == 0) {
    GameManager::SetTC(kStartCoins);
    GameManager::SetTG(kGemBase);
    d.Frames(1);
  }
  if (std::string bad = Check(finished, harm); !bad.empty()) {
    Say(fd, "error " + bad);
    std::_Exit(3);
  }
  Save();
  d.Frames(2);
  if (std::string bad = CheckLocalCopy(); !bad.empty()) {
    Say(fd, "error " + bad);
    std::_Exit(3);
  }
  int serverSteps = -1;
  if (std::string bad = CheckServerCopy(d, options, finished, harm, serverSteps); !bad.empty()) {
    Say(fd, "error " + bad);
    std::_Exit(3);
  }
  // From here on the kill comes from the parent, at a random moment of play.
  aim.reset();
  // What is stored is the truth from here on: a step stored at the kill but
  // not yet heard of counts now.
  Say(fd, fmt::format("ready {} {}", StepsStored(), serverSteps));
  if (checkOnly) {
    d.Stop();
    std::_Exit(0);
  }
  std::mt19937 random(seed);
  auto step = [&](auto&& change) {
    change();
    GameManager::SetTG(GameManager::TG() + 1);
    Save();
    d.Frames(1);
    Say(fd, "done");
  };
  for (;;) {
    const int choice = static_cast<int>(random() % 10);
    if (choice < 4) {
      const int row = static_cast<int>(random() % static_cast<unsigned>(RowCount()));
      auto price = UpgradeManager::NextKitchenPrice(KitchenUpgradeKind::kIngredient, 0, row);
      if (price && GameManager::TC() >= price->coins) {
        // The upgrade screen's purchase: the charge and the level in one frame, then the save.
        step([&] {
          GameManager::SetTC(GameManager::TC() - price->coins);
          UpgradeManager::BuyKitchenUpgrade(KitchenUpgradeKind::kIngredient, 0, row);
        });
        continue;
      }
      if (!price && LevelsBought() > 0 && random() % 4 == 0) {
        step(RefundEverything);
        continue;
      }
    }
    if (choice < 7) {
      step([] {});  // a claimed reward: its count and its mark together
      continue;
    }
    if (choice == 7) d.Back();  // menus: whatever the back key does here
    d.Frames(1 + static_cast<int>(random() % 20));
  }
}

// A power cut: the last writes of the store's log never reached the disk.
void CutThePower(const std::filesystem::path& profile, std::mt19937& random) {
  const std::filesystem::path log = profile / "prefs.db-wal";
  std::error_code ec;
  const auto size = std::filesystem::file_size(log, ec);
  constexpr std::uintmax_t kHeader = 32, kLost = 32 * 1024;
  if (ec || size <= kHeader) return;
  const std::uintmax_t keep = size > kLost + kHeader ? size - random() % kLost : kHeader + random() % (size - kHeader);
  std::filesystem::resize_file(log, keep, ec);
}

// A damaged page: one page of the store's file overwritten with noise. The
// log is copied into the file first (as the game does every few hundred
// frames), so that the page holds data the log does not cover.
void DamageAPage(const std::filesystem::path& profile, std::mt19937& random) {
  constexpr long kPage = 4096;
  const std::filesystem::path file = profile / "prefs.db";
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  std::error_code ec;
  const auto size = static_cast<long>(std::filesystem::file_size(file, ec));
  if (ec || size < kPage) return;
  const long page = static_cast<long>(random() % static_cast<unsigned long>(size / kPage));
  std::string noise(kPage, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  if (FILE* f = std::fopen(file.c_str(), "r+b")) {
    std::fseek(f, page * kPage, SEEK_SET);
    std::fwrite(noise.data(), 1, noise.size(), f);
    std::fclose(f);
  }
}

}  // namespace

int RunCrashRounds(DriverOptions options, int rounds, std::uint32_t seed, std::ostream& out, int harmEvery) {
  if (options.profile.empty()) {
    char pattern[] = "/tmp/kalvette-crash-XXXXXX";
    if (!::mkdtemp(pattern)) return 2;
    options.profile = pattern;
  }
  std::mt19937 random(seed);
  Finished finished;
  Harm harm = Harm::kNone;
  int harmed = 0, earlyKills = 0;
  int aimedKills[std::size(kAims)] = {};
  // A start that takes this long hangs.
  constexpr auto kHang = std::chrono::seconds(60);
  // One start more than the rounds: the last one only checks what the last kill left.
  for (int round = 0; round <= rounds; ++round) {
    const bool checkOnly = round == rounds;
    // Some kills land during the start itself: the login, the download, a
    // server copy being applied, a restore.
    const bool killEarly = !checkOnly && random() % 4 == 0;
    // Others are aimed at the moments a kill hurts most, the restore and the
    // apply most often after a damaged file, when the start goes through them;
    // a start that does not pass its aim is killed later in play, as usual.
    std::optional<SaveMoment> stopAt;
    if (!checkOnly && !killEarly) {
      if (harm != Harm::kNone && random() % 2 == 0)
        stopAt = kAims[1 + random() % 2];
      else if (random() % 3 == 0)
        stopAt = kAims[random() % std::size(kAims)];
    }
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return 2;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeFds[0]);
      Child(options, finished, harm, seed + static_cast<std::uint32_t>(round), pipeFds[1], checkOnly, stopAt);
    }
    ::close(pipeFds[1]);
    ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    const auto started = std::chrono::steady_clock::now();
    // The kill comes at a random moment: 0.05 to 1.5 s of play after the
    // checks, or 0.05 to 3 s after the start.
    std::optional<std::chrono::steady_clock::time_point> killAt;
    if (killEarly) killAt = started + std::chrono::milliseconds(50 + random() % 2950);
    const auto playFor = std::chrono::milliseconds(50 + random() % 1450);
    bool failed = false, exited = false, ready = false, aimed = false;
    int status = 0;
    std::string pending;
    auto take = [&](const std::string& line) {
      if (line.starts_with("ready ")) {
        ready = true;
        if (!killEarly && !checkOnly) killAt = std::chrono::steady_clock::now() + playFor;
        std::istringstream words(line.substr(6));
        words >> finished.steps >> finished.serverSteps;
      }
      if (line == "done") ++finished.steps;
      if (line.starts_with("aimed ")) {
        aimed = true;
        ++aimedKills[std::stoi(line.substr(6))];
      }
      if (line.starts_with("error ")) {
        out << fmt::format("round {}: {}\n", round + 1, line.substr(6));
        failed = true;
      }
    };
    auto readLines = [&] {
      char buffer[4096];
      for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        pending.append(buffer, static_cast<std::size_t>(n));
      for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
        take(pending.substr(0, end));
    };
    while (!failed) {
      readLines();
      if (failed) break;
      if (::waitpid(child, &status, WNOHANG) == child) {
        exited = true;
        break;
      }
      const auto now = std::chrono::steady_clock::now();
      if (killAt && now >= *killAt) break;
      if ((!ready || checkOnly) && now - started >= kHang) {
        out << fmt::format("round {}: the start hung for {} s\n", round + 1, kHang.count());
        failed = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!exited) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      readLines();  // lines written before the kill still count: they were finished
    }
    ::close(pipeFds[0]);
    if (failed) return 1;
    if (checkOnly) {
      if (exited && ready && WIFEXITED(status) && WEXITSTATUS(status) == 0) break;
      out << fmt::format("round {}: the last start did not end cleanly\n", round + 1);
      return 1;
    }
    // A start stopped at its aim killed itself: that is this round's kill.
    if (exited && !(aimed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) {
      out << fmt::format("round {}: the game ended before it was killed\n", round + 1);
      return 1;
    }
    if (!ready) ++earlyKills;
    // A harm stays in question until a start has checked what it left.
    if (ready) harm = Harm::kNone;
    // Every so often the kill also costs the disk: a power cut or a damaged page, in turn.
    if (harmEvery > 0 && (round + 1) % harmEvery == 0) {
      harm = (round + 1) / harmEvery % 2 == 1 ? Harm::kPowerCut : Harm::kDamagedPage;
      if (harm == Harm::kPowerCut)
        CutThePower(options.profile, random);
      else
        DamageAPage(options.profile, random);
      ++harmed;
    }
  }
  out << fmt::format(
      "{} rounds: every start passed its checks ({} steps stored, {} on the server, {} kills during a start, {} "
      "damaged files)\n",
      rounds, finished.steps, finished.serverSteps, earlyKills, harmed);
  for (std::size_t i = 0; i < std::size(kAims); ++i)
    out << fmt::format("  {} kills aimed at {}\n", aimedKills[i], kAimNames[i]);
  return 0;
}

}  // namespace playtest
