#pragma once
// Named operations that animation clips call at fixed moments: the curtain's
// scene change and its end, the loading texts on the closed curtain, the
// result screen's hand-over to the map, HUD sounds, tutorial hints and a few
// small switches. It sits on an animated object and answers the events of the
// animator on that object.

#include <memory>

#include "platform/animator.h"
#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/node.h"
#include "shell/sound_splash.h"

namespace kalvette {

class LevelSelection;

class AnimationEvents : public platform::Component {
 public:
  platform::Ref<SoundManagerForSplash> soundManagerForSplashObj;  // the splash scene's sounds
  std::shared_ptr<const platform::AudioClip> cloudWoosh;          // the curtain sound there
  platform::Ref<platform::Node> loadingObject;
  platform::Ref<platform::Node> tipsObject;
  platform::Ref<LevelSelection> levelselection;
  bool levelCleared = false;  // a star of the finished level was lit; kept while the object lives
  int count = 0;              // DisableAnimation calls since the last reset

  void Awake() override;
  // Answers the named events of this animator (the one on this object answers by itself).
  void Bind(platform::Animator& animator);

  void StartStateTransition();
  void DisableCloudObject();
  void FewSecondsBeforeDisableCloud();
  void DisableBackDisabledFlag();
  void EnableLoading();
  void DisableLoading();
  void PlayCloudSound();
  void PlayHUDCoinAddSound();
  void PlayHUDGemAddSound();
  void PlayHUDXPAddSound();
  void QuestAnimationOver();
  void DisableAnimation();

  // The city map is the current screen (the result's moments are then over).
  bool OnCityMap() const;
};

// Whether the tip shows on the curtain: only for English, chosen in settings and stored.
bool TipsShownForLanguage();

}  // namespace kalvette
