#include "playtest/shots.h"

#include <fmt/format.h>

namespace playtest {

const std::vector<ShotPlan>& AllShots() {
  static const std::vector<ShotPlan> plans = {
      // TODO(startup): the splash road adds its screens here.
      {"boot",
       [](Driver& d, std::string*) {
         d.Wait(0.5);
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
