#include <gtest/gtest.h>

#include "platform/engine_fixture.h"
#include "platform/services.h"
#include "store/server_iap_handler.h"

namespace kalvette::testing {
namespace {

class StoreConfiguration : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::Services::SetPrefs(std::make_unique<platform::Preferences>(""));
    ServerIAPHandler::checkOfferInNextSession = false;
  }
  void TearDown() override {
    ServerIAPHandler::serverControlFileLiveVersion = std::string(ServerIAPHandler::kNoLiveVersion);
    ServerIAPHandler::checkOfferInNextSession = false;
    EngineTest::TearDown();
    platform::Services::Reset();
  }
};

// Nothing publishes a live version: the configuration builds no address and
// holds the cascade back for a next session, whatever version is stored.
TEST_F(StoreConfiguration, WithoutALiveVersionNothingIsFetchedAndTheCascadeWaits) {
  auto& handler = platform::CreateNode("ServerIAPHandler").AddComponent<ServerIAPHandler>();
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
  for (const Case& c : {Case{"1.0.0", true}, Case{"2.5.1", false}}) {
    SCOPED_TRACE(c.stored);
    ServerIAPHandler::checkOfferInNextSession = false;
    ServerIAPHandler::serverControlFileLocalVersion.Set(c.stored);
    ServerIAPHandler::serverControlFileLiveVersion = "2.5.1";
    auto& handler = platform::CreateNode("ServerIAPHandler").AddComponent<ServerIAPHandler>();
    EXPECT_EQ(ServerIAPHandler::checkOfferInNextSession, c.waits);
    EXPECT_EQ(handler.serverControlDataLivePath,
              "/Kalvette/Game+Config+Sheets/IAP/Android_2.5.1/ServerIAPConfigQA.txt");
  }
}

}  // namespace
}  // namespace kalvette::testing
