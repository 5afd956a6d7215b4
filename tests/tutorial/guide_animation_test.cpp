// The guide's animations over the first pasta level: each step plays the one
// its id asks for, some play it again a moment after they show, and the
// burnt-sauce steps look disappointed only the first time.

#include <gtest/gtest.h>

#include <string>

#include "platform/log.h"
#include "platform/ui_image.h"
#include "playtest/driver.h"
#include "playtest/level_open.h"
#include "shell/menu_fixture.h"
#include "shell/widgets/sprites.h"
#include "tutorial/guide_animation.h"
#include "tutorial/guide_figure.h"
#include "tutorial/on_boarding.h"
#include "tutorial/step_ids.h"

namespace kalvette::testing {
namespace {

class GuideAnimations : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRun();
    playtest::DriverOptions options;
    options.offline = true;
    std::string error;
    ASSERT_TRUE(driver.Start(options, &error)) << error;
    ASSERT_TRUE(playtest::OpenLevel(driver, {.street = 0, .level = 1}, &error)) << error;
    guide = OnBoarding::Instance();
    ASSERT_NE(guide, nullptr);
    guide->onBoardingPlaying = true;
  }
  void TearDown() override {
    EXPECT_EQ(driver.Errors(), 0) << platform::LastLogError();
    driver.Stop();
    ResetRun();
  }
  void Show(int step) {
    const int shown = GuideFigure::Instance()->shownStep;
    if (shown < 360) guide->HideInGameOnBoarding(static_cast<InGameBoardingIDs>(shown));
    guide->DisplayInGameOnBoarding(static_cast<InGameBoardingIDs>(step));
  }
  // The picture the guide of the shown step wears now.
  std::string Picture() {
    GuideAnimator* girl = GuideFigure::Instance()->Girl();
    if (!girl) return "no guide";
    const auto* image = girl->node().GetComponent<platform::UiImage>();
    for (const char* name :
         {"GuideIdle0", "GuideIdle1", "GuideIdle2", "GuideFold0", "GuideFold2", "GuideCelebrate0", "GuideCelebrate1",
          "GuideCelebrate2", "GuideDisappointed0", "GuideDisappointed2", "GuideHands0", "GuideHands2"}) {
      if (image && image->sprite && image->sprite == kit::FindSprite(name)) return name;
    }
    return "another picture";
  }
  playtest::Driver driver;
  OnBoarding* guide = nullptr;
};

TEST_F(GuideAnimations, AStepShownPlaysTheAnimationOfItsIdOnceOrInALoop) {
  struct Case {
    int step;
    const char* first;
    const char* later;  // two seconds on
  };
  // Idle loops (four frames of 0.45 s: two seconds on it is on its first again);
  // the others stop on their last frame.
  const Case cases[] = {{firstCustomerCameMsg, "GuideIdle0", "GuideIdle0"},
                        {customerWantsCoffeeMsg, "GuideFold0", "GuideFold2"},
                        {levelUpMsg1, "GuideCelebrate0", "GuideCelebrate2"},
                        {collectAllCoins, "GuideHands0", "GuideHands2"},
                        {sauceBurnedMsg, "GuideDisappointed0", "GuideDisappointed2"}};
  for (const Case& c : cases) {
    Show(c.step);
    EXPECT_EQ(Picture(), c.first) << "step " << c.step;
    driver.Wait(2);
    EXPECT_EQ(Picture(), c.later) << "step " << c.step;
  }
  Show(firstCustomerCameMsg);
  driver.Wait(0.5);
  EXPECT_EQ(Picture(), "GuideIdle1") << "the idle guide breathes";
}

TEST_F(GuideAnimations, SomeStepsPlayTheirAnimationAgainAFifthOfASecondOn) {
  // Both celebrate (0.18 s a frame); only the goals step starts it again at 0.2 s.
  Show(levelUpMsg1);
  driver.Wait(0.3);
  EXPECT_EQ(Picture(), "GuideCelebrate1");
  Show(achievementTapOnMissionBtn);
  driver.Wait(0.3);
  EXPECT_EQ(Picture(), "GuideCelebrate0") << "started again at 0.2 s";
  driver.Wait(1);
  EXPECT_EQ(Picture(), "GuideCelebrate2");
}

TEST_F(GuideAnimations, TheBurntSauceStepsLookDisappointedOnlyTheFirstTime) {
  EXPECT_FALSE(guide->isDisappointedAnimatedOnce);
  Show(sauceBurnedMsg);
  EXPECT_EQ(Picture(), "GuideDisappointed0");
  EXPECT_TRUE(guide->isDisappointedAnimatedOnce);
  for (int step : {sauceBurnedMsg, dropSauceInDustbinMsg}) {
    Show(step);
    EXPECT_EQ(Picture(), "GuideIdle0") << "step " << step;
  }
}

}  // namespace
}  // namespace kalvette::testing
