// The live-operations service's in-app message, served by the stand-in: it
// shows over the city map with the service's words, keeps touches off the
// game until a moment after it closes, and shows once a run. By default the
// stand-in serves none.

#include <gtest/gtest.h>

#include "analytics/swrve_manager.h"
#include "app/runtime.h"
#include "platform/ui_label.h"
#include "sandbox/sandbox.h"
#include "sandbox/server.h"
#include "sandbox/switch_file.h"
#include "shell/menu_fixture.h"

namespace kalvette::testing {
namespace {

class InAppMessage : public ShellTest {
 protected:
  SwrveManager& Live() { return *SwrveManager::GetInstance(); }
  // Away from the city map and back: the service is asked again.
  void ComeBackToTheMap() {
    Menu().changeState(StateID::CareerState, true);
    driver.Wait(0.2);
    Menu().changeState(StateID::CitySelectionState, true);
    for (int i = 0; i < 100 && !Live().InAppMessageShown(); ++i) driver.Wait(0.05);
  }
};

TEST_F(InAppMessage, AMessageShowsOnceBlocksTouchesAndItsLayerGoesJustAfterItCloses) {
  Start("MainMenu");
  driver.Wait(0.5);
  ComeBackToTheMap();
  EXPECT_FALSE(Live().InAppMessageShown()) << "the stand-in serves none by default";
  EXPECT_FALSE(Live().IsIamEnabled());

  Runtime::LocalSandbox()->GetServer().Switches().SetInAppMessage("spring", "Spring menu", "Fresh dishes today!");
  ComeBackToTheMap();
  ASSERT_TRUE(Live().InAppMessageShown());
  EXPECT_TRUE(Live().IsIamEnabled());
  EXPECT_TRUE(Visible("InAppMessage/Window/Content/Body"));
  const platform::Node* body = driver.Find("InAppMessage/Window/Content/Body");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->GetComponent<platform::UiLabel>()->text, "Fresh dishes today!");

  Tap("InAppMessage/Window/CloseButton");
  EXPECT_FALSE(Live().InAppMessageShown());
  EXPECT_NE(Live().iamClosedTime, -1) << "the layer waits a moment";
  for (int i = 0; i < 60 && Live().IsIamEnabled(); ++i) driver.Frames(1);
  EXPECT_FALSE(Live().IsIamEnabled());
  EXPECT_EQ(Live().iamClosedTime, -1);

  ComeBackToTheMap();
  EXPECT_FALSE(Live().InAppMessageShown()) << "a message shows once a run";
  Runtime::LocalSandbox()->GetServer().Switches().ClearInAppMessages();
}

}  // namespace
}  // namespace kalvette::testing
