// The shipped level files, as the plans made them, and the tool's refusals.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "bake/bake_runner.h"
#include "platform/temp_folder.h"

namespace {

using nlohmann::json;

// Checks the built level files against the rules the game relies on, then runs the level tool on
// small plans to check its refusals and its output. Load reads a built file and Rows unpacks a
// record's customer strings, on which ExpectPlayable applies the rules shared by street,
// challenge, seasonal and chef levels. The LevelTool tests write a plan to a temporary folder, run
// the tool as a command and read its exit code, messages or files.
const std::filesystem::path kBuilt = std::filesystem::path(KALVETTE_BUILD_DIR) / "res" / "levels";
const std::filesystem::path kPlans = std::filesystem::path(KALVETTE_SOURCE_DIR) / "assets" / "data" / "levels";
// Street s owns the products from entry s up to, but not including, entry s + 1, so street 7 has
// 245 to 271. The 18th entry, 729, only closes the range of street 16.
const int kFirstProduct[] = {0, 12, 39, 66, 133, 189, 216, 245, 272, 372, 476, 531, 550, 593, 648, 675, 704, 729};

json Load(const std::string& name) {
  std::ifstream in(kBuilt / (name + ".json"));
  return json::parse(in);
}

struct Row {
  int id, count, wait, spawn;
  std::vector<int> items;
};

// A customer is stored as "id,count,wait,spawn,items" with the items split by '|':
// "0,2,40,5,248|245" would be customer 0, who waits 40, arrives at 5 and orders 248 and 245.
// Customers are numbered from C1 to C<SIZE>, while their ids start at 0. A missing key or an item
// that is no number throws and fails the test.
std::vector<Row> Rows(const json& record) {
  std::vector<Row> rows;
  for (int i = 1; i <= record.at("SIZE").get<int>(); ++i) {
    std::istringstream in(record.at("C" + std::to_string(i)).get<std::string>());
    Row row{};
    char comma;
    in >> row.id >> comma >> row.count >> comma >> row.wait >> comma >> row.spawn >> comma;
    for (std::string id; std::getline(in, id, '|');) row.items.push_back(std::stoi(id));
    rows.push_back(row);
  }
  return rows;
}

// Rows fit what the customer handler trusts: ids in order, as many products
// as the count, arrivals that never go back, products of the street.
void ExpectPlayable(const json& record, int street, const std::string& where) {
  const auto rows = Rows(record);
  ASSERT_FALSE(rows.empty()) << where;
  int spawn = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].id, static_cast<int>(i)) << where;
    EXPECT_EQ(rows[i].count, static_cast<int>(rows[i].items.size())) << where;
    // Equal arrivals pass; only a customer who arrives before the one ahead of them in the list
    // fails.
    EXPECT_GE(rows[i].spawn, spawn) << where;
    spawn = rows[i].spawn;
    // The full wait must end before the level does: with a TIME of 100 and a wait of 40, the last
    // allowed arrival is 59.
    EXPECT_LT(rows[i].spawn + rows[i].wait, record.at("TIME").get<int>()) << where << ": no time to serve";
    for (int item : rows[i].items) {
      EXPECT_GE(item, kFirstProduct[street]) << where;
      EXPECT_LT(item, kFirstProduct[street + 1]) << where;
    }
  }
  EXPECT_GT(record.at("TARGET").get<int>(), 0) << where;
}

TEST(LevelFiles, EveryStreetHasItsLevelsAndTheyArePlayable) {
  for (const char* name : {"CityLevelData", "CityLevelDataNew"}) {
    const json city = Load(name);
    // Sixteen streets of 40 levels and one of 30 make 670; the demo, Level0, is the 671st.
    EXPECT_EQ(city.size(), 671u) << name << ": 670 street levels and the demo";
    for (int street = 0; street < 17; ++street) {
      const int levels = street == 14 ? 30 : 40;
      for (int level = 1; level <= levels; ++level) {
        // Numbering leaves 40 places per street even for street 14: its levels are 561 to 590, and
        // street 15 starts at 601.
        const std::string key = "Level" + std::to_string(street * 40 + level);
        // The file is const, and indexing a const json object with a missing key is undefined, so
        // presence is asserted first.
        ASSERT_TRUE(city.contains(key)) << name << " " << key;
        ExpectPlayable(city[key][0], street, std::string(name) + " " + key);
      }
    }
    EXPECT_FALSE(city.contains("Level591")) << name << ": the space street has 30 levels";
    ExpectPlayable(city["Level0"][0], 0, "the demo");
  }
}

