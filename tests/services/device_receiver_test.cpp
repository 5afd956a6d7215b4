// The native side's messages to the game, sent through the device stand-in:
// the push-permission answer, the launching notification, the cloud's start
// and the cloud copy of the save.

#include <gtest/gtest.h>

#include "app/runtime.h"
#include "platform/scene.h"
#include "sandbox/native_bridge.h"
#include "sandbox/sandbox.h"
#include "save/cloud_data_manager.h"
#include "services/pn_permission_manager.h"
#include "services/receiver_for_ios.h"
#include "shell/menu_fixture.h"
#include "startup/google_play_services.h"

namespace kalvette::testing {
namespace {

class DeviceReceiver : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    Start("MainMenu");
    if (!ReceiverForIOS::instance()) platform::CreateNode("ReceiverForIOS").AddComponent<ReceiverForIOS>();
    driver.Frames(1);
  }
  void TearDown() override {
    ReceiverForIOS::notificationID = "null";
    GooglePlayServices::isiCloudInitComplete = false;
    GooglePlayServices::isLoadCalled = false;
    ShellTest::TearDown();
  }
  void Send(std::string method, std::string argument) {
    Runtime::LocalSandbox()->Native().SendToGame(std::move(method), std::move(argument));
    driver.Frames(2);
  }
};

TEST_F(DeviceReceiver, ThePushPermissionAnswerIsStoredEitherWay) {
  ASSERT_NE(PNPermissionManager::Instance(), nullptr);
  for (auto [answer, granted] :
       {std::pair{"true", true}, {"false", false}, {"TRUE", false}, {"true", true}, {"", false}}) {
    Send("PlayerGrantedPushPermission", answer);
    EXPECT_EQ(Global::IsPlayerAllowedPnFromNativePopup.Get(), granted) << answer;
    EXPECT_EQ(Global::IsPlayerChooseDontAllow.Get(), !granted) << answer;
  }
}

TEST_F(DeviceReceiver, TheNotificationIdAndTheCloudsStartAreKeptAndUnknownMessagesChangeNothing) {
  Send("ReceiverMethodForNotificationID", "42");
  EXPECT_EQ(ReceiverForIOS::notificationID, "42");
  Send("InitCloudCallback", "false");
  EXPECT_FALSE(GooglePlayServices::isiCloudInitComplete);
  Send("InitCloudCallback", "true");
  EXPECT_TRUE(GooglePlayServices::isiCloudInitComplete);
  Send("ReceiverMethodForKey", "anything");
  Send("NoSuchMethod", "x");
  EXPECT_EQ(ReceiverForIOS::notificationID, "42");
}

TEST_F(DeviceReceiver, NoCloudCopyArmsTheUploadAndACopyIsKeptForTheChoice) {
  Send("ReceiverMethod", "there is nothing here");
  EXPECT_TRUE(GooglePlayServices::isLoadCalled);
  GooglePlayServices::isLoadCalled = false;
  CloudDataManager* cloud = CloudDataManager::Instance();
  const std::string copy = cloud->GetPlayerLocalSave();
  Send("ReceiverMethod", copy);
  EXPECT_EQ(cloud->LoadedData, copy);
  // The save's own rule decides: this copy is the device's, so the device keeps its state and sends it up.
  EXPECT_TRUE(GooglePlayServices::isLoadCalled);
}

}  // namespace
}  // namespace kalvette::testing
