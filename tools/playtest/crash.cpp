#include "playtest/crash.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sstream>
#include <thread>

#include <fmt/format.h>

#include "level/game_manager.h"
#include "platform/scene.h"
#include "save/cloud_data_manager.h"
#include "save/save_document.h"
#include "save/save_file.h"
#include "startup/upgrade_manager.h"
#include "state/remote_switches.h"
#include "state/vx_data.h"

namespace playtest {
namespace {

using kalvette::GameManager;
using kalvette::KitchenUpgradeKind;
using kalvette::UpgradeManager;

constexpr int kStartCoins = 100000;
constexpr int kClaimCoins = 100;
// The reward claim of this run: coins and its count in one frame, as a claimed
// reward pays and marks itself claimed together.
constexpr std::string_view kClaimsKey = "PlaytestClaims";
constexpr std::string_view kStartedKey = "PlaytestStarted";

// What the parent heard the child finish, one line each.
struct Finished {
  int buys = 0;
  int claims = 0;
};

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

// The checks after a restart; empty when all hold.
std::string Check(const Finished& finished) {
  using kalvette::VX_Data;
  const int claims = VX_Data::GetInt(kClaimsKey);
  const int levels = LevelsBought();
  // The one step under way at the kill may have been stored without being heard of.
  if (levels < finished.buys || levels > finished.buys + 1)
    return fmt::format("{} purchases finished, {} stored", finished.buys, levels);
  if (claims < finished.claims || claims > finished.claims + 1)
    return fmt::format("{} claims finished, {} stored", finished.claims, claims);
  const long expected = kStartCoins + static_cast<long>(kClaimCoins) * claims - Spent();
  if (GameManager::TC() != expected)
    return fmt::format("coins {} but purchases and claims make {}", GameManager::TC(), expected);
  std::string local = kalvette::save::ReadSaveFile(kalvette::save::LocalSavePath());
  if (!local.empty() && !kalvette::save::SaveDocument::Read(local)) return "the local copy of the save is damaged";
  return {};
}

// One life of the game: start, check, then play until killed.
[[noreturn]] void Child(const DriverOptions& options, Finished finished, std::uint32_t seed, int fd, bool checkOnly) {
  kalvette::Global::isDemoLevelEnabled = false;
  Driver d;
  std::string error;
  if (!d.Start(options, &error)) {
    Say(fd, "error cannot start: " + error);
    std::_Exit(2);
  }
  // Through the start-up road as a player goes: the consent on a first start,
  // the channel login, the guest login, until the menu scene runs.
  bool ticked = false;
  auto inMenu = [] {
    platform::Scene* scene = platform::SceneManager::ActiveScene();
    return scene && scene->name == "MainMenu";
  };
  for (int i = 0; i < 300 && !(inMenu() && RowCount() > 0); ++i) {
    if (!ticked && d.Find("TickBox") && d.Find("Agree")) ticked = d.Tap("TickBox", nullptr);
    for (const char* button : {"Agree", "AllLoginBtn", "GuestLogin"})
      if (d.Find(button)) d.Tap(button, nullptr);
    d.Wait(0.2);
  }
  d.Wait(0.5);
  if (RowCount() == 0) {
    Say(fd, "error the upgrade catalogue is empty");
    std::_Exit(2);
  }
  using kalvette::VX_Data;
  if (!VX_Data::HasKey(kStartedKey)) {
    GameManager::SetTC(kStartCoins);
    VX_Data::SetInt(kStartedKey, 1);
    d.Frames(1);
  }
  if (std::string bad = Check(finished); !bad.empty()) {
    Say(fd, "error " + bad);
    std::_Exit(3);
  }
  // What is stored is the truth from here on: a step stored at the kill but
  // not yet heard of counts now.
  Say(fd, fmt::format("ready {} {}", LevelsBought(), VX_Data::GetInt(kClaimsKey)));
  if (checkOnly) {
    d.Stop();
    std::_Exit(0);
  }
  std::mt19937 random(seed);
  for (;;) {
    const int choice = static_cast<int>(random() % 10);
    if (choice < 4) {
      const int row = static_cast<int>(random() % static_cast<unsigned>(RowCount()));
      auto price = UpgradeManager::NextKitchenPrice(KitchenUpgradeKind::kIngredient, 0, row);
      if (price && GameManager::TC() >= price->coins) {
        // The upgrade screen's purchase: the charge and the level in one frame, then the save.
        GameManager::SetTC(GameManager::TC() - price->coins);
        UpgradeManager::BuyKitchenUpgrade(KitchenUpgradeKind::kIngredient, 0, row);
        if (auto* cloud = kalvette::CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
        d.Frames(1);
        Say(fd, "done buy");
        continue;
      }
    }
    if (choice < 7) {
      GameManager::SetTC(GameManager::TC() + kClaimCoins);
      VX_Data::SetInt(kClaimsKey, VX_Data::GetInt(kClaimsKey) + 1);
      if (auto* cloud = kalvette::CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
      d.Frames(1);
      Say(fd, "done claim");
      continue;
    }
    if (choice == 7) d.Back();  // menus: whatever the back key does here
    d.Frames(1 + static_cast<int>(random() % 20));
  }
}

}  // namespace

int RunCrashRounds(DriverOptions options, int rounds, std::uint32_t seed, std::ostream& out) {
  if (options.profile.empty()) {
    char pattern[] = "/tmp/kalvette-crash-XXXXXX";
    if (!::mkdtemp(pattern)) return 2;
    options.profile = pattern;
  }
  std::mt19937 random(seed);
  Finished finished;
  // One start more than the rounds: the last one only checks what the last kill left.
  for (int round = 0; round <= rounds; ++round) {
    const bool checkOnly = round == rounds;
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return 2;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeFds[0]);
      Child(options, finished, seed + static_cast<std::uint32_t>(round), pipeFds[1], checkOnly);
    }
    ::close(pipeFds[1]);
    ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    // The kill comes at a random moment after the checks: 0.05 to 1.5 s of play.
    const auto playFor = std::chrono::milliseconds(50 + random() % 1450);
    std::optional<std::chrono::steady_clock::time_point> killAt;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string pending;
    bool failed = false, exited = false;
    int status = 0;
    while (!failed) {
      char buffer[4096];
      const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
      if (n > 0) pending.append(buffer, static_cast<std::size_t>(n));
      for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
        const std::string line = pending.substr(0, end);
        if (line.starts_with("ready ")) {
          killAt = std::chrono::steady_clock::now() + playFor;
          std::istringstream stored(line.substr(6));
          stored >> finished.buys >> finished.claims;
        }
        if (line == "done buy") ++finished.buys;
        if (line == "done claim") ++finished.claims;
        if (line.starts_with("error ")) {
          out << fmt::format("round {}: {}\n", round + 1, line.substr(6));
          failed = true;
        }
      }
      if (::waitpid(child, &status, WNOHANG) == child) {
        exited = true;
        break;
      }
      const auto now = std::chrono::steady_clock::now();
      if ((killAt && now >= *killAt) || now >= giveUp) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(n > 0 ? 0 : 2));
    }
    if (!exited) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      // Lines written before the kill still count: they were finished.
      char buffer[4096];
      for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        pending.append(buffer, static_cast<std::size_t>(n));
      std::istringstream rest(pending);
      for (std::string line; std::getline(rest, line);) {
        if (line == "done buy") ++finished.buys;
        if (line == "done claim") ++finished.claims;
      }
    }
    ::close(pipeFds[0]);
    if (checkOnly && exited && killAt && WIFEXITED(status) && WEXITSTATUS(status) == 0) break;
    if (failed || exited) {
      if (!failed) out << fmt::format("round {}: the game ended before it was ready\n", round + 1);
      return 1;
    }
  }
  out << fmt::format("{} rounds: every start passed its checks ({} purchases, {} claims finished)\n", rounds,
                     finished.buys, finished.claims);
  return 0;
}

}  // namespace playtest
