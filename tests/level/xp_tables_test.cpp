// The experience tables: fetched from the file storage, cached with their
// version, reused while the version holds, and never replaced by a reply that
// is not a readable document.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "kitchen/products.h"
#include "level/player_experience.h"
#include "level/xp_tables.h"
#include "level/xp_tables_curve.h"
#include "level/xp_tables_products.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/temp_folder.h"
#include "platform/world.h"
#include "sandbox/server.h"
#include "startup/upgrade_manager.h"
#include "state/vx_data.h"

namespace kalvette::testing {
namespace {

// A document whose chosen variant makes the first level cost `firstTarget`.
std::string Document(int firstTarget) {
  // Document(70) yields the target list "70,200,300": the curve's lists are comma-separated text
  // inside the JSON, while the ingredient values are a real array.
  return R"({"variant_a": {"PlayerXP": {"target": ")" + std::to_string(firstTarget) +
         R"(,200,300", "xp_coinreward": "10,20,30", "xp_gemreward": "1,2,3"},
                          "ingredientXp": {"ingredientXP": [7, 8]}}})";
}

// Runs the component against a local sandbox server whose files live in the test's temporary
// folder. Serve places a document there, Check asks for a version, and FirstTarget and Cached show
// what is in use and what is on disk.
class XpTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::World::Reset();
    platform::ResetLogErrors();
    platform::Services::Reset();
    platform::Services::SetDataFolder(folder / "data");
    VX_Data::UseAnonymousAccount();
    // Created only once the data folder and the account are set, because the cache file is looked
    // for under this path.
    std::filesystem::create_directories(VX_Data::GetMyPath());
    UpgradeManager::playerXP.reset();
    auto started = sandbox::Server::Start({.dataDir = folder / "sandbox"});
    ASSERT_TRUE(started) << started.Error();
    server = std::move(*started);
    XpRebalancing::storageHost = server->BaseUrl();
    platform::SceneManager::Register("Tables", [this](platform::Scene& scene) {
      tables = &scene.CreateNode("XpRebalancing").AddComponent<XpRebalancing>();
    });
    platform::SceneManager::Load("Tables");
    Frames(1);
  }
  // The world goes first, so the component is gone before the server it talks to. The host, the
  // curve and the product values are static and would otherwise carry over into the next test.
  void TearDown() override {
    platform::World::Reset();
    server.reset();
    XpRebalancing::storageHost.clear();
    UpgradeManager::playerXP.reset();
    ApplyProductXp(nlohmann::json::object());  // the built-in values for the next test
  }

  // The version lives only in the path, so serving the same version again overwrites its document.
  // A failed write is recorded, but the ASSERT leaves just this helper and not the calling test.
  void Serve(int version, std::string_view text) {
    const std::filesystem::path file = folder / "sandbox" / "files" / XpDocumentPath(version);
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(platform::WriteFileAtomic(file, text));
  }
  // Runs the check for a version and waits for any download it starts.
  void Check(int version) {
    tables->xpRebalancingVersion = version;
    tables->CheckVersion();
    // Passing the deadline is no failure in itself; the loop just stops and the caller's
    // expectations show what is missing.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (platform::Services::Http().InFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // No request in flight need not mean the reply has been fully acted on, so two more frames
    // follow.
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Polling comes before the step, so that a reply delivered by the poll is there for the same
      // frame's step.
      platform::Services::Http().Poll();
      platform::World::Get().Step();
    }
  }
  int FirstTarget() const { return PlayerExperience::Curve().target.front(); }
  // A missing cache file reads as empty text, which cannot equal a served document.
  std::string Cached() const {
    auto bytes = platform::ReadFile(VX_Data::GetMyPath() / XpRebalancing::kCacheFile);
    return bytes ? platform::ToText(*bytes) : "";
  }

  platform::testing::TempFolder folder;
  std::unique_ptr<sandbox::Server> server;
  XpRebalancing* tables = nullptr;
};

