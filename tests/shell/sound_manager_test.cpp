// The sound player: music on its own source, effects on sources of their own
// that go away on time, with no sound card.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "kitchens/barbecue/bbq_sounds.h"
#include "kitchens/ramen/ramen_sounds.h"
#include "kitchens/texmex/texmex_street.h"
#include "platform/engine.h"
#include "shell/effects_ahead.h"
#include "shell/sound_clips.h"
#include "shell/sound_state.h"
#include "shell/sound_test_fixture.h"

namespace kalvette_test {
namespace {

using kalvette::SoundManager;
namespace Global = kalvette::Global;
using kalvette::SoundState;
namespace BbqSound = kalvette::BbqSound;
namespace RamenSound = kalvette::RamenSound;

using SoundPlayer = SoundTest;

TEST_F(SoundPlayer, MusicLoopsOnItsSourceAndEffectsLeaveTheMusicIdsAlone) {
  platform::AudioSource& music = *manager->bgMusicSource;
  manager->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  EXPECT_EQ(music.clip, manager->audioClips[0]);
  EXPECT_TRUE(music.loop);
  EXPECT_FLOAT_EQ(music.volume, 1);
  for (auto id : {SoundState::BG_MUSIC_MAIN, SoundState::BG_MUSIC_GAMEPLAY, BbqSound::SFX_BBQ_BG,
                  SoundState::BG_PARTY_SOUND, SoundState::PARTY_BUS_SEA_AMBIENCE}) {
    manager->PlaySFX(id);
  }
  EXPECT_EQ(EffectSources(), 0);
  EXPECT_EQ(music.clip, manager->audioClips[0]);

  Wait(SlotSeconds(0) + 1);
  EXPECT_TRUE(music.IsPlaying()) << "the menu tune goes round again";

  manager->PlayBGSound(SoundState::BG_MUSIC_GAMEPLAY);
  EXPECT_EQ(music.clip, manager->audioClips[1]);
  EXPECT_FLOAT_EQ(music.volume, manager->inGameBGVol);
  Wait(2);
  double into = music.PlaybackTime();
  manager->PlayBGSound(SoundState::BG_MUSIC_GAMEPLAY);
  EXPECT_GE(music.PlaybackTime(), into) << "asking again does not start the tune over";
  Wait(SlotSeconds(1));
  EXPECT_TRUE(music.IsPlaying());
}

TEST_F(SoundPlayer, KitchenMusicStartedBehindTheCurtainRisesFromSilence) {
  kalvette::MenuSystem::isBackDisabled = true;
  manager->PlayBGSound(SoundState::BG_MUSIC_GAMEPLAY);
  platform::AudioSource& music = *manager->bgMusicSource;
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_LT(music.volume, 0.01f);
  Wait(6 * manager->inGameBGVol / manager->volumeRateFactor / 2);
  EXPECT_GT(music.volume, 0.2f);
  EXPECT_LT(music.volume, manager->inGameBGVol);
  Wait(6 * manager->inGameBGVol / manager->volumeRateFactor / 2 + 0.1);
  EXPECT_FLOAT_EQ(music.volume, manager->inGameBGVol);
}

TEST_F(SoundPlayer, MusicFadeOutReachesSilenceInBoundedTimeEvenWhilePaused) {
  manager->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  platform::Node& map = platform::CreateNode("LevelMap");
  auto& caller = map.AddComponent<platform::Component>();
  platform::Time::SetTimeScale(0);  // the fades run in real time
  caller.StartRoutine(manager->GraduallyReduceBGVol());
  Wait(1 / manager->volumeRateFactor + 2 * platform::FrameClock::kStep);
  EXPECT_FLOAT_EQ(manager->bgMusicSource->volume, 0);
  EXPECT_TRUE(manager->bgMusicSource->IsPlaying()) << "the fade does not stop the music";

  manager->DecreaseBGVolume(1);
  Global::isBGMusicOn.Set(false);
  caller.StartRoutine(manager->GraduallyReduceBGVol());
  Wait(1);
  EXPECT_FLOAT_EQ(manager->bgMusicSource->volume, 1) << "with music off there is nothing to fade";
}

TEST_F(SoundPlayer, AnEffectsSourceIsGoneOnceItsTimeIsUp) {
  struct Case {
    SoundState id;
    int timingSlot;
    bool listed;
  } cases[] = {
      {SoundState::SFX_COIN_PICK, 5, true},
      {RamenSound::SFX_BROTHPOT_TAP, 136, true},  // lasts as long as the pot's loop
      {SoundState::SFX_STAR_ACHIEVED_1, 35, false},
  };
  for (const Case& c : cases) {
    manager->PlaySFX(c.id);
    ASSERT_EQ(EffectSources(), 1) << static_cast<int>(c.id);
    EXPECT_EQ(ListedEffects(), c.listed ? 1 : 0);
    EXPECT_TRUE(manager->GetSFXAudioSources().back()->IsPlaying());
    Wait(SlotSeconds(c.timingSlot) - 0.05);
    EXPECT_EQ(EffectSources(), 1) << static_cast<int>(c.id);
    Wait(0.1);
    EXPECT_EQ(EffectSources(), 0) << static_cast<int>(c.id);
    EXPECT_EQ(ListedEffects(), 0);
  }
  manager->PlayCustomerVoice(manager->customerSound[0]);
  Wait(manager->customerSound[0]->LengthSeconds() + 0.05);
  EXPECT_EQ(EffectSources(), 0);
}

TEST_F(SoundPlayer, KitchenLoopsLastAsLongAsTheApplianceCooks) {
  struct Case {
    const char* what;
    SoundState id;
    int city;
    double seconds;  // < 0: until the list is cleared
    bool chef = false;
    bool celebrity = false;
  } cases[] = {
      {"fryer of the touched row", SoundState::SFX_FRY_MEX, 2, 4},
      {"a street without that fryer", SoundState::SFX_FRY_MEX, 5, 0},
      {"chef challenge", SoundState::SFX_FRY_MEX, 2, 2, true},
      {"bakery oven ignores the chef challenge", SoundState::SFX_OVEN, 3, 6, true},
      {"bakery oven in the celebrity event", SoundState::SFX_OVEN, 3, 2, false, true},
      {"fixed five seconds", SoundState::SFX_SIDE_BEVERAGE_FILLING, 9, 5},
      {"ice cream outside the Alpine street", SoundState::SFX_ICECREAM_POURING, 0, -1},
  };
  SoundManager::soundID = 3;
  for (const Case& c : cases) {
    Global::cityID = c.city;
    Global::isSuperChefGameMode = c.chef;
    Global::isQuilloEventGameMode = c.celebrity;
    SetPreparationTime(2, 3, 4);
    SetPreparationTime(3, 2, 6);
    manager->PlaySFX(c.id);
    ASSERT_EQ(ListedEffects(), 1) << c.what;
    EXPECT_TRUE(manager->GetSFXAudioSources().back()->loop) << c.what;
    double lifetime = c.seconds < 0 ? 60 : c.seconds;
    if (lifetime > 0) {
      Wait(lifetime - 0.05);
      EXPECT_EQ(ListedEffects(), 1) << c.what;
      EXPECT_TRUE(manager->GetSFXAudioSources().back()->IsPlaying()) << c.what;
    }
    Wait(0.1);
    EXPECT_EQ(ListedEffects(), c.seconds < 0 ? 1 : 0) << c.what;
    manager->RemoveAllSFXFromList();
    Frames(1);
    EXPECT_EQ(EffectSources(), 0) << c.what;
  }
}

TEST_F(SoundPlayer, WithEffectsOffNewEffectsAreSilentButStillTimed) {
  Global::isSfxOn.Set(false);
  Global::cityID = 15;
  SetPreparationTime(15, 0, 3);
  manager->PlaySFX(SoundState::SFX_COIN_DROP);
  manager->PlaySFX(RamenSound::SFX_NOODLES_COOKING);
  manager->PlaySFX(SoundState::SFX_AUTOCOOKER_FOOD_ENTRY);
  manager->PlaySFX(RamenSound::SFX_BROTHPOT_HEATING);
  manager->PlayBGSound(BbqSound::SFX_BBQ_BG);
  manager->PlayCustomerVoice(manager->customerSound[3]);
  manager->PlayIcecreamPouring(1);
  EXPECT_EQ(ListedEffects(), 3);
  EXPECT_EQ(device.Audible(), 0);
  EXPECT_FALSE(manager->ambienceSource->IsPlaying()) << "no ambience while effects are off";
  Wait(3.1);
  EXPECT_EQ(ListedEffects(), 0) << "muted effects still go on time";

  // Turning effects back on reaches what is sounding through the list.
  Global::isSfxOn.Set(true);
  manager->PlaySFX(RamenSound::SFX_NOODLES_COOKING);
  manager->PlaySFX(SoundState::SFX_STAR_ACHIEVED_2);
  manager->MuteAllSFXFromList(true);
  Frames(1);
  EXPECT_EQ(device.Audible(), 1) << "the result star is left out of the list";
  manager->MuteAllSFXFromList(false);
  Frames(1);
  EXPECT_EQ(device.Audible(), 3) << "the loop, the star and the pour";
}

TEST_F(SoundPlayer, TwoIceCreamMakersPourSideBySide) {
  manager->PlayIcecreamPouring(0);
  manager->PlayIcecreamPouring(2);
  manager->PlayIcecreamPouring(4);  // there are four makers
  EXPECT_TRUE(manager->icecreamPouringAudioSourceList[0]->IsPlaying());
  EXPECT_TRUE(manager->icecreamPouringAudioSourceList[2]->IsPlaying());
  manager->StopIcecreamPouring(0);
  Wait(10);
  EXPECT_FALSE(manager->icecreamPouringAudioSourceList[0]->IsPlaying());
  EXPECT_TRUE(manager->icecreamPouringAudioSourceList[2]->IsPlaying());
  EXPECT_EQ(EffectSources(), 2);
  EXPECT_EQ(ListedEffects(), 0);
}

// Decoding as the game does, for one test.
struct DecodingAside {
  DecodingAside() {
    kalvette::SoundClips::ForgetLoaded();
    kalvette::SoundClips::DecodeTunesAside(true);
  }
  ~DecodingAside() {
    kalvette::SoundClips::DecodeTunesAside(false);
    kalvette::SoundClips::ForgetLoaded();
  }
};

// As in the game: the long tunes are decoded beside the scene's first frame.
// Music asked for meanwhile is silent until its tune is ready, then plays it;
// music stopped meanwhile never starts.
TEST_F(SoundPlayer, MusicAskedForWhileItsTuneIsDecodedStartsOnceItIsReady) {
  using kalvette::SoundClips;
  DecodingAside aside;
  platform::AudioSource& music = *manager->bgMusicSource;
  auto frameUntil = [&](auto done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  };

  manager->audioClips = SoundClips::LoadSlots();
  manager->PlayBGSound(SoundState::BG_MUSIC_GAMEPLAY);
  frameUntil([&] { return music.IsPlaying(); });
  ASSERT_TRUE(music.IsPlaying()) << "the kitchen tune never started";
  EXPECT_EQ(music.clip, SoundClips::Load("kitchen_theme"));
  EXPECT_TRUE(music.loop);
  EXPECT_FLOAT_EQ(music.volume, manager->inGameBGVol);

  manager->StopBGSound();
  SoundClips::ForgetLoaded();
  manager->audioClips = SoundClips::LoadSlots();
  manager->PlayBGSound(SoundState::BG_MUSIC_MAIN);
  manager->StopBGSound();
  frameUntil([&] { return !SoundClips::Pending("menu_theme"); });
  Frames(2);
  EXPECT_FALSE(music.IsPlaying()) << "music stopped while its tune was on its way started later";
}

// As in the game: the clip table's effects stay in their files until one is
// played; it is decoded then and plays at once. It stays decoded while the
// scenes play it; a scene that has settled without playing it lets it go, and
// one played again is decoded again and sounds.
TEST_F(SoundPlayer, AnEffectIsDecodedWhenPlayedAndLetGoByTheSceneThatStopsPlayingIt) {
  using kalvette::SoundClips;
  DecodingAside aside;
  manager->audioClips = SoundClips::LoadSlots();
  ASSERT_EQ(manager->audioClips[7], nullptr) << "the item-ready effect was decoded before it played";

  manager->PlaySFX(SoundState::SFX_ITEM_READY);
  ASSERT_EQ(ListedEffects(), 1);
  EXPECT_TRUE(SoundManager::sfxSourceList.back()->IsPlaying()) << "it waits for nothing";
  EXPECT_EQ(device.Audible(), 1);
  manager->PlaySFX(SoundState::SFX_COIN_PICK);
  const std::weak_ptr<const platform::AudioClip> ding = SoundClips::Load("ding");
  const std::weak_ptr<const platform::AudioClip> coin = SoundClips::Load("coin");
  EXPECT_EQ(SoundClips::LoadSlots()[3], nullptr) << "an effect never played is still in its file";

  // The next street's scene plays the coin again, not the ding.
  SoundManager* next = nullptr;
  LoadScene("Next", [&](platform::Scene& scene) { next = &kalvette::AddSoundManager(scene.CreateNode("Sounds")); });
  next->PlaySFX(SoundState::SFX_COIN_PICK);
  Frames(static_cast<int>(platform::Engine::kSceneSettleFrames) + 2);  // settled, the last scene gone
  EXPECT_TRUE(ding.expired()) << "the last scene's effect is still decoded";
  EXPECT_FALSE(coin.expired()) << "an effect this scene plays was let go";

  const int audible = device.Audible();
  next->PlaySFX(SoundState::SFX_ITEM_READY);
  ASSERT_FALSE(SoundManager::sfxSourceList.empty());
  EXPECT_TRUE(SoundManager::sfxSourceList.back()->IsPlaying());
  EXPECT_EQ(device.Audible(), audible + 1);
  const std::shared_ptr<const platform::AudioClip> again = device.lastClip.lock();
  ASSERT_NE(again, nullptr) << "played again, it is not decoded again";
  EXPECT_GT(again->LengthSeconds(), 0.1);
  EXPECT_EQ(again, SoundClips::Load("ding"));
}

// The last street's tune was still held by its scene when the next one began:
// once the next scene has settled, a tune nothing holds any more is let go
// (it is decoded again when played), while the tune playing and the effects
// stay.
TEST_F(SoundPlayer, ATuneNoSceneHoldsIsLetGoOnceTheNextSceneHasSettled) {
  using kalvette::SoundClips;
  SoundClips::ForgetLoaded();
  const std::shared_ptr<const platform::AudioClip> playing = SoundClips::Load("kitchen_theme");
  const std::weak_ptr<const platform::AudioClip> lastScenes = SoundClips::Load("menu_theme");
  const std::weak_ptr<const platform::AudioClip> effect = SoundClips::Load("tap");
  LoadScene("Next", [](platform::Scene& scene) { scene.CreateNode("SoundManager").AddComponent<SoundManager>(); });
  EXPECT_FALSE(lastScenes.expired()) << "let go before the last scene has surely gone";

  Frames(static_cast<int>(platform::Engine::kSceneSettleFrames) + 2);  // settled
  EXPECT_TRUE(lastScenes.expired()) << "the last scene's tune is still decoded";
  EXPECT_EQ(SoundClips::Load("kitchen_theme"), playing);
  EXPECT_FALSE(effect.expired());
  EXPECT_NE(SoundClips::Load("menu_theme"), nullptr) << "decoded again when asked for";
  SoundClips::ForgetLoaded();
}

// A street's level asks, while its scene is built, for the effects it is sure
// to play: its kitchen's loops and the result's stars are decoded on workers
// then, so no frame of play decodes them. They stay while that scene lasts;
// the next scene, settled without playing them, lets them go, and the
// finished workers are joined rather than kept scene after scene.
TEST_F(SoundPlayer, AStreetsLoopsAreDecodedWhileItsSceneBuildsAndGoWithIt) {
  using kalvette::SoundClips;
  DecodingAside aside;
  constexpr int kTexMex = kalvette::TexMexStreet::kCity;
  const SoundState result[] = {SoundState::SFX_STAR_ACHIEVED_1};
  const std::vector<std::string_view> ahead = kalvette::EffectSoundsAhead(result, kTexMex);
  EXPECT_NE(std::ranges::find(ahead, "pan_fry"), ahead.end()) << "the fryer's loop";
  EXPECT_NE(std::ranges::find(ahead, "grill_sizzle"), ahead.end()) << "the corn grill's loop";
  EXPECT_NE(std::ranges::find(ahead, "star_land_1"), ahead.end()) << "the named sound";
  EXPECT_EQ(std::ranges::find(ahead, "ding"), ahead.end()) << "a sound neither the street nor the caller names";

  const int settle = static_cast<int>(platform::Engine::kSceneSettleFrames) + 2;
  for (int round = 0; round < 4; ++round) {
    LoadScene("Street", [&](platform::Scene& scene) {
      kalvette::AddSoundManager(scene.CreateNode("Sounds"));
      kalvette::DecodeEffectsAhead(result, kTexMex);
    });
    auto pending = [&] { return std::ranges::any_of(ahead, [](auto sound) { return SoundClips::Pending(sound); }); };
    for (int i = 0; i < 2000 && pending(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_FALSE(pending()) << "never decoded";
    Frames(settle);  // settled, not yet played
    const std::weak_ptr<const platform::AudioClip> fry = SoundClips::Load("pan_fry");
    EXPECT_FALSE(fry.expired()) << "let go by the scene that asked for it";

    LoadScene("Next", [](platform::Scene& scene) { kalvette::AddSoundManager(scene.CreateNode("Sounds")); });
    Frames(settle);
    EXPECT_TRUE(fry.expired()) << "still decoded in a scene that never plays it";
  }
  EXPECT_LE(SoundClips::WorkersKept(), 3u) << "the workers of the scenes before are still kept";
}

}  // namespace
}  // namespace kalvette_test
