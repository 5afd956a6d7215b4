// The progress bar's fill follows its fill amount; the countdown reads as
// the time left in three forms and says once when it is over.

#include <gtest/gtest.h>

#include "platform/world.h"
#include "shell/widgets/countdown.h"
#include "shell/widgets/progress_bar.h"
#include "widgets_fixture.h"

using namespace kalvette;

TEST_F(WidgetTest, TheBarsFillIsAsWideAsTheProgressAndGoneAtNone) {
  kit::ProgressBar bar = kit::AddProgressBar(Canvas("Screen"), "Bar", kit::at::kCenter, {0, 0}, {420, 52});
  auto* fill = bar.fill.node().GetComponent<platform::UiRect>();
  float full = platform::FrameOf(*bar.fill.node().Parent()).box.size.x;
  struct Case {
    float amount;
    float width;  // of the full width; the rounded ends keep at least a circle
    bool shown;
  };
  for (Case c : {Case{0.5f, 0.5f, true}, Case{1, 1, true}, Case{1.5f, 1, true}, Case{0, 0, false}}) {
    kit::SetProgress(bar, c.amount);
    Frames(1);
    EXPECT_NEAR(fill->Size().x, c.width * full, 0.5f) << c.amount;
    EXPECT_EQ(bar.fill.Enabled(), c.shown) << c.amount;
  }
  kit::SetProgress(bar, 0.01f);
  Frames(1);
  EXPECT_GE(fill->Size().x, fill->Size().y) << "a sliver still has both rounded ends";
}

TEST(CountdownFormat, ReadsMinutesThenHoursThenDays) {
  struct Case {
    std::int64_t seconds;
    const char* shown;
  };
  for (Case c : {Case{-5, "00:00"}, Case{0, "00:00"}, Case{59, "00:59"}, Case{3599, "59:59"}, Case{3600, "01:00:00"},
                 Case{86399, "23:59:59"}, Case{86400, "1d 0h"}, Case{2 * 86400 + 5 * 3600 + 59, "2d 5h"}}) {
    EXPECT_EQ(kit::FormatCountdown(c.seconds), c.shown) << c.seconds;
  }
}

TEST_F(WidgetTest, ACountdownTicksInRealTimeAndFinishesOnce) {
  kit::CountdownWidget clock = kit::AddCountdown(Canvas("Screen"), "Clock", kit::at::kCenter, {0, 0});
  int finished = 0;
  clock.countdown.onFinished.Add(clock.countdown, [&finished] { ++finished; });
  clock.countdown.SetRemaining(2);
  EXPECT_EQ(clock.label.text, "00:02");
  platform::Time::SetTimeScale(0);  // a paused level does not stop it
  Frames(61);
  EXPECT_EQ(clock.label.text, "00:01");
  Frames(120);
  EXPECT_EQ(clock.label.text, "00:00");
  EXPECT_EQ(finished, 1);
  platform::Time::SetTimeScale(1);
}
