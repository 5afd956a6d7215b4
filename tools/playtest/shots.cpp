#include "playtest/shots.h"

#include <fmt/format.h>

#include "level/in_game_state.h"
#include "platform/scene.h"
#include "shell/menu_system.h"
#include "state/run_context.h"

namespace playtest {

namespace {

// The shell's screens live in the menu and street scenes of the scene list.
bool EnterScene(Driver& d, const std::string& scene, std::string* error) {
  if (!platform::SceneManager::IsRegistered(scene)) {
    if (error) *error = scene + " is not in the scene list";
    return false;
  }
  platform::SceneManager::Load(scene);
  d.Frames(2);
  return kalvette::MenuSystem::instance() != nullptr;
}

// A street entered to play a level, as the level map leaves it.
bool EnterLevel(Driver& d, bool behindCurtain, std::string* error) {
  kalvette::MenuSystem::ResetRunStatics();
  kalvette::MenuSystem::isBackDisabled = behindCurtain;
  kalvette::Global::isGamePlayState = true;
  kalvette::Global::cityID = 0;
  return EnterScene(d, "City1", error);
}

bool Paused(Driver& d, std::string* error) {
  if (!EnterLevel(d, false, error)) return false;
  kalvette::MenuSystem::instance()->node().GetComponent<kalvette::InGameState>()->OnClickPauseButton();
  d.Wait(0.3);
  return true;
}

}  // namespace

const std::vector<ShotPlan>& AllShots() {
  static const std::vector<ShotPlan> plans = {
      // TODO(startup): the splash road adds its screens here.
      {"boot",
       [](Driver& d, std::string*) {
         d.Wait(0.5);
         return true;
       }},
      {"shell_pause", Paused},
      {"shell_pause_leave",
       [](Driver& d, std::string* error) {
         if (!Paused(d, error) || !d.Tap("Pause_Home", error)) return false;
         d.Wait(0.2);
         return true;
       }},
      {"shell_curtain_closing",
       [](Driver& d, std::string* error) {
         if (!Paused(d, error) || !d.Tap("Pause_Home", error) || !d.Tap("ExitGame_Yes", error)) return false;
         d.Wait(0.5);
         return true;
       }},
      {"shell_curtain_closed",
       [](Driver& d, std::string* error) {
         // The level screen opens the curtain; until then a street entered behind it stays closed.
         if (!EnterLevel(d, true, error)) return false;
         d.Wait(0.3);
         return true;
       }},
      {"shell_connection_lost",
       [](Driver& d, std::string* error) {
         kalvette::MenuSystem::ResetRunStatics();
         kalvette::Global::isGamePlayState = false;
         if (!EnterScene(d, "MainMenu", error)) return false;
         kalvette::MenuSystem::instance()->showConnectionLostPopUP();
         d.Wait(3.2);
         return true;
       }},
  };
  return plans;
}

std::vector<std::string> ScreenProblems() {
  std::vector<std::string> problems = platform::inspect::TakeProblems();
  for (auto& [n, v] : platform::inspect::VisibleNodes()) {
    for (auto& p : v.problems) problems.push_back(n->Path() + ": " + p);
  }
  return problems;
}

bool TakeShots(const DriverOptions& options, const std::filesystem::path& folder, std::ostream& out) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  bool ok = true;
  for (const ShotPlan& plan : AllShots()) {
    Driver driver;
    std::string error;
    DriverOptions fresh = options;
    fresh.profile.clear();  // every screen from a fresh start
    if (!driver.Start(fresh, &error) || !plan.reach(driver, &error)) {
      out << fmt::format("{}: {}\n", plan.name, error);
      ok = false;
      continue;
    }
    std::filesystem::path file = folder / (plan.name + ".png");
    if (!driver.Shot(file, &error)) {
      out << fmt::format("{}: {}\n", plan.name, error);
      ok = false;
      continue;
    }
    for (const std::string& p : ScreenProblems()) {
      out << fmt::format("{}: {}\n", plan.name, p);
      ok = false;
    }
    if (driver.Errors() > 0) {
      out << fmt::format("{}: the game logged {} error(s)\n", plan.name, driver.Errors());
      ok = false;
    }
    out << file.string() << "\n";
  }
  return ok;
}

}  // namespace playtest
