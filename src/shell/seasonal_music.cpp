/*
 * Keeps one music player alive across scenes and fades its single source. Awake settles which copy
 * is the recorded one, and Start then makes only that copy permanent. PlayBGSound goes through
 * FadeIn, which applies the music setting, and both fade directions end in RunFade, which keeps
 * one volume routine running at a time.
 */
#include "shell/seasonal_music.h"

#include <algorithm>

#include "platform/scene.h"
#include "platform/world.h"
#include "shell/street_sounds.h"
#include "state/run_context.h"
#include "state/stored_settings.h"
#include "state/vx_data.h"

namespace kalvette {

namespace {

constexpr float kFadeRate = 0.5f;  // volume per second: a whole fade takes 2 s

// Some streets' city scenes keep the seasonal music silent.
bool InQuietStreetScene() {
  platform::Scene* scene = platform::SceneManager::ActiveScene();
  const StreetSounds* street = StreetSoundsHere();
  return street && street->quietsSeasonalMusic && scene && scene->name.find("City") != std::string::npos;
}

}  // namespace

ChristmasMusicManager* ChristmasMusicManager::Instance() {
  // Covers calls made before Awake has recorded a player; the result is null when the search finds
  // none.
  if (!recorded_)
    recorded_ = platform::Ref<ChristmasMusicManager>(platform::FindObjectOfType<ChristmasMusicManager>(true));
  return recorded_.Get();
}

void ChristmasMusicManager::Awake() {
  // Instance may have recorded this very object already, so being recorded is not enough to make
  // it a copy.
  if (recorded_ && recorded_.Get() != this) {
    platform::Destroy(node());
    return;
  }
  recorded_ = platform::Ref<ChristmasMusicManager>(this);
}

void ChristmasMusicManager::Start() {
  if (recorded_.Get() != this) return;  // a copy on its way out
  platform::Node* root = &node();
  while (root->Parent()) root = root->Parent();
  // The topmost ancestor is handed over, so everything under that root lives on with the player.
  platform::SceneManager::DontDestroyOnLoad(*root);
  VX_Data::AddChildList(platform::Ref<platform::Object>(root));
  if (platform::AudioSource* source = bgSoundPlay.Get()) source->mute = !Global::isBGMusicOn.Get();
}

void ChristmasMusicManager::PlayBGSound(ChristmasSoundState state) {
  platform::AudioSource* source = bgSoundPlay.Get();
  bool inGame = state == ChristmasSoundState::bgChristmasInGameLoop;
  if (!source || (!inGame && state != ChristmasSoundState::bgChristmasLoop)) return;
  FadeIn();
  auto clip = christmasSoundClips[inGame ? 0 : 1];
  // A track that is already set is not stopped, which lets the menus' music continue from where it
  // is.
  if (source->clip != clip) {
    source->Stop();
    source->clip = clip;
  }
  source->loop = true;
  // The kitchens' track starts over each time; the menus' track plays on.
  if (inGame || !source->IsPlaying()) source->Play();
}

void ChristmasMusicManager::FadeIn(const Source&, float) {
  platform::AudioSource* source = bgSoundPlay.Get();
  if (!source) return;
  source->mute = !Global::isBGMusicOn.Get();
  // The fade started below still raises the volume here, but it never clears mute, so the street
  // stays silent.
  if (InQuietStreetScene()) {
    source->volume = 0;
    source->mute = true;
  }
  RunFade(true);
}

void ChristmasMusicManager::FadeOut(const Source& audioSource, float) {
  platform::AudioSource* source = audioSource.Get();
  if (!source) return;
  // When this is bgSoundPlay, the routine finds the volume at 0, takes no steps and only sets
  // mute.
  source->volume = 0;
  source->mute = true;
  RunFade(false);
}

void ChristmasMusicManager::RunFade(bool isVolumeUp) {
  // Two routines at once would both write the volume in each frame and pull against each other.
  if (runningFade_) StopRoutine(runningFade_);
  runningFade_ = StartRoutine(FadeVolumeCoroutine(isVolumeUp));
}

platform::Routine ChristmasMusicManager::FadeVolumeCoroutine(bool isVolumeUp) {
  if (!bgSoundPlay) co_return;
  // Starts from the present volume, so a fade up from 0.4 takes 1.2 s instead of 2.
  float value = bgSoundPlay->volume;
  float direction = isVolumeUp ? 1.f : -1.f;
  // The source is tested again after each frame's wait, since it may be gone by then.
  while (bgSoundPlay && (isVolumeUp ? value < 1 : value > 0)) {
    value = std::clamp(value + direction * kFadeRate * platform::Time::deltaTime(), 0.f, 1.f);
    bgSoundPlay->volume = value;
    co_await platform::NextFrame();
  }
  if (!isVolumeUp && bgSoundPlay) bgSoundPlay->mute = true;
  co_await platform::NextFrame();
}

}  // namespace kalvette
