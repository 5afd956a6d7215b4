#pragma once
// The sounds of the start-up scenes, which have no sound player yet: the tap
// of their buttons, their music, and the cloud the curtain plays on the tap
// source.

#include <memory>

#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/component.h"

namespace kalvette {

class SoundManagerForSplash : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> bgMusicSource;
  platform::Ref<platform::AudioSource> sfxSource;
  std::shared_ptr<const platform::AudioClip> tapSound;

  void PlayTapSound();
  void PlayBGSound();
  void StopBGSound();
};

// The start-up scenes' sound holder on the given node, with its sources and clips.
SoundManagerForSplash& AddSplashSounds(platform::Node& node);

}  // namespace kalvette