TEST_F(XpTablesTest, TheFirstRunDownloadsCachesRecordsAndAppliesTheVersionThenReusesTheCache) {
  Serve(1, Document(70));
  Check(1);
  EXPECT_EQ(FirstTarget(), 70);
  EXPECT_EQ(Cached(), Document(70));
  EXPECT_EQ(XpRebalancing::XpRebalancingVersionSaved.Get(), 1);

  // The same version again takes the cache: what the server holds now is not asked for.
  Serve(1, Document(90));
  // With the curve in memory dropped, 70 can come only from the cache: a download would give 90,
  // and the built-in curve starts at 50.
  UpgradeManager::playerXP.reset();
  Check(1);
  EXPECT_EQ(FirstTarget(), 70);

  // A new version replaces the cache.
  Serve(3, Document(120));
  Check(3);
  EXPECT_EQ(FirstTarget(), 120);
  EXPECT_EQ(Cached(), Document(120));
  EXPECT_EQ(XpRebalancing::XpRebalancingVersionSaved.Get(), 3);
}

TEST_F(XpTablesTest, AReplyThatIsNoDocumentKeepsTheCacheItsVersionAndTheValuesInUse) {
  Serve(1, Document(70));
  Check(1);
  struct Case {
    const char* what;
    std::string reply;
  };
  // The first two replies are not valid JSON; the cut one ends inside the target string, right
  // after its 8. The last two parse, but hold no usable curve for the chosen variant.
  const Case cases[] = {
      {"an error page", "<html><body>502 Bad Gateway</body></html>"},
      {"a reply cut short", Document(80).substr(0, 40)},
      {"a document without the chosen variant", R"({"variant_b": {}})"},
      {"lists that are no numbers", R"({"variant_a": {"PlayerXP": {"target": "ten,twenty"}}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The saved version stays 1 after a refused reply, so each case again asks for a version that
    // differs from it.
    Serve(2, c.reply);
    Check(2);
    EXPECT_EQ(FirstTarget(), 70);
    EXPECT_EQ(Cached(), Document(70));
    EXPECT_EQ(XpRebalancing::XpRebalancingVersionSaved.Get(), 1);
  }
}

TEST_F(XpTablesTest, TheChosenVariantsProductValuesReplaceTheBuiltInOnesAndABadOneChangesNothing) {
  const std::string document =
      R"({"variant_a": {"PlayerXP": {"target": "70,200,300"}, "productXp": {"mainBeverageXP": 9, "Taco_Flan_XP": 44}}})";
  Serve(1, document);
  Check(1);
  EXPECT_EQ(Products::mainBeverageXP, 9);
  EXPECT_EQ(Products::Taco_Flan_XP, 44);
  EXPECT_EQ(Products::SpecialItem2_XP, 5) << "a field the record lacks keeps the built-in value";

  // One bad field refuses the whole document: neither the valid Taco_Flan_XP of 1 nor the valid
  // first target of 80 may take effect, and the cache keeps the earlier text.
  Serve(2, R"({"variant_a": {"PlayerXP": {"target": "80,200,300"}, "productXp": {"mainBeverageXP": "nine",
                                                                                  "Taco_Flan_XP": 1}}})");
  Check(2);
  EXPECT_EQ(Products::mainBeverageXP, 9);
  EXPECT_EQ(Products::Taco_Flan_XP, 44) << "nothing of a table that fails is installed";
  EXPECT_EQ(FirstTarget(), 70);
  EXPECT_EQ(Cached(), document);
}

TEST_F(XpTablesTest, WithNothingToFetchTheBuiltInCurveStands) {
  Check(5);  // the storage has no such version
  EXPECT_EQ(PlayerExperience::Curve().target, BuiltInPlayerXP().target);
  EXPECT_EQ(BuiltInPlayerXP().target.size(), 30u);
  EXPECT_EQ(BuiltInPlayerXP().rewardedCoins.back(), 1200);
}

}  // namespace
}  // namespace kalvette::testing
