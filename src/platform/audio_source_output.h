#pragma once
// The one seam between sound sources and the sound device. Sources keep their
// own time and only tell the output what to start, change and stop. The
// output is the game's mixer unless a test installs its own; the mixer runs
// silent with no sound card, and sources play, and finish, on time either way.

#include <memory>

#include "platform/audio_clip.h"
#include "platform/mixer.h"

namespace platform {

class AudioSourceOutput {
 public:
  virtual ~AudioSourceOutput() = default;
  virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, const PlayOptions& options) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
};

// Replaces the output sources play through; null goes back to the mixer.
// The caller keeps it alive while installed.
void SetAudioSourceOutput(AudioSourceOutput* output);
AudioSourceOutput& CurrentAudioSourceOutput();

}  // namespace platform
