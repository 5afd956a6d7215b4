// The balance document's road from the shipped resource to the account's
// enciphered copy and into the catalogues.

#include <nlohmann/json.hpp>

#include "../state/state_fixture.h"
#include "kitchen/street_list_scope.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "platform/temp_folder.h"
#include "save/cipher_keys.h"
#include "save/ciphers.h"
#include "startup/config_response.h"
#include "startup/upgrade_manager.h"
#include "state/global_tables.h"
#include "state/remote_switches.h"

namespace kalvette {
namespace {

// The least document every catalogue accepts: the upgrade parse needs the
// experience curve.
std::string Document(int burnTime) {
  return R"({"PlayerXP":[{"target":"50,100","player_initial_target":"20","variable":"30",)"
         R"("xp_coinreward":"50,200","xp_gemreward":"3,4"}],"Invite":[{}],"BurnTime":[{"ingredient_burntime":)" +
         std::to_string(burnTime) + "}]}";
}

class BalanceDocument : public testing::StateTest {
 protected:
  BalanceDocument() {
    platform::ResetLogErrors();
    platform::Resources::SetOverride(shipped.Path());
    Global::gameData.clear();
    Global::dishBurnTime = 8;
  }
  ~BalanceDocument() override {
    EXPECT_EQ(platform::LogErrorCount(), expectedErrors) << platform::LastLogError();
    platform::Resources::SetOverride({});
    CipherKeys::Current() = CipherKeys{};
    Global::gameData.clear();
    Global::dishBurnTime = 8;
  }
  // The first street's stored keys take the form its descriptor gives.
  const testing::StreetListScope streets;

  void Ship(const std::string& text) {
    std::filesystem::create_directories(shipped.Path() / "data");
    ASSERT_TRUE(platform::WriteFileAtomic(shipped.Path() / ConfigResponse::ResourceName, text));
  }
  std::filesystem::path Copy() const { return VX_Data::GetMyPath() / ConfigResponse::SaveFile; }
  std::string CopyText(const std::string& key) const {
    auto bytes = platform::ReadFile(Copy());
    return bytes ? RijndaleEnc().Decrypt(*bytes, key) : std::string();
  }
  void WriteCopy(const std::string& text, const std::string& key) {
    auto bytes = RijndaleEnc().Encrypt(text, key);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(platform::WriteFileAtomic(Copy(), *bytes));
  }

