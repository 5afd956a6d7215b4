/*
 * Exercises ServerIAPHandler on nodes made by the tests, with no storage host set. Adding the
 * component compares the live version with the stored one and decides whether the cascade waits;
 * LocalizeData then hands a loaded document to the GetData listeners, and WriteFilesToLocal and
 * LoadFromDevice carry it to the device and back. Much of this state is static and outlives a
 * handler, so the versions have to be set before the component is added and cleared again after
 * the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include "platform/engine_fixture.h"
#include "platform/services.h"

#include "platform/temp_folder.h"
#include "save/pending_feature_values.h"
#include "shell/localization_server.h"
#include "state/vx_data.h"
#include "store/server_iap_handler.h"

namespace kalvette::testing {
namespace {

class StoreConfiguration : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::Services::SetPrefs(std::make_unique<platform::Preferences>(""));
    ServerIAPHandler::checkOfferInNextSession = false;
    ServerIAPHandler::storageHost.clear();  // a started game leaves its server's address behind
  }
  void TearDown() override {
    // The first test sets no live version of its own and counts on finding this one.
    ServerIAPHandler::serverControlFileLiveVersion = std::string(ServerIAPHandler::kNoLiveVersion);
    ServerIAPHandler::checkOfferInNextSession = false;
    ServerIAPHandler::serverControlJSONData.reset();
    ServerIAPHandler::serverControlFullJSON.reset();
    EngineTest::TearDown();
    platform::Services::Reset();
  }
};

// Nothing publishes a live version: the configuration builds no address and
// holds the cascade back for a next session, whatever version is stored.
TEST_F(StoreConfiguration, WithoutALiveVersionNothingIsFetchedAndTheCascadeWaits) {
  auto& handler = platform::CreateNode("ServerIAPHandler").AddComponent<ServerIAPHandler>();
  // No frame has run yet, so the decision is made while the component is being added.
  EXPECT_TRUE(ServerIAPHandler::checkOfferInNextSession);
  EXPECT_FALSE(handler.serverControlDataLivePath.has_value());
  handler.StartCustom();
  EXPECT_FALSE(handler.serverControlDataLivePath.has_value());
  EXPECT_EQ(ServerIAPHandler::Instance(), &handler);
}

TEST_F(StoreConfiguration, APublishedVersionNamesItsDocumentAndHoldsTheCascadeOnlyWhenNew) {
  struct Case {
    const char* stored;
    bool waits;
  };
  // The live version is 2.5.1 in both cases: a stored 1.0.0 differs, so the cascade waits, and a
  // stored 2.5.1 matches, so it does not.
  for (const Case& c : {Case{"1.0.0", true}, Case{"2.5.1", false}}) {
    SCOPED_TRACE(c.stored);
    // The first case leaves the flag true, which would fail the second one before its handler had
    // decided anything.
    ServerIAPHandler::checkOfferInNextSession = false;
    ServerIAPHandler::serverControlFileLocalVersion.Set(c.stored);
    ServerIAPHandler::serverControlFileLiveVersion = "2.5.1";
    auto& handler = platform::CreateNode("ServerIAPHandler").AddComponent<ServerIAPHandler>();
    EXPECT_EQ(ServerIAPHandler::checkOfferInNextSession, c.waits);
    EXPECT_EQ(handler.serverControlDataLivePath,
              "/Kalvette/Game+Config+Sheets/IAP/Android_2.5.1/ServerIAPConfigQA.txt");
  }
}

// A loaded document is written once more in the player's language, and handed
// to the store's readers after each later scene load.
TEST_F(StoreConfiguration, ALoadedDocumentIsLocalisedAndHandedOverAfterEachSceneLoad) {
  auto& handler = platform::CreateNode("ServerIAPHandler").AddComponent<ServerIAPHandler>();
  int deliveries = 0;
  std::string endPopup;
  handler.GetData.Add(handler, [&](const nlohmann::json& document) {
    ++deliveries;
    endPopup = document["offerData"][0]["offerEndPopup"].get<std::string>();
  });
  ServerIAPHandler::isRunning = false;
  // Called once, before there is a document: the call stays at work over later frames and picks
  // the document up when it appears.
  handler.LocalizeData();
  Frames(3);
  EXPECT_EQ(deliveries, 0) << "nothing is handed over before a document is loaded";
  // The popup's text is a key to be looked up, and the name "a" stands in both lists so that
  // gathering has a duplicate to drop.
  ServerIAPHandler::serverControlJSONData = R"({"offerData":[{"id":"a","offerEndPopup":"storeTitle","skuName":"a"}],)"
                                            R"("iapCoinsData":[{"skuName":"a"},{"skuName":"b"}]})";
  Frames(2);
  EXPECT_EQ(deliveries, 1);
  EXPECT_EQ(endPopup, ServerControlLocalization::Get("storeTitle"));
  // The raw document still holds the key, so the words are put into a copy and not into the loaded
  // text.
  EXPECT_EQ(ServerIAPHandler::RawDocument()->at("offerData")[0]["offerEndPopup"], "storeTitle");
  LoadScene("Next", [](platform::Scene&) {});
  Frames(4);
  EXPECT_EQ(deliveries, 2);
  // Product names gather once each, from the document's first two members.
  const nlohmann::json node = nlohmann::json::array({*ServerIAPHandler::RawDocument(), nlohmann::json::object()});
  // The lists give a, then a and b, which gather to a, b in the order first met. The empty second
  // member lacks both lists and adds nothing.
  EXPECT_EQ(handler.GetSKUs(node, {"offerData", "iapCoinsData"}), (std::vector<std::string>{"a", "b"}));
  // TearDown does not clear the localised document or the running flag, so the test does it here.
  ServerIAPHandler::serverControlJSONData.reset();
  ServerIAPHandler::serverControlLocalizedJSON.reset();
  ServerIAPHandler::isRunning = false;
}

// A configuration kept on the device is what the next load reads, under the version it came with.
TEST_F(StoreConfiguration, TheDeviceCopiesAreWhatTheNextLoadReads) {
  platform::testing::TempFolder folder;
  platform::Services::SetDataFolder(folder.Path());
  VX_Data::UseAnonymousAccount();
  ServerIAPHandler::serverControlFileLiveVersion = "4";
  // A count other than zero, so that the reset made by storing a new configuration can be seen
  // below.
  save::pending::OfferBuyCount.Set(3);
  auto& handler = platform::CreateNode("ServerIAPHandler").AddComponent<ServerIAPHandler>();
  std::filesystem::create_directories(VX_Data::GetMyPath());
  handler.serverControlLocalizationData = "KEY|English\nofferEnds|Ends soon\n";
  ASSERT_TRUE(handler.WriteFilesToLocal(R"({"offerData":[]})", {1, 2, 3}));
  EXPECT_EQ(ServerIAPHandler::serverControlFileLocalVersion.Get(), "4");
  EXPECT_EQ(save::pending::OfferBuyCount.Get(), 0);
  // With the copy in memory gone, the text compared below can only have come from the device.
  ServerIAPHandler::serverControlJSONData.reset();
  handler.LoadFromDevice();
  EXPECT_EQ(ServerIAPHandler::serverControlJSONData, R"({"offerData":[]})");
  EXPECT_TRUE(handler.isDownloadDone);
  ServerIAPHandler::serverControlJSONData.reset();
  ServerIAPHandler::serverControlFullJSON.reset();
}

}  // namespace
}  // namespace kalvette::testing
