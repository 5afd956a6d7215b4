// Shared code never branches on a street: what differs between streets is
// asked of the street's descriptor, in the street's own folder.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "architecture/street_seam_scan.h"

namespace kalvette::seam {
namespace {

const std::filesystem::path kSrc = std::filesystem::path(KALVETTE_SOURCE_DIR) / "src";

struct Sample {
  const char* line;
  bool alarms;
};

// What the scan must catch, and the range checks and look-alikes it must let pass.
const Sample kSamples[] = {
    {"if (cityID == 6) return;", true},
    {"if (city != 0) return;", true},
    {"return city >= 9 && city <= 15;", true},
    {"if (m_cityID == 9) key = \"other\";", true},
    {"if (Global::cityID == kTacoStreet) Reset();", true},
    {"if (q.m_cityID == 9) key = x;", true},
    {"const bool here = 14 == Global::cityID;", true},
    {"return CurrentCity() > 0;", true},
    {"if (city == MapTables::kSpaceStreet) return 30;", true},
    {"if (city == kPizza) return;", true},
    {"constexpr int kBarbecueStreet = 6;", true},
    {"constexpr int kPasta = 0;", true},
    {"static constexpr int kBalloonStreet = 9;", true},
    {"{.cities = {2, 14}, .value = 2},", true},
    {"CityTone{.city = 16, .volume = 0.7f}", true},
    {"switch (city) {", true},
    {"switch (Global::cityID) {", true},
    {"#include \"kitchens/pasta/kitchen_manager.h\"", true},
    {"const Street& s = PastaStreet::Get();", true},
    {"BuildPastaCustomers(handler);", true},
    {"static constexpr std::array<float, 3> offsetX_SpaceStreet = {};", true},
    {"if (TacoKitchenManager* taco = TacoKitchenManager::instance()) taco->Reset();", true},
    {"if (city < 0 || city >= kStreets) return;", false},
    {"if (city < 0 || city >= MapTables::kStreets) return {};", false},
    {"if (city < static_cast<int>(names.size())) return names[city];", false},
    {"for (int city = 0; city < Global::totalNumberOfCities; ++city) {", false},
    {"for (int city = 0; city <= last; ++city) {", false},
    {"int cityID = 0;", false},
    {"Global::cityID = city;", false},
    {"const float speed = velocity > 2 ? 1 : 0;", false},
    {"if (citySelection == 2) Open();", false},
    {"switch (WeeklyChallenge::Participate(city)) {", false},
    {"constexpr std::string_view kSpace = \" \\t\";", false},
    {"inline constexpr int kLevelsPerStreetShown = 40;", false},
    {"inline constexpr int kLevelsPerCity = 40;", false},
    {"inline std::array<bool, 1> isChallengeShownForNewCity = {};", false},
    {"// the pasta street's pans: city == 0 only", false},
    {"Log(\"city == 6 is barbecue\");", false},
    {"const Street* street = Street::At(city);", false},
};

TEST(StreetSeam, TheScanCatchesBranchesOnAStreetAndPassesRangeChecks) {
  for (const Sample& sample : kSamples) {
    StreetScan scan({"TacoKitchenManager"});
    EXPECT_EQ(scan.Alarms(sample.line), sample.alarms) << sample.line;
  }
}

TEST(StreetSeam, ABlockCommentHidesWhatItSpansAndNoMore) {
  StreetScan scan;
  EXPECT_FALSE(scan.Alarms("/* once: if (city == 6)"));
  EXPECT_FALSE(scan.Alarms("   switch (city) */ int x = 0;"));
  EXPECT_TRUE(scan.Alarms("if (city == 6) return;"));
  scan.NewFile();
  EXPECT_FALSE(scan.Alarms("/* open"));
  scan.NewFile();  // a comment left open does not hide the next file
  EXPECT_TRUE(scan.Alarms("if (city == 6) return;"));
}

TEST(StreetSeam, TheStreetFoldersAndTheAppAndTheStoredKeysAreNotShared) {
  EXPECT_FALSE(IsSharedSource("kitchens/pasta/pasta_street.cpp"));
  EXPECT_FALSE(IsSharedSource("app/street_list.cpp"));
  EXPECT_FALSE(IsSharedSource("state/stored_progress.h"));
  EXPECT_FALSE(IsSharedSource("state/key_lists.cpp"));
  EXPECT_TRUE(IsSharedSource("state/run_context.h"));
  EXPECT_TRUE(IsSharedSource("level/goal_panel.cpp"));
  EXPECT_TRUE(IsSharedSource("shell/visual_helpers/scale_item.cpp"));
  EXPECT_FALSE(IsSharedSource("shell/README.md"));
}

TEST(StreetSeam, TheStreetFoldersDeclareTheirControllers) {
  const std::vector<std::string> classes = StreetClasses(kSrc);
  for (const char* name : {"PastaStreet", "BBQKitchenManager"})
    EXPECT_NE(std::find(classes.begin(), classes.end(), name), classes.end()) << name;
}

// Shared files that still name a street, each for a reason: counters and
// the save document's blocks that every street's progress is kept under, by
// their stored names, and ids other services speak. They must read the same
// in a run that never makes the street list. (Facts of the stored layout by
// city are tables in state/stored_*.h, which the scan leaves alone.) A file
// leaves this list once it is clean, and the test below says so when one is.
const std::map<std::string, std::string> kStillNaming = {
    // stored keys and counters every street's progress lives under
    {"src/state/level_counters.h", "per-street counters of the level"},
    {"src/state/level_counters.cpp", "per-street counters of the level"},
    {"src/save/feature_blocks.cpp", "the save document's per-street blocks"},
    {"src/customers/customer_level_load.cpp", "resets every street's level counters"},
    {"src/customers/move_customer.cpp", "every street's no-loss run counters"},
    {"src/level/goal_panel.cpp", "resets every street's burst counters"},
    {"src/kitchen/product_ids.h", "the blocks of the streets not built yet and the ids others reuse"},
    // ids other services speak
    {"src/analytics/swrve_constants.h", "live-operations switch names"},
    {"src/analytics/swrve_switches.cpp", "live-operations switch names"},
    {"src/quests/gp_achievement_manager.h", "achievement ids"},
    {"src/quests/custom_achievements_manager.h", "achievement ids"},
    {"src/quests/goals_rows.cpp", "achievement ids"},
    // a timed event's own street
    {"src/events/seasonal_event_manager.cpp", "the seasonal event's levels are the pizza street's"},
    {"src/events/quillo_event_master.h", "the celebrity-chef event's levels are the bakery's"},
};

std::string FileOf(const std::string& line) { return line.substr(0, line.find(':')); }

TEST(StreetSeam, SharedFoldersNameNoStreet) {
  const std::vector<std::string> found = SharedLinesNamingAStreet(kSrc);
  std::string list;
  std::set<std::string> waiting;
  for (const std::string& line : found) {
    if (kStillNaming.contains(FileOf(line))) {
      waiting.insert(FileOf(line));
      continue;
    }
    list += line + "\n";
  }
  EXPECT_TRUE(list.empty()) << "shared code branches on a street:\n" << list;
  for (const auto& [file, why] : kStillNaming)
    EXPECT_TRUE(waiting.contains(file)) << file << " no longer names a street: take it off the list";
}

}  // namespace
}  // namespace kalvette::seam
