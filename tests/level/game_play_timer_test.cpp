// The once-a-second beat of level time follows the game's time scale.

#include "level/game_play_timer.h"
#include "platform/engine_fixture.h"

namespace {

struct BeatCounter : platform::Component {
  int beats = 0;
  void Beat() { ++beats; }
};

class GamePlayTimerTest : public EngineTest {
 protected:
  // The time scale and the timer event are static and outlive the scene. The event is cleared
  // before the base class tears down, so no handler bound to this test's counter stays registered
  // for the next one.
  void TearDown() override {
    platform::Time::SetTimeScale(1);
    kalvette::GamePlayTimer::scaledTimerEvent.Clear();
    EngineTest::TearDown();
  }
  // Frames are counted at 60 to a second and the fraction is dropped, so 1.02 s runs 61 frames.
  void Seconds(double s) { Frames(static_cast<int>(s * 60)); }
};

TEST_F(GamePlayTimerTest, BeatsEverySecondOfGameTimeAndStandsStillWhenPaused) {
  BeatCounter* counter = nullptr;
  LoadScene("Beat", [&counter](platform::Scene& s) {
    s.CreateNode("Timer").AddComponent<kalvette::GamePlayTimer>();
    counter = &s.CreateNode("Counter").AddComponent<BeatCounter>();
  });
  kalvette::GamePlayTimer::scaledTimerEvent.Add(*counter, &BeatCounter::Beat);
  Seconds(2.05);
  EXPECT_EQ(counter->beats, 2);
  platform::Time::SetTimeScale(0);
  Seconds(2);
  EXPECT_EQ(counter->beats, 2) << "no beat while time stands still";
  platform::Time::SetTimeScale(2);
  // 61 frames at double speed are about 2.03 s of game time, enough for two more beats.
  Seconds(1.02);
  EXPECT_EQ(counter->beats, 4) << "twice a real second at double speed";
}

}  // namespace
