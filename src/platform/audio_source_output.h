#pragma once
// The one seam between sound sources and the sound device. Sources keep their
// own time and only tell the output what to start, change and stop; with no
// output installed (no device, a headless run) every source is silent but
// still plays, and finishes, on time.

#include <cstdint>

namespace platform {

class AudioClip;

enum class AudioSourceGroup { kMusic, kEffects };

struct AudioVoiceSettings {
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  AudioSourceGroup group = AudioSourceGroup::kEffects;
};

using AudioVoiceId = std::uint64_t;  // 0: nothing is sounding

class AudioSourceOutput {
 public:
  virtual ~AudioSourceOutput() = default;
  virtual AudioVoiceId Play(const AudioClip& clip, const AudioVoiceSettings& settings) = 0;
  virtual void Stop(AudioVoiceId voice) = 0;
  virtual void SetVolume(AudioVoiceId voice, float volume) = 0;
  virtual void SetPitch(AudioVoiceId voice, float pitch) = 0;
};

// The output sources play through from now on; null (the start) means silence.
// The caller keeps it alive while installed.
void SetAudioSourceOutput(AudioSourceOutput* output);
AudioSourceOutput* CurrentAudioSourceOutput();

// A clip's length in seconds.
double ClipSeconds(const AudioClip& clip);

}  // namespace platform
