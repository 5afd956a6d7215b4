/*
 * Checks the mixer's voices in two ways. The first two tests open it and sleep, so they run in
 * real time under the SDL_AUDIODRIVER that DriverScope sets beforehand. The others skip Open and
 * pull interleaved stereo from MixForTest, counting on voices to advance by just the frames
 * rendered, so levels and lengths can be worked out by hand from the clips that Level and Ramp
 * build.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "platform/log.h"
#include "platform/mixer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// A clip holding one level throughout, or rising by a fixed step a frame.
std::shared_ptr<const AudioClip> Level(int frames, float level) {
  // One channel at the mixer's own rate, so at pitch 1 a clip frame lasts one output frame.
  std::vector<float> samples(frames, level);
  return AudioClip::FromSamples(samples, 1, kMixRate);
}

std::shared_ptr<const AudioClip> Ramp(int frames, float step) {
  std::vector<float> samples(frames);
  for (int i = 0; i < frames; ++i) samples[i] = i * step;
  return AudioClip::FromSamples(samples, 1, kMixRate);
}

// Frames of a render that carry any sound.
int SoundingFrames(const std::vector<float>& out) {
  int count = 0;
  // Two samples make a frame. A frame of exact zeros counts as silent, so clips measured this way
  // need a level other than zero.
  for (std::size_t i = 0; i < out.size(); i += 2) count += out[i] != 0 || out[i + 1] != 0;
  return count;
}

// Sets SDL's driver choice (null: let SDL pick) for one test and puts it back afterwards.
class DriverScope {
 public:
  explicit DriverScope(const char* driver) {
    // Copied into a string because the setenv below may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved_ = old;
    if (driver)
      ::setenv("SDL_AUDIODRIVER", driver, 1);
    else
      ::unsetenv("SDL_AUDIODRIVER");
  }
  ~DriverScope() {
    if (saved_)
      ::setenv("SDL_AUDIODRIVER", saved_->c_str(), 1);
    else
      ::unsetenv("SDL_AUDIODRIVER");
  }

 private:
  // Empty when the variable was not set, which the destructor must tell apart from set to an empty
  // string.
  std::optional<std::string> saved_;
};

// Whatever the machine has (a sound card or none), voices keep time; with
// none, one line says so.
TEST(Mixer, WithOrWithoutADeviceVoicesFinishOnTime) {
  // The cast gives all three elements one type; a bare nullptr would stop the list's type from
  // being deduced.
  for (const char* driver : {"dummy", "no-such-driver", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(driver ? driver : "the machine's own");
    DriverScope scope(driver);
    std::vector<std::string> infos;
    SetLogListener([&](LogLevel level, std::string_view text) {
      if (level == LogLevel::kInfo) infos.emplace_back(text);
    });
    Mixer mixer;
    bool audible = mixer.Open();
    // The listener holds a reference to infos, so it goes before infos does, and only messages
    // from construction and Open are counted.
    SetLogListener(nullptr);
    EXPECT_EQ(mixer.IsAudible(), audible);
    EXPECT_EQ(infos.size(), audible ? 0u : 1u);
    if (driver) EXPECT_FALSE(audible);

    // Half a second of sound, so the 600 ms sleep below outlasts it by 100 ms.
    auto clip = Level(kMixRate / 2, 0.5f);
    VoiceId once = mixer.Play(clip);
    VoiceId looping = mixer.Play(clip, {.loop = true, .group = AudioGroup::kMusic});
    EXPECT_NE(once, kNoVoice);
    EXPECT_TRUE(mixer.IsActive(once));
    std::this_thread::sleep_for(600ms);
    EXPECT_FALSE(mixer.IsActive(once)) << "half a second of sound is over";
    EXPECT_TRUE(mixer.IsActive(looping));
    mixer.Stop(looping);
    EXPECT_FALSE(mixer.IsActive(looping));
  }
}

TEST(Mixer, SilentVoicesHoldStillWhilePaused) {
  DriverScope scope("dummy");
  Mixer mixer;
  mixer.Open();
  // A fifth of a second: shorter than either 300 ms sleep, so the voice would be over by the first
  // check if paused time counted.
  VoiceId voice = mixer.Play(Level(kMixRate / 5, 0.5f));
  mixer.PauseAll(true);
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(mixer.IsActive(voice)) << "paused time does not count";
  mixer.PauseAll(false);
  std::this_thread::sleep_for(300ms);
  EXPECT_FALSE(mixer.IsActive(voice));
}

TEST(Mixer, VolumesMultiplyAndMuteSilencesOnlyItsGroup) {
  Mixer mixer;
  auto clip = Level(1000, 0.5f);
  VoiceId effect = mixer.Play(clip, {.volume = 0.5f});
  // Clip level times voice volume: 0.5 * 0.5 = 0.25. Each one-frame render uses up one of the
  // clip's 1000 frames, so the voices last through the whole test.
  EXPECT_NEAR(mixer.MixForTest(1)[0], 0.25f, 1e-4);

  mixer.SetGroupVolume(AudioGroup::kEffects, 0.5f);
  EXPECT_NEAR(mixer.MixForTest(1)[1], 0.125f, 1e-4);
  mixer.SetVolume(effect, 1.0f);
  EXPECT_NEAR(mixer.MixForTest(1)[0], 0.25f, 1e-4);

  mixer.Play(clip, {.volume = 0.2f, .group = AudioGroup::kMusic});
  mixer.SetGroupMuted(AudioGroup::kEffects, true);
  EXPECT_NEAR(mixer.MixForTest(1)[0], 0.1f, 1e-4) << "only the music is left";
  mixer.SetGroupMuted(AudioGroup::kEffects, false);
  // The group keeps its volume of 0.5 through the mute: 0.5 * 1.0 * 0.5 from the effect plus 0.5 *
  // 0.2 from the music.
  EXPECT_NEAR(mixer.MixForTest(1)[0], 0.35f, 1e-4);
}

TEST(Mixer, PitchChangesPlayingTime) {
  struct Case {
    float pitch;
    int frames;
  };
  for (Case c : {Case{1.0f, 1000}, Case{2.0f, 500}, Case{0.5f, 2000}}) {
    SCOPED_TRACE(c.pitch);
    Mixer mixer;
    VoiceId voice = mixer.Play(Level(1000, 0.5f), {.pitch = c.pitch});
    // 3000 frames outlast even the slowest case, 1000 / 0.5 = 2000, so the voice must end within
    // this one render.
    EXPECT_EQ(SoundingFrames(mixer.MixForTest(3000)), c.frames);
    EXPECT_FALSE(mixer.IsActive(voice));
  }
}

TEST(Mixer, PitchInterpolatesBetweenFrames) {
  Mixer mixer;
  mixer.Play(Ramp(100, 0.004f), {.pitch = 0.5f});
  auto out = mixer.MixForTest(6);
  // At half pitch, output frame i reads the clip at i / 2. Frame 1 falls between 0 and 0.004 and
  // must give 0.002; picking the nearest frame would miss it.
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(out[i * 2], i * 0.002f, 1e-4) << "frame " << i;
}

TEST(Mixer, LoopingGoesOnUntilTheLoopIsLifted) {
  Mixer mixer;
  VoiceId voice = mixer.Play(Level(100, 0.5f), {.loop = true});
  // Ten full passes of 100 frames and half of the eleventh, which leaves 50 frames to play once
  // the loop is lifted.
  EXPECT_EQ(SoundingFrames(mixer.MixForTest(1050)), 1050);
  EXPECT_TRUE(mixer.IsActive(voice));
  mixer.SetLoop(voice, false);
  EXPECT_EQ(SoundingFrames(mixer.MixForTest(1000)), 50) << "the current pass ends";
  EXPECT_FALSE(mixer.IsActive(voice));
}

TEST(Mixer, PauseHoldsVoicesWhereTheyAre) {
  Mixer mixer;
  VoiceId voice = mixer.Play(Level(1000, 0.5f));
  EXPECT_EQ(SoundingFrames(mixer.MixForTest(400)), 400);
  mixer.PauseAll(true);
  EXPECT_EQ(SoundingFrames(mixer.MixForTest(5000)), 0);
  EXPECT_TRUE(mixer.IsActive(voice));
  mixer.PauseAll(false);
  EXPECT_EQ(SoundingFrames(mixer.MixForTest(5000)), 600);
}

TEST(Mixer, ManyLoudVoicesNeverClip) {
  Mixer mixer;
  for (int i = 0; i < 40; ++i) mixer.Play(Level(500, i % 2 ? 1.0f : -1.0f), {.volume = 1.0f + i % 3});
  // These voices all push the same way, and their pitches from 1.0 to 1.4 end them at different
  // frames, so the limit is tested while the load changes too.
  for (int i = 0; i < 41; ++i) mixer.Play(Level(500, 1.0f), {.volume = 4.0f, .pitch = 1.0f + i * 0.01f});
  float peak = 0;
  for (float sample : mixer.MixForTest(1000)) {
    ASSERT_LE(std::fabs(sample), 1.0f);
    peak = std::max(peak, std::fabs(sample));
  }
  EXPECT_GT(peak, 0.9f) << "still loud, only limited";
}

TEST(Mixer, StopsAndOddValuesAreHarmless) {
  Mixer mixer;
  auto clip = Level(1000, 0.5f);
  VoiceId a = mixer.Play(clip);
  VoiceId b = mixer.Play(clip, {.pitch = -3.0f});
  // NaN spreads through any sum it enters, so one such voice could spoil the whole mix; the
  // isfinite loop below looks for that.
  mixer.Play(clip, {.volume = NAN, .pitch = NAN});
  EXPECT_EQ(mixer.Play(nullptr), kNoVoice);
  mixer.Stop(kNoVoice);
  mixer.Stop(12345);
  mixer.SetPitch(12345, 2.0f);
  mixer.Stop(a);
  EXPECT_FALSE(mixer.IsActive(a));
  EXPECT_TRUE(mixer.IsActive(b));
  for (float sample : mixer.MixForTest(100)) ASSERT_TRUE(std::isfinite(sample));
  mixer.StopAll();
  // Checked before the next render: stopping must take effect at once, not when the mixer next
  // runs.
  EXPECT_EQ(mixer.ActiveVoices(), 0);
  EXPECT_EQ(SoundingFrames(mixer.MixForTest(100)), 0);
}

}  // namespace
}  // namespace platform
