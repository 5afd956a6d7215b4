/*
 * Passes what sound sources ask for to the game's mixer, or to another output while one is
 * installed. MixerOutput holds no state and looks the mixer up on each call.
 */
#include "platform/audio_source_output.h"

#include "platform/services.h"

namespace platform {

namespace {

// The mixer of the running game, reached only when a source first plays.
class MixerOutput : public AudioSourceOutput {
 public:
  VoiceId Play(std::shared_ptr<const AudioClip> clip, const PlayOptions& options) override {
    return Services::Audio().Play(std::move(clip), options);
  }
  void Stop(VoiceId voice) override { Services::Audio().Stop(voice); }
  void SetVolume(VoiceId voice, float volume) override { Services::Audio().SetVolume(voice, volume); }
  void SetPitch(VoiceId voice, float pitch) override { Services::Audio().SetPitch(voice, pitch); }
};

// Gives the pointer by reference, so the setter and the getter share one variable.
AudioSourceOutput*& Installed() {
  static AudioSourceOutput* output = nullptr;
  return output;
}

}  // namespace

void SetAudioSourceOutput(AudioSourceOutput* output) { Installed() = output; }

AudioSourceOutput& CurrentAudioSourceOutput() {
  static MixerOutput mixer;
  // Chosen anew on each call, so a newly installed output serves the next request.
  return Installed() ? *Installed() : mixer;
}

}  // namespace platform