TEST(LevelFiles, StreetsStartGentlyAndGrowBusier) {
  const json city = Load("CityLevelData");
  for (int street = 0; street < 17; ++street) {
    const int last = street == 14 ? 30 : 40;
    const auto first = Rows(city["Level" + std::to_string(street * 40 + 1)][0]);
    // A set, because the limit is on different products and not on how many are ordered.
    std::set<int> items;
    for (const Row& row : first) items.insert(row.items.begin(), row.items.end());
    EXPECT_GE(first.size(), 2u) << street;
    EXPECT_LE(first.size(), 4u) << street;
    EXPECT_LE(items.size(), 2u) << street;
    const auto final = Rows(city["Level" + std::to_string(street * 40 + last)][0]);
    // A street that opens with 3 customers must end with at least 8.
    EXPECT_GT(final.size(), first.size() + 4) << street;
    EXPECT_LT(final.front().wait, first.front().wait) << street;
  }
}

// The plan's levels named on a line that starts with `what` (breathers, rushes, target).
std::set<int> PlanLevels(const std::string& plan, const std::string& what, bool firstOnly) {
  std::ifstream in(kPlans / plan);
  std::set<int> levels;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word != what) continue;
    // Reading stops at the first word that is not a number. With firstOnly, "target 8 200" gives
    // level 8 alone; otherwise the 200 coins would count as a level too.
    for (int level; words >> level;) {
      levels.insert(level);
      if (firstOnly) break;
    }
  }
  return levels;
}

// On the pasta street an ordinary level never asks for fewer coins than the ordinary level before it; the
// breathers ask for less on purpose, a rush's crowd sets no bar, and the first levels' targets are set by hand.
TEST(LevelFiles, ThePastaStreetsOrdinaryLevelsNeverAskForLess) {
  const std::set<int> breathers = PlanLevels("00_pasta.plan", "breathers", false);
  const std::set<int> rushes = PlanLevels("00_pasta.plan", "rushes", false);
  const std::set<int> given = PlanLevels("00_pasta.plan", "target", true);
  // An unreadable plan gives empty sets, which would leave breathers and rushes held to the
  // ordinary rule.
  ASSERT_FALSE(breathers.empty());
  ASSERT_FALSE(rushes.empty());
  for (const char* name : {"CityLevelData", "CityLevelDataNew"}) {
    const json city = Load(name);
    int last = 0;
    for (int level = 1; level <= 40; ++level) {
      if (breathers.contains(level)) continue;
      const int target = city["Level" + std::to_string(level)][0].at("TARGET").get<int>();
      if (!given.contains(level)) EXPECT_GE(target, last) << name << " level " << level;
      // A rush is checked against the bar but does not raise it: after targets of 100 and a rush's
      // 160, an ordinary 110 still passes. Levels with a given target skip the check yet can raise
      // the bar, and the maximum keeps a low one from lowering it.
      if (!rushes.contains(level)) last = std::max(last, target);
    }
  }
}

TEST(LevelFiles, EventFilesHoldEveryLevelTheGameAsksFor) {
  const json challenge = Load("ChallengeModeData");
  const json seasonal = Load("SeasonalEventData");
  for (int street = 0; street < 17; ++street) {
    for (int n = 1; n <= 15; ++n) {
      // Challenge levels are numbered 15 to a street, so street 16 has 241 to 255.
      const std::string key = "ChallengeLevel" + std::to_string(street * 15 + n);
      ASSERT_TRUE(challenge.contains(key)) << key;
      ExpectPlayable(challenge[key][0], street, key);
    }
  }
  for (int n = 1; n <= 15; ++n) ExpectPlayable(seasonal["SeasonalEventLevel" + std::to_string(n)][0], 1, "seasonal");
  // Both chef events play three levels, one per mode.
  for (const auto& [name, count] : {std::pair{"SuperChef", 3}, std::pair{"QuilloEvent", 3}}) {
    const json file = Load(name);
    for (int street = 0; street < 17; ++street) {
      const json& levels = file["City" + std::to_string(street)][0];
      EXPECT_EQ(levels.size(), static_cast<std::size_t>(count)) << name;
      for (int n = 1; n <= count; ++n) {
        const json& record = levels["Level" + std::to_string(n)][0];
        ExpectPlayable(record, street, std::string(name) + " city " + std::to_string(street));
        EXPECT_GE(record["ReferenceLevel"].get<int>(), 1);
      }
    }
  }
  // The bakery's event levels open on their planned first orders.
  const json bakery = Load("QuilloEvent")["City3"][0];
  // The order is what follows the last comma of C1. Comparing it whole also proves that a single
  // product is ordered, as a second would add a '|'.
  const auto firstOrder = [&bakery](const char* level) {
    const std::string c1 = bakery[level][0]["C1"].get<std::string>();
    return c1.substr(c1.rfind(',') + 1);
  };
  EXPECT_EQ(firstOrder("Level1"), "66");
  EXPECT_EQ(firstOrder("Level2"), "72");
}