  platform::testing::TempFolder shipped;
  int expectedErrors = 0;
};

TEST_F(BalanceDocument, FirstStartWritesTheCipheredCopyUnderTheSettingsKeyAndParsesIt) {
  CipherKeys::Current().fileKey = "0123456789abcdef0123456789ABCDEF";
  Ship(Document(11));
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  EXPECT_EQ(Global::gameData, Document(11));
  EXPECT_EQ(Global::dishBurnTime, 11);
  auto raw = platform::ReadFile(Copy());
  ASSERT_TRUE(raw);
  EXPECT_EQ(platform::ToText(*raw).find("BurnTime"), std::string::npos) << "the copy is stored in the clear";
  EXPECT_EQ(CopyText("0123456789abcdef0123456789ABCDEF"), Document(11));
  EXPECT_EQ(ConfigResponse::JsonEncryptionKey(), "0123456789abcdef0123456789ABCDEF");
}

TEST_F(BalanceDocument, TheStoredCopyStandsUntilTheGameShipsAChangedDocumentOrANewVersion) {
  Ship(Document(11));
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  // The stored copy is read as it stands, not rebuilt, while the shipped document is the one it came from.
  WriteCopy(Document(12), ConfigResponse::JsonEncryptionKey());
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  EXPECT_EQ(Global::dishBurnTime, 12);
  // A game update with a changed document replaces the copy: the player gets the new prices.
  Ship(Document(13));
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  EXPECT_EQ(Global::dishBurnTime, 13);
  EXPECT_EQ(CopyText(ConfigResponse::JsonEncryptionKey()), Document(13));
  // A copy left by a build that kept no digest beside it is made again too.
  std::filesystem::remove(std::filesystem::path(Copy()).replace_extension(".digest"));
  WriteCopy(Document(12), ConfigResponse::JsonEncryptionKey());
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  EXPECT_EQ(Global::dishBurnTime, 13);
  // A new version code deletes the copy (the splash does that), and the next
  // start makes it from the shipped document.
  std::filesystem::remove(Copy());
  Ship(Document(14));
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  EXPECT_EQ(Global::dishBurnTime, 14);
  EXPECT_EQ(CopyText(ConfigResponse::JsonEncryptionKey()), Document(14));
}

TEST_F(BalanceDocument, ADamagedCopyIsRebuiltFromTheShippedDocument) {
  Ship(Document(11));
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  auto good = platform::ReadFile(Copy());
  ASSERT_TRUE(good);
  struct Case {
    const char* what;
    platform::Bytes bytes;
  };
  auto otherKey = RijndaleEnc().Encrypt(Document(12), "ZYXWVUTSRQPONMLKJIHGFEDCBA987654");
  ASSERT_TRUE(otherKey);
  auto notJson = RijndaleEnc().Encrypt("{\"BurnTime\":[", ConfigResponse::JsonEncryptionKey());
  ASSERT_TRUE(notJson);
  std::string deep = R"({"BurnTime":[)";
  for (int i = 0; i < 100'000; ++i) deep += R"({"a":)";
  deep += "1" + std::string(100'000, '}') + "]}";
  auto nested = RijndaleEnc().Encrypt(deep, ConfigResponse::JsonEncryptionKey());
  ASSERT_TRUE(nested);
  const Case cases[] = {
      {"empty file", {}},
      {"not ciphered", platform::Bytes{'h', 'e', 'l', 'l', 'o'}},
      {"cut short", platform::Bytes(good->begin(), good->begin() + 20)},
      {"another key", *otherKey},
      {"ciphered text that is no document", *notJson},
      {"ciphered text nested 100,000 deep", *nested},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(platform::WriteFileAtomic(Copy(), platform::ByteView(c.bytes)));
    Global::dishBurnTime = 8;
    ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
    EXPECT_EQ(Global::dishBurnTime, 11);
    EXPECT_EQ(CopyText(ConfigResponse::JsonEncryptionKey()), Document(11));
  }
}

TEST_F(BalanceDocument, AFailingCatalogueIsLoggedAndEndsTheParseThere) {
  // Without "BurnTime" the last catalogue fails; the text is still kept.
  std::string noBurnTime = Document(11);
  noBurnTime.erase(noBurnTime.find(R"(,"BurnTime")"));
  noBurnTime += "}";
  Ship(noBurnTime);
  ASSERT_TRUE(ConfigResponse::LoadBalanceDocument());
  EXPECT_EQ(Global::gameData, noBurnTime);
  EXPECT_EQ(Global::dishBurnTime, 8);
  EXPECT_NE(platform::LastLogError().find("BurnTime"), std::string::npos) << platform::LastLogError();
  ConfigResponse::ParseGameDataResult("not a document");
  EXPECT_EQ(Global::gameData, "not a document");
  expectedErrors = 2;
}

TEST_F(BalanceDocument, NothingToReadIsReportedAndLeavesNoText) {
  std::filesystem::path root = platform::Resources::Root();
  platform::Resources::SetRoot(shipped.Path());
  EXPECT_FALSE(ConfigResponse::LoadBalanceDocument());
  EXPECT_TRUE(Global::gameData.empty());
  platform::Resources::SetRoot(root);
  expectedErrors = 1;
}

// The document the game ships, as the bake joined it.
TEST(ShippedBalanceDocument, HoldsEveryStreetAndEverySharedSection) {
  auto text = platform::Resources::ReadText(ConfigResponse::ResourceName);
  ASSERT_TRUE(text);
  auto document = nlohmann::json::parse(*text);
  for (std::string_view prefix : kStreetPrefixes) {
    SCOPED_TRACE(prefix);
    for (const char* word : {"Ingredient_ID", "Product_ID", "Appliance_ID", "ExteriorUpgrades"})
      EXPECT_FALSE(document.at(std::string(prefix) + word).empty()) << word;
    EXPECT_FALSE(document.at(std::string(prefix) + "Missions").empty());
  }
  for (const char* section : {"Daily reward", "IAP", "Invite", "Achievements", "BurnTime", "PlayerXP"})
    EXPECT_FALSE(document.at(section).empty()) << section;
  // The pasta street's rows are addressed by position from its kitchen and stored levels.
  EXPECT_EQ(document["Ingredient_ID"].size(), 7u);
  EXPECT_EQ(document["Product_ID"].size(), 6u);
  EXPECT_EQ(document["Appliance_ID"].size(), 7u);
  EXPECT_EQ(document["Daily reward"].size(), 28u);
  EXPECT_EQ(document["Achievements"].size(), 59u);
}

}  // namespace
}  // namespace kalvette

namespace kalvette {
namespace {

// Every catalogue reads the shipped document without a complaint, and the
// upgrade tables come out with all seventeen streets.
TEST_F(BalanceDocument, TheShippedDocumentParsesThroughEveryCatalogue) {
  auto text = platform::Resources::ReadText(ConfigResponse::ResourceName);
  ASSERT_TRUE(text);
  ConfigResponse::ParseGameDataResult(*text);
  EXPECT_EQ(platform::LogErrorCount(), 0) << platform::LastLogError();
  ASSERT_GE(UpgradeManager::productUpgradePerCity.size(), 17u);
  for (std::size_t city = 0; city < 17; ++city) {
    SCOPED_TRACE(city);
    EXPECT_FALSE(UpgradeManager::productUpgradePerCity[city].productUpgrade.empty());
    EXPECT_FALSE(UpgradeManager::exteriorUpgradePerCity[city].interiorUpgrade.empty());
  }
}

}  // namespace
}  // namespace kalvette
