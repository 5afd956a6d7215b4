// The balance bake: per-street files and the shared file joined into one
// document, and every broken row stopping the bake with the file named.

#include "bake/bake_runner.h"

namespace bake_test {
namespace {

// The text opens with a // line, so a successful bake also shows that the tool accepts comments in
// its sources.
const std::string kShared = R"(// shared
{"Daily reward": [{"Coins": 100, "Gems": 0}],
 "IAP": [{"coinpack_coins": 1000, "coinpack_gems": 0, "gempack_coins": 0, "gempack_gems": 10}],
 "Invite": [{"invite_friend_count": 5, "coin_reward": 500, "gem_reward": 5}],
 "Achievements": [{"achievement_number": 1, "achievement_title": "Serve", "achievement_value": 1,
                   "achievement_description": "Serve.", "achievement_xp": 20, "achievement_coins": 100, "cheat_value": 2}],
 "BurnTime": [{"ingredient_burntime": 8}],
 "PlayerXP": [{"target": "50,100", "player_initial_target": "20", "variable": "30", "xp_coinreward": "50,200",
               "xp_gemreward": "3,4"}]})";

// The comma lists hold one entry per level, counted from 0: a highest level of 1 needs two, here a
// price of 3 and then 4. Costs begin with 0 because level 0 may not be charged. The broken cases
// below find their spot by exact text, so a change of spelling or spacing here has to be made
// there too.
const std::string kIngredient =
    R"({"ingredient_name": "Cheese", "ingredient_id": 10, "ingredient_maxupgradelevel": 1, "ingredient_unlocklevel": 1,
        "ingredient_price": "3,4", "ingredient_coincost": "0,100", "ingredient_gemcost": "0,0",
        "ingredient_xpreward": "0,8", "ingredient_xpearned": 3})";

// A pizza street with one ingredient row; `row` replaces it.
std::string Street(const std::string& row = kIngredient) {
  // The row goes into the array as raw text, so two rows joined by a comma make a table of two.
  return R"(// Pizza street.
{"city": 1, "prefix": "Pizza_", "Ingredient_ID": [)" +
         row + R"(], "Product_ID": [], "Appliance_ID": [], "ExteriorUpgrades": [],
 "Missions": [{"mission_number": 1, "mission_title": "Tea", "mission_value": 1, "mission_description": "Tea.",
               "mission_xp": 20, "mission_coins": 80}]})";
}

// Changes the first match only. The searched text must occur: otherwise find gives npos and
// replace throws std::out_of_range, so an outdated pattern ends the test instead of baking an
// unbroken row.
std::string With(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

using BalanceBake = BakeTest;

TEST_F(BalanceBake, JoinsStreetSectionsBehindTheirPrefixes) {
  Write("shared.json", kShared);
  Write("01_pizza.json", Street());
  Outcome run =
      Bake({"balance", At("ServerData.json").string(), At("01_pizza.json").string(), At("shared.json").string()});
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // This parse takes no comments, so it also proves that the // lines of the sources did not reach
  // the output.
  auto document = nlohmann::json::parse(Read("ServerData.json"));
  EXPECT_EQ(document["Pizza_Ingredient_ID"][0]["ingredient_name"], "Cheese");
  EXPECT_EQ(document["Pizza_Missions"][0]["mission_title"], "Tea");
  // An empty section must still come out as an array. Indexing a key that is absent would add a
  // null here, which fails the check.
  EXPECT_TRUE(document["Pizza_ExteriorUpgrades"].is_array());
  EXPECT_EQ(document["BurnTime"][0]["ingredient_burntime"], 8);
  EXPECT_FALSE(document.contains("city"));
}

TEST_F(BalanceBake, ABrokenRowStopsTheBakeNamingTheFileAndRow) {
  struct Case {
    const char* what;
    std::string street;
    const char* message;
  };
  // Each case spoils one thing in a street that otherwise bakes, so the expected message belongs
  // to that change. Ids end at 133, which makes 134 the first one outside. Renaming a field both
  // removes a known name and adds a strange one, and the case expects the complaint about the
  // strange one.
  const Case cases[] = {
      {"list as a JSON array", Street(With(kIngredient, R"("3,4")", "[3,4]")), "ingredient_price"},
      {"list too short", Street(With(kIngredient, R"("3,4")", R"("3")")), "has 1 entries"},
      {"not a number", Street(With(kIngredient, R"("3,4")", R"("3,x")")), "\"x\""},
      {"cost charged at level 0", Street(With(kIngredient, R"("0,100")", R"("5,100")")), "entry 0 must be 0"},
      {"missing field", Street(With(kIngredient, R"("ingredient_xpearned": 3)", R"("extra": 3)")), "unknown field"},
      {"id outside the table", Street(With(kIngredient, R"("ingredient_id": 10)", R"("ingredient_id": 134)")),
       "outside 0 to 133"},
      {"id twice", Street(kIngredient + "," + kIngredient), "used twice"},
      {"wrong prefix", With(Street(), R"("prefix": "Pizza_")", R"("prefix": "")"), "has the prefix"},
  };
  Write("shared.json", kShared);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Overwrites the street of the case before, while shared.json stays valid throughout.
    Write("01_pizza.json", c.street);
    Outcome run = Bake({"balance", At("out.json").string(), At("01_pizza.json").string(), At("shared.json").string()});
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.output.find("01_pizza.json"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

}  // namespace
}  // namespace bake_test
