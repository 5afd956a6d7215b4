#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/engine_fixture.h"
#include "platform/services.h"

using namespace platform;

namespace {

// Stands in for the device and notes what it was told.
class FakeOutput : public AudioSourceOutput {
 public:
  std::map<VoiceId, PlayOptions> sounding;
  std::vector<std::string> log;
  VoiceId next = kNoVoice;

  VoiceId Play(std::shared_ptr<const AudioClip>, const PlayOptions& s) override {
    sounding[++next] = s;
    log.push_back("play " + std::to_string(next));
    return next;
  }
  void Stop(VoiceId v) override {
    sounding.erase(v);
    log.push_back("stop " + std::to_string(v));
  }
  void SetVolume(VoiceId v, float volume) override { sounding[v].volume = volume; }
  void SetPitch(VoiceId v, float pitch) override { sounding[v].pitch = pitch; }
};

class SoundSources : public EngineTest {
 protected:
  void TearDown() override {
    SetAudioSourceOutput(nullptr);
    EngineTest::TearDown();
  }
  AudioSource& Source() {
    AudioSource* s = nullptr;
    LoadScene("Menu", [&](Scene& scene) { s = &scene.CreateNode("Sound").AddComponent<AudioSource>(); });
    return *s;
  }
  // Silence of an exact length: mono at the mixer's own rate needs no conversion.
  static std::shared_ptr<const AudioClip> Clip(double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kMixRate), 0.f);
    return AudioClip::FromSamples(samples, 1, kMixRate);
  }
};

}  // namespace

// Through the game's mixer, which has no sound card here and runs silent.
TEST_F(SoundSources, FinishesAfterLengthOverPitchWithNoDevice) {
  AudioSource& s = Source();
  s.clip = Clip(1);
  s.pitch = 2;
  Time::SetTimeScale(0);  // the game stopped; sounds go on
  int voices = Services::Audio().ActiveVoices();
  s.Play();
  EXPECT_EQ(Services::Audio().ActiveVoices(), voices + 1);
  Frames(29);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_NEAR(s.PlaybackTime(), 29 * 2 * FrameClock::kStep, 1e-9);
  Frames(1);
  EXPECT_FALSE(s.IsPlaying());                          // half a second: one second of clip at twice the speed
  EXPECT_EQ(Services::Audio().ActiveVoices(), voices);  // the mixer was told, though its clock had not got there

  s.PlayOneShot(Clip(0.5), 0.5f);  // a one-shot counts as playing too
  EXPECT_TRUE(s.IsPlaying());
  Frames(15);
  EXPECT_FALSE(s.IsPlaying());

  s.loop = true;
  s.Play();
  Frames(600);
  EXPECT_TRUE(s.IsPlaying());
  s.Stop();
  EXPECT_FALSE(s.IsPlaying());
}

TEST_F(SoundSources, TellsTheDeviceWhatToPlayChangeAndStop) {
  FakeOutput out;
  SetAudioSourceOutput(&out);
  AudioSource& s = Source();
  s.clip = Clip(2);
  s.volume = 0.8f;
  s.group = AudioSource::Group::kMusic;
  s.Play();
  ASSERT_EQ(out.sounding.size(), 1u);
  EXPECT_EQ(out.sounding[1].volume, 0.8f);
  EXPECT_EQ(out.sounding[1].group, AudioSource::Group::kMusic);
  Frames(60);
  s.pitch = 2;  // the second half of the clip goes twice as fast
  s.mute = true;
  Frames(1);
  EXPECT_EQ(out.sounding[1].pitch, 2);
  EXPECT_EQ(out.sounding[1].volume, 0);
  Frames(28);
  EXPECT_TRUE(s.IsPlaying());
  EXPECT_EQ(out.log, (std::vector<std::string>{"play 1"}));
  Frames(2);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(out.log, (std::vector<std::string>{"play 1", "stop 1"}));  // told once its time was up

  s.loop = true;
  s.Play();
  s.SetEnabled(false);  // switching a source off silences it
  EXPECT_TRUE(out.sounding.empty());
  s.playOnAwake = true;
  s.SetEnabled(true);  // and on again plays it from the top
  EXPECT_EQ(out.sounding.size(), 1u);
  Destroy(s.node());
  Frames(1);
  EXPECT_TRUE(out.sounding.empty());
}

TEST_F(SoundSources, PauseHoldsThePlace) {
  AudioSource& s = Source();
  s.clip = Clip(1);
  s.Play();
  Frames(30);
  s.Pause();
  Frames(120);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_NEAR(s.PlaybackTime(), 0.5, 1e-9);
  s.UnPause();
  EXPECT_TRUE(s.IsPlaying());
  Frames(30);
  EXPECT_FALSE(s.IsPlaying());
}
