// A lesson's speech panel over the first pasta level: the guide stands inside
// it at the side the text reads from, wherever the panel is put.

#include <gtest/gtest.h>

#include <string>

#include "platform/inspect.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui_rect.h"
#include "playtest/driver.h"
#include "playtest/level_open.h"
#include "shell/menu_fixture.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_ids.h"

namespace kalvette::testing {
namespace {

class GuidePanel : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ResetRun();
    playtest::DriverOptions options;
    options.offline = true;
    options.language = GetParam();
    std::string error;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
    ASSERT_TRUE(playtest::OpenLevel(driver, {.street = 0, .level = 1}, &error)) << error;
    driver.Wait(5);  // a customer waits, so the steps have their targets
  }
  void TearDown() override {
    EXPECT_EQ(driver.Errors(), 0) << platform::LastLogError();
    driver.Stop();
    ResetRun();
  }
  playtest::Driver driver;
};

TEST_P(GuidePanel, TheGuideStandsInsideHerPanelAtTheTextsStart) {
  const bool rightToLeft = std::string(GetParam()) == "Arabic";
  OnBoarding* guide = OnBoarding::Instance();
  ASSERT_NE(guide, nullptr);
  // Panels at the top right edge and at the bottom left one.
  for (int step : {firstCustomerCameMsg, tapNPourRedSauceMsg, garlicBreadReadyMsg}) {
    guide->onBoardingPlaying = true;
    guide->DisplayInGameOnBoarding(static_cast<InGameBoardingIDs>(step));
    driver.Frames(3);
    platform::Node* panel = guide->inGameOnBoardingObjs[static_cast<std::size_t>(step)].Get();
    ASSERT_TRUE(panel && panel->ActiveInHierarchy()) << step;
    const glm::vec4 box = panel->GetComponent<platform::UiRect>()->ScreenRect();
    const glm::vec4 girl = platform::inspect::Inspect(*panel->Find("Girl Object_Left")).rect;
    const glm::vec4 bubble = platform::inspect::Inspect(*panel->Find("Bubble")).rect;
    EXPECT_GE(girl.x, box.x - 1) << "step " << step;
    EXPECT_LE(girl.x + girl.z, box.x + box.z + 1) << "step " << step;
    EXPECT_EQ(girl.x > bubble.x, rightToLeft) << "step " << step;
    guide->HideInGameOnBoarding(static_cast<InGameBoardingIDs>(step));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, GuidePanel, ::testing::Values("English", "Arabic"));

}  // namespace
}  // namespace kalvette::testing
