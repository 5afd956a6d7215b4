// Reading the upgrade sections and the experience curve of the balance document.

#include <string>

#include "upgrade_fixture.h"

namespace kalvette_test {
namespace {

using kalvette::UpgradeManager;

// Parses small JSON documents and reads the result back from static tables that hold one slot per
// street. ParseUpgradeData fills the upgrade tables and the first experience curve, and
// ParsePlayerData can replace that curve later. The tables outlive each call, so a test can parse
// twice and see what the second document changed; the fixture clears them between tests.
TEST_F(UpgradeTest, TheTablesFollowTheDocumentStreetByStreet) {
  json document = Document();
  document["Ingredient_ID"][0]["ingredient_name"] = "Penne \"rigate\"";
  Parse(document);

  // A street without a section still has its slot, with an empty list in it, so the size is 24
  // whatever the document names.
  ASSERT_EQ(UpgradeManager::ingredientUpgardePerCity.size(), 24u);
  const auto& pasta = UpgradeManager::ingredientUpgardePerCity[0].ingredientUpgrade;
  ASSERT_EQ(pasta.size(), 2u);
  EXPECT_EQ(pasta[0].ingredientName, "Penne  rigate");  // a quote becomes a blank, ends trimmed
  EXPECT_EQ(pasta[0].ingredientID, 1);
  EXPECT_EQ(pasta[0].maxUpgradeLevel, 3);
  EXPECT_EQ(pasta[0].price, (std::vector<int>{5, 6, 7, 8}));  // blanks around the commas
  EXPECT_EQ(kalvette::Ingredients::IngredientXP[1], 4);

  const auto& pan = UpgradeManager::applianceUpgradePerCity[0].applianceUpgrade.at(0);
  EXPECT_EQ(pan.preprationTime, (std::vector<int>{6, 5, 4, 3}));
  EXPECT_EQ(pan.capacity, (std::vector<int>{2, 3, 3, 4}));
  EXPECT_EQ(UpgradeManager::applianceUpgradePerCity[6].applianceUpgrade.size(), 4u);  // "BBQ_"

  const auto& awning = UpgradeManager::exteriorUpgradePerCity[13].interiorUpgrade.at(0);  // "TapasStreet_"
  EXPECT_EQ(awning.customerWaitTime, (std::vector<float>{0, 1.5f, 2.5f, 4}));
  EXPECT_EQ(awning.installTime.back(), 1560.0f);
  EXPECT_FALSE(awning.isUpgradeStarted);

  // Streets without sections, and the slot after the last street, have no rows.
  for (int slot : {2, 16, 17, 23}) {
    EXPECT_TRUE(UpgradeManager::productUpgradePerCity[static_cast<std::size_t>(slot)].productUpgrade.empty());
  }
  ASSERT_TRUE(UpgradeManager::playerXP);
  EXPECT_EQ(UpgradeManager::playerXP->target, (std::vector<int>{100, 250, 500}));
  EXPECT_EQ(UpgradeManager::playerXP->initialTarget, 100);
}

TEST_F(UpgradeTest, AnUnreadableDocumentChangesNothing) {
  Parse();
  const struct {
    const char* what;
    std::function<void(json&)> damage;
  } cases[] = {
      {"a list written as a JSON array", [](json& d) { d["Product_ID"][0]["product_price"] = json{1, 2, 3, 4}; }},
      {"a missing whole number", [](json& d) { d["Appliance_ID"][0].erase("appliance_maxupgradelevel"); }},
      {"an empty list", [](json& d) { d["ExteriorUpgrades"][1]["install_time"] = ""; }},
      {"a word in a list", [](json& d) { d["BBQ_Appliance_ID"][2]["capacity"] = "1,two,3"; }},
      {"an ingredient id past the table", [](json& d) { d["Ingredient_ID"][1]["ingredient_id"] = 134; }},
      {"a section that is not a list", [](json& d) { d["TapasStreet_ExteriorUpgrades"] = "none"; }},
  };
  for (const auto& c : cases) {
    json document = Document();
    // This edit and the price lists below are valid. They would show in the tables if rows were
    // written while later fields were still being read.
    document["Ingredient_ID"][0]["ingredient_xpearned"] = 99;
    for (auto& row : document["Product_ID"]) row["product_price"] = "1,1,1,1";
    // The damage goes in last: the price loop would otherwise overwrite the first case's JSON
    // array with a good list, and nothing would be thrown.
    c.damage(document);
    EXPECT_THROW(Parse(document), std::runtime_error) << c.what;
    EXPECT_EQ(UpgradeManager::productUpgradePerCity[0].productUpgrade[0].price, (std::vector<int>{10, 12, 14, 16}))
        << c.what;
    EXPECT_EQ(kalvette::Ingredients::IngredientXP[1], 4) << c.what;
  }
  // nlohmann's own parse error does not derive from std::runtime_error, so text that is not JSON
  // has to be reported the same way as a bad field.
  EXPECT_THROW(UpgradeManager::ParseUpgradeData("<html>busy</html>"), std::runtime_error);
  EXPECT_EQ(UpgradeManager::exteriorUpgradePerCity[13].interiorUpgrade.size(), 1u);
}

TEST_F(UpgradeTest, TheCurveIsKeptUntilTheExperienceTablesReplaceIt) {
  Parse();
  json later = Document();
  later["PlayerXP"][0]["target"] = "7,8";
  Parse(later);
  // The second document's 7,8 is ignored because a curve is already loaded.
  EXPECT_EQ(UpgradeManager::playerXP->target, (std::vector<int>{100, 250, 500}));
  UpgradeManager::ParsePlayerData(later.dump(), false);
  EXPECT_EQ(UpgradeManager::playerXP->target, (std::vector<int>{100, 250, 500}));
  // With true the curve is replaced, and a document holding nothing but PlayerXP is enough.
  UpgradeManager::ParsePlayerData(R"({"PlayerXP":[{"player_initial_target":50,"variable":1,"target":"7,8",
      "xp_coinreward":"1,1","xp_gemreward":"0,0"}]})",
                                  true);
  EXPECT_EQ(UpgradeManager::playerXP->target, (std::vector<int>{7, 8}));
  EXPECT_EQ(UpgradeManager::playerXP->initialTarget, 50);
}

}  // namespace
}  // namespace kalvette_test
