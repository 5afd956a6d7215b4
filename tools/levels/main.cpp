// levels: makes the game's level files from the plans under assets/data/levels.
//
//   levels OUT_FOLDER EVENTS.plan STREET.plan...
//
// Writes CityLevelData.json, CityLevelDataNew.json, ChallengeModeData.json,
// SeasonalEventData.json, SuperChef.json and QuilloEvent.json. A plan that
// cannot make fair levels stops it with one line naming the file.

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "generate.h"

namespace {

// The binary mode passes the bytes through unchanged, and a file that cannot be opened becomes a
// PlanError naming its path, which main turns into the single error line.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw levels::PlanError(fmt::format("{}: cannot be read", path.string()));
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text goes to a ".part" file beside the target and is renamed over it only once written, so a
// failed write leaves an earlier level file as it was.
void WriteAll(const std::filesystem::path& path, const std::string& text) {
  const auto temporary = std::filesystem::path(path.string() + ".part");
  {
    // The inner block closes the stream before the rename below.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Output is buffered, so a full disk may show only at the flush.
    if (!out.flush()) throw levels::PlanError(fmt::format("{}: cannot be written", path.string()));
  }
  std::filesystem::rename(temporary, path);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: levels OUT_FOLDER EVENTS.plan STREET.plan...\n";
    return 2;
  }
  try {
    const std::filesystem::path out = argv[1];
    const levels::EventsPlan events = levels::ReadEventsPlan(argv[2], ReadAll(argv[2]));
    std::vector<levels::StreetPlan> streets;
    for (int i = 3; i < argc; ++i) streets.push_back(levels::ReadStreetPlan(argv[i], ReadAll(argv[i])));
    // Sorting by street makes the order of the keys in the files independent of the order of the
    // arguments.
    std::ranges::sort(streets, {}, &levels::StreetPlan::street);
    levels::CheckPlans(streets, events);
    std::filesystem::create_directories(out);
    // All the level sets are built in memory before the first write, so a PlanError thrown while
    // making one leaves the output files untouched.
    const std::pair<const char*, levels::LevelFile> files[] = {
        {"CityLevelData", levels::CityLevels(streets, false)},
        {"CityLevelDataNew", levels::CityLevels(streets, true)},
        {"ChallengeModeData", levels::ChallengeLevels(streets, events)},
        {"SeasonalEventData", levels::SeasonalLevels(streets, events)},
        {"SuperChef", levels::ChefLevels(streets, events)},
        {"QuilloEvent", levels::RecipeBookLevels(streets, events)},
    };
    for (const auto& [name, file] : files) WriteAll(out / (std::string(name) + ".json"), levels::WriteLevelFile(file));
  } catch (const std::exception& error) {
    std::cerr << "levels: error: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