class LevelTool : public ::testing::Test {
 protected:
  bake_test::Outcome Make(const std::string& plan) {
    const auto file = folder / "07_street.plan";
    // The temporary stream closes at the end of the statement, so the plan is fully on disk before
    // the tool starts.
    std::ofstream(file) << plan;
    std::ofstream(folder / "events.plan") << "seasonal 15 7\n";
    return bake_test::RunCommand({std::string(KALVETTE_BUILD_DIR) + "/levels", (folder / "out").string(),
                                  (folder / "events.plan").string(), (kPlans / "00_pasta.plan").string(),
                                  file.string()});
  }
  static std::string Street(const std::string& lessons) {
    return "street 7\nlevels 10\nitem main 245 1 9 eggs\nitem drink 248 3 5 juice\n"
           "curve 1 2 70 15 1\ncurve 10 6 50 10 2\n" +
           lessons;
  }
  platform::testing::TempFolder folder;
};

TEST_F(LevelTool, RefusesPlansThatCannotMakeFairLevels) {
  struct Case {
    std::string plan;
    std::string says;
  };
  // Product 250 lies in street 7's range but not on this plan's menu, whereas 12 belongs to street
  // 1; the two are refused with different messages.
  const Case cases[] = {
      {Street("lesson 2 C1=248\n"), "07_street.plan:7: lesson 2: C1 orders 248 (juice), which opens only at level 3"},
      {Street("lesson 1 C3=245\n"),
       "07_street.plan:7: lesson 1: customer C3 does not exist: the level has 2 customers"},
      {Street("lesson 4 C1=250\n"), "C1 orders product 250, which is not on the menu"},
      {Street("item main 12 2 9 pizza\n"), "07_street.plan:7: product 12 is not on street 7's menu"},
      {Street("lesson 1 C0=245\n"), "customer C0 does not exist"},
      {"street 7\nlevels 10\ncurve 1 2 70 15 1\ncurve 10 6 50 10 2\n", "needs a main dish open at level 1"},
  };
  for (const Case& c : cases) {
    const auto run = Make(c.plan);
    EXPECT_EQ(run.exitCode, 1) << c.says;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
  }
}

TEST_F(LevelTool, SamePlansMakeTheSameBytes) {
  std::string made[2];
  // Both runs write to the same folder, so the first result is read into memory before the second
  // replaces it.
  for (std::string& text : made) {
    ASSERT_EQ(Make(Street("lesson 3 C1=248|245\n")).exitCode, 0);
    std::ifstream in(folder / "out" / "CityLevelData.json");
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  EXPECT_EQ(made[0], made[1]);
  const json city = json::parse(made[0]);
  // Level 3 of street 7 is 7 * 40 + 3 = 283. The lesson uses level 3 because the drink opens
  // there, and its two products must keep the order in which the plan lists them.
  EXPECT_EQ(city["Level283"][0]["C1"].get<std::string>().substr(0, 4), "0,2,") << "the lesson's order";
  EXPECT_EQ(
      city["Level283"][0]["C1"].get<std::string>().substr(city["Level283"][0]["C1"].get<std::string>().rfind(',')),
      ",248|245");
}

// A target given outright was set for the first set's orders; the gentle set
// deals other orders and asks the same share of their price.
TEST_F(LevelTool, GentleLevelsScaleAGivenTargetToTheirOwnOrders) {
  ASSERT_EQ(Make(Street("target 8 200\n")).exitCode, 0);
  std::ifstream first(folder / "out" / "CityLevelData.json");
  std::ifstream gentle(folder / "out" / "CityLevelDataNew.json");
  const json level[] = {json::parse(first)["Level288"][0], json::parse(gentle)["Level288"][0]};
  int base[2] = {};
  for (int set = 0; set < 2; ++set) {
    // Adds up the menu price of a set's orders; the plan has just two products, so whatever is not
    // 245 is the drink at 5.
    for (const Row& row : Rows(level[set]))
      for (int item : row.items) base[set] += item == 245 ? 9 : 5;
  }
  ASSERT_NE(base[0], base[1]) << "the two sets deal the same orders: nothing to scale";
  EXPECT_EQ(level[0]["TARGET"].get<int>(), 200);
  const int scaled = level[1]["TARGET"].get<int>();
  EXPECT_EQ(scaled % 5, 0);
  // Targets are multiples of 5, so rounding may move the exact share by up to 2.5: orders worth
  // 100 and 91 would scale 200 to 182, and 180 passes.
  EXPECT_NEAR(scaled, 200.0 * base[1] / base[0], 2.5);
}

}  // namespace
