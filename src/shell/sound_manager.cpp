// The sound player's music and ambience on its fixed sources, and the fades.

#include "shell/sound_manager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/world.h"
#include "shell/menu_system.h"
#include "shell/sound_clips.h"
#include "shell/sound_state.h"
#include "shell/street_sounds.h"
#include "state/stored_settings.h"

namespace kalvette {

namespace {

using platform::AudioSource;

constexpr float kKitchenVolume = -1;  // the scene's volume for the kitchen music

// The loops that play on fixed sources. The ambience loops count as effects:
// they start only while effects are on.
struct BackgroundLoop {
  SoundState id;
  SoundManager::Source SoundManager::* source;
  float volume;
  int slot;
  bool isEffect;
};

constexpr BackgroundLoop kBackgroundLoops[] = {
    {SoundState::BG_MUSIC_MAIN, &SoundManager::bgMusicSource, 1, 0, false},
    {SoundState::BG_MUSIC_GAMEPLAY, &SoundManager::bgMusicSource, kKitchenVolume, 1, false},
    {SoundState::BG_PARTY_SOUND, &SoundManager::partyBusBgSource, 0.8f, 130, true},
    {SoundState::PARTY_BUS_SEA_AMBIENCE, &SoundManager::partyBusBgSource, 0.3f, 68, true},
};

// The shared loop with that id, or a street's ambience loop on the ambience source.
std::optional<BackgroundLoop> LoopRow(SoundState id) {
  auto row = std::ranges::find(kBackgroundLoops, id, &BackgroundLoop::id);
  if (row != std::end(kBackgroundLoops)) return *row;
  if (const AmbienceLoop* ambience = StreetAmbience(id)) {
    return BackgroundLoop{id, &SoundManager::ambienceSource, ambience->volume, ambience->slot, true};
  }
  return std::nullopt;
}

void StopIfPresent(const SoundManager::Source& source) {
  if (AudioSource* s = source.Get()) s->Stop();
}

}  // namespace

SoundManager* SoundManager::Instance() { return platform::Instance<SoundManager>::Get(); }

void SoundManager::Awake() {
  SoundManager* live = Instance();
  if (!live || live == this || !live->Alive()) platform::Instance<SoundManager>::Set(this);
  sfxSourceList.clear();
  purchasePitch = false;
  soundID = 1;
}

SoundManager::Clip SoundManager::ClipAt(int slot) const {
  if (slot < 0 || slot >= static_cast<int>(audioClips.size())) return nullptr;
  const Clip& clip = audioClips[static_cast<size_t>(slot)];
  if (clip) return clip;
  // A slot decoded aside: the music does not wait for its tune, an effect does.
  const std::string_view sound = SoundClips::SlotSound(slot);
  if (sound.empty()) return nullptr;  // between the streets' own slots
  return SoundClips::IsTune(sound) ? SoundClips::LoadOrBegin(sound) : SoundClips::PlayEffect(sound);
}

namespace {

// A street with a tune of its own plays it in its levels.
std::string StreetTune(SoundState id) {
  const StreetSounds* street = StreetSoundsHere();
  return street && id == SoundState::BG_MUSIC_GAMEPLAY ? street->tune : std::string();
}

// The tune a loop waits for while it is being decoded aside; empty when there is none to wait for.
std::string PendingTune(const BackgroundLoop& row) {
  std::string own = StreetTune(row.id);
  if (!own.empty()) {
    (void)SoundClips::LoadOrBegin(own);
    return SoundClips::Pending(own) ? own : std::string();  // it plays in place of the slot's
  }
  std::string slot(SoundClips::SlotSound(row.slot));
  if (SoundClips::IsTune(slot)) (void)SoundClips::LoadOrBegin(slot);  // a scene's table leaves its tunes out
  return SoundClips::Pending(slot) ? slot : std::string();
}

// The scene before this one still held its music when this one asked for its
// own, so that tune stayed decoded (the last street's, up to 12 MiB); once
// this scene has settled and the last one is gone, it is let go, and so are
// the effects the last scenes played that this one has not. Counted by the
// scene, not the manager: two managers live side by side while one scene
// replaces another.
void ForgetLastScenesSounds() {
  static int scene = -1;
  static std::uint64_t firstFrame = 0;
  static bool forgotten = false;
  const std::uint64_t frame = platform::Time::frameCount();
  if (const int load = platform::SceneManager::LoadCount(); load != scene || frame < firstFrame) {
    scene = load;
    firstFrame = frame;
    forgotten = false;
  }
  if (forgotten || frame - firstFrame < platform::Engine::kSceneSettleFrames) return;
  forgotten = true;
  if (SoundClips::ForgetsTunesOnceSettled()) SoundClips::ForgetIdleTunes();
  SoundClips::ForgetEffectsNotPlayed();
}

}  // namespace

void SoundManager::PlayBGSound(SoundState id) {
  std::optional<BackgroundLoop> row = LoopRow(id);
  if (!row) return;
  AudioSource* source = (this->*(row->source)).Get();
  ForgetTune(row->source);
  if (source && !PendingTune(*row).empty()) {
    // Silence until the new tune is ready, which Update then plays.
    source->Stop();
    waitingTunes_.emplace_back(row->source, id);
    return;
  }
  Clip clip;
  if (const std::string own = StreetTune(id); !own.empty()) clip = SoundClips::Load(own);
  if (!clip) clip = ClipAt(row->slot);
  if (!source || !clip || (row->isEffect && !Global::isSfxOn.Get())) return;
  // The kitchen music rises from silence after the curtain has changed scene.
  bool fadeIn = row->volume == kKitchenVolume && MenuSystem::isBackDisabled;
  source->volume = row->volume != kKitchenVolume ? row->volume : fadeIn ? 0 : inGameBGVol;
  if (source->clip != clip) {
    source->Stop();  // a new tune replaces the old one; the same tune plays on
    source->clip = clip;
  }
  source->loop = true;
  if (!source->IsPlaying()) source->Play();
  if (fadeIn) StartRoutine(GraduallyIncreaseBGVol());
}

void SoundManager::Update() {
  ForgetLastScenesSounds();
  if (waitingTunes_.empty()) return;
  const auto waiting = waitingTunes_;  // playing edits the list
  for (const auto& [source, id] : waiting) {
    std::optional<BackgroundLoop> row = LoopRow(id);
    if (row && PendingTune(*row).empty()) PlayBGSound(id);
  }
}

void SoundManager::ForgetTune(Source SoundManager::* source) {
  std::erase_if(waitingTunes_, [&](const auto& w) { return w.first == source; });
}

void SoundManager::StopBGSound() {
  ForgetTune(&SoundManager::bgMusicSource);
  StopIfPresent(bgMusicSource);
}
void SoundManager::StopPartyBusBG() {
  ForgetTune(&SoundManager::partyBusBgSource);
  StopIfPresent(partyBusBgSource);
}
void SoundManager::StopAmbience() {
  ForgetTune(&SoundManager::ambienceSource);
  StopIfPresent(ambienceSource);
}

void SoundManager::DecreaseBGVolume(float bgMusicDecreaseFactor) {
  if (AudioSource* s = bgMusicSource.Get()) s->volume = bgMusicDecreaseFactor;
}

// The fades run in real time, so they go on while the game is paused. They
// hold the manager by reference, as the fade-out runs on someone else's
// component and may outlive it.
platform::Routine SoundManager::GraduallyIncreaseBGVol() {
  platform::Ref<SoundManager> self(this);
  while (self && self->bgMusicSource && self->bgMusicSource->volume <= self->inGameBGVol) {
    self->bgMusicSource->volume += self->volumeRateFactor / 6 * platform::Time::unscaledDeltaTime();
    co_await platform::EndOfFrame();
  }
  if (self && self->bgMusicSource) self->bgMusicSource->volume = self->inGameBGVol;
}

platform::Routine SoundManager::GraduallyReduceBGVol() {
  platform::Ref<SoundManager> self(this);
  if (!Global::isBGMusicOn.Get()) co_return;
  while (self && self->bgMusicSource && self->bgMusicSource->volume > 0) {
    float step = self->volumeRateFactor * platform::Time::unscaledDeltaTime();
    self->bgMusicSource->volume = std::max(0.f, self->bgMusicSource->volume - step);
    co_await platform::EndOfFrame();
  }
}

}  // namespace kalvette
