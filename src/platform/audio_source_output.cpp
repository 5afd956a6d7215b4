#include "platform/audio_source_output.h"

#include "platform/audio_source_clip.h"

namespace platform {

namespace {
AudioSourceOutput*& Installed() {
  static AudioSourceOutput* output = nullptr;
  return output;
}
}  // namespace

void SetAudioSourceOutput(AudioSourceOutput* output) { Installed() = output; }
AudioSourceOutput* CurrentAudioSourceOutput() { return Installed(); }

double ClipSeconds(const AudioClip& clip) { return clip.LengthSeconds(); }

}  // namespace platform
