// The winter music player and the small sound pieces on scene objects.

#include <gtest/gtest.h>

#include "platform/collider.h"
#include "shell/seasonal_music.h"
#include "shell/sound_clips.h"
#include "shell/sound_splash.h"
#include "shell/sound_test_fixture.h"
#include "shell/sound_voice.h"

namespace kalvette_test {
namespace {

using kalvette::ChristmasMusicManager;
using kalvette::ChristmasSoundState;
using kalvette::SoundClips;
namespace Global = kalvette::Global;

// Exercises the seasonal music player and the sound components on scene objects, over the scene
// and recording device that SoundTest sets up. AddPlayer wires a player by hand, then the tests
// step frames and read the source's clip, volume and mute. The later test does the same for
// voices, star, wheel pointer and splash, switching the settings off partway. The fixture replaces
// the preferences before and after each test.
class SeasonalMusic : public SoundTest {
 protected:
  // Clears playOnAwake before any frame runs, so a sounding source can be put down to PlayBGSound.
  ChristmasMusicManager& AddPlayer(platform::Node& node) {
    auto& player = node.AddComponent<ChristmasMusicManager>();
    auto& source = node.AddComponent<platform::AudioSource>();
    source.playOnAwake = false;
    player.bgSoundPlay = platform::Ref<platform::AudioSource>(source);
    // Slot order matters: the tests expect bgChristmasLoop to pick slot 1 and
    // bgChristmasInGameLoop slot 0.
    for (size_t i = 0; i < 2; ++i) player.christmasSoundClips[i] = SoundClips::Load(SoundClips::kSeasonalTracks[i]);
    return player;
  }
};

TEST_F(SeasonalMusic, FadesOutAtOnceAndBackInOverTwoSecondsOfGameTime) {
  ChristmasMusicManager& player = AddPlayer(platform::CreateNode("Seasonal"));
  Frames(1);
  platform::AudioSource& music = *player.bgSoundPlay;
  player.PlayBGSound(ChristmasSoundState::bgChristmasLoop);
  EXPECT_EQ(music.clip, player.christmasSoundClips[1]);
  EXPECT_TRUE(music.IsPlaying());
  // A little past the two second fade, so rounding to whole frames can't leave the volume just
  // short of 1.
  Wait(2.1);
  EXPECT_FLOAT_EQ(music.volume, 1);

  // No frame runs between this call and the checks, so volume and mute must change inside the call
  // itself, whatever duration is passed.
  player.FadeOut(player.bgSoundPlay, 0.01f);
  EXPECT_FLOAT_EQ(music.volume, 0);
  EXPECT_TRUE(music.mute);
  player.FadeIn();
  EXPECT_FALSE(music.mute);
  // One of two seconds gives a volume near 0.5; the tolerance covers whole frame steps.
  Wait(1);
  EXPECT_NEAR(music.volume, 0.5f, 0.02f);
  Wait(1.1);
  EXPECT_FLOAT_EQ(music.volume, 1);

  Global::isBGMusicOn.Set(false);
  player.FadeOut(player.bgSoundPlay);
  player.PlayBGSound(ChristmasSoundState::bgChristmasInGameLoop);
  Wait(2.1);
  EXPECT_EQ(music.clip, player.christmasSoundClips[0]);
  EXPECT_TRUE(music.mute) << "music is off";
  EXPECT_FLOAT_EQ(music.volume, 1) << "the fade runs all the same";
}

TEST_F(SeasonalMusic, TheFirstPlayerOutlivesSceneLoadsAndLaterCopiesGo) {
  ChristmasMusicManager& first = AddPlayer(platform::CreateNode("Seasonal"));
  // Lets the first player take its place as the instance before a scene with a second one loads.
  Frames(1);
  LoadScene("Map", [this](platform::Scene& scene) { AddPlayer(scene.CreateNode("Seasonal")); });
  Frames(1);
  EXPECT_TRUE(first.Alive());
  EXPECT_EQ(ChristmasMusicManager::Instance(), &first);
  EXPECT_EQ(platform::FindObjectsOfType<ChristmasMusicManager>(true).size(), 1u);
}

using SoundPieces = SoundTest;

TEST_F(SoundPieces, CharactersStarsWheelAndSplashFollowTheEffectsSetting) {
  platform::Node& character = platform::CreateNode("Customer");
  auto& voice = character.AddComponent<kalvette::PlayNPCSound>();
  auto& mouth = character.AddComponent<platform::AudioSource>();
  auto& star = platform::CreateNode("Star");
  auto& starSource = star.AddComponent<platform::AudioSource>();
  star.AddComponent<kalvette::EnableStarSound>();
  auto& splash = kalvette::AddSplashSounds(platform::CreateNode("Splash"));
  auto& peg = platform::CreateNode("Peg");
  auto& pegBox = peg.AddComponent<platform::BoxCollider>();
  peg.AddComponent<kalvette::SoundTag>().tag = kalvette::PlayArrowSound::kPegTag;
  auto& pointer = platform::CreateNode("Pointer").AddComponent<kalvette::PlayArrowSound>();
  auto& rim = platform::CreateNode("Rim").AddComponent<platform::BoxCollider>();

  int voices = static_cast<int>(manager->customerSound.size());
  // Valid indexes run from 0 to size - 1: with five voices, 5 must be ignored and 4 must play.
  voice.PlaySound(voices);  // one past the last
  EXPECT_FALSE(mouth.IsPlaying());
  voice.PlaySound(voices - 1);
  EXPECT_TRUE(mouth.IsPlaying());
  voice.StopAnyVoice();
  EXPECT_FALSE(mouth.IsPlaying());
  // The rim carries no SoundTag, so touching it must list no effect.
  pointer.OnTriggerEnter(rim);
  EXPECT_EQ(ListedEffects(), 0);
  pointer.OnTriggerEnter(pegBox);
  EXPECT_EQ(ListedEffects(), 1) << "a tick for the coin peg";

  Global::isSfxOn.Set(false);
  // The setting changed after the star was built; switching the star off and on makes it take the
  // new value.
  star.SetActive(false);
  star.SetActive(true);
  EXPECT_TRUE(starSource.mute);
  voice.PlaySound(0);
  splash.PlayTapSound();
  EXPECT_FALSE(mouth.IsPlaying());
  EXPECT_FALSE(splash.sfxSource->IsPlaying());
  Global::isBGMusicOn.Set(false);
  splash.PlayBGSound();
  EXPECT_FALSE(splash.bgMusicSource->IsPlaying());
}

}  // namespace
}  // namespace kalvette_test
