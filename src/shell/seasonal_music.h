#pragma once
// The winter music player: one object that lives across scene loads (until
// the player logs out) and plays one of two looping seasonal tracks on its own
// source, fading them in and out. A second copy, from a scene loaded again,
// removes itself at once.

#include <array>
#include <memory>

#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/routine.h"

namespace kalvette {

enum class ChristmasSoundState {
  bgChristmasLoop = 0,        // the menus' track (clip 1)
  bgChristmasInGameLoop = 1,  // the kitchens' track (clip 0)
};

class ChristmasMusicManager : public platform::Component {
 public:
  using Source = platform::Ref<platform::AudioSource>;

  static ChristmasMusicManager* Instance();

  Source bgSoundPlay;
  std::array<std::shared_ptr<const platform::AudioClip>, 2> christmasSoundClips;  // in-game, general

  void PlayBGSound(ChristmasSoundState state);
  // Applies the music setting and fades the music up; both arguments are ignored.
  void FadeIn(const Source& audioSource = {}, float fadeTime = 0);
  // Silences the source at once and lets the downward fade finish the job.
  void FadeOut(const Source& audioSource, float FadeTime = 0);
  // Half a volume step per second of game time, up to 1 or down to 0.
  platform::Routine FadeVolumeCoroutine(bool isVolumeUp);

  void Awake() override;
  void Start() override;

 private:
  void RunFade(bool isVolumeUp);
  platform::RoutineId runningFade_;
  static inline platform::Ref<ChristmasMusicManager> recorded_;
};

}  // namespace kalvette
