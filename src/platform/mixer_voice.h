#pragma once
// One clip playing inside the mixer, and the sums that turn voices into the
// samples the sound card gets. Called with the mixer's lock held.

#include <memory>
#include <span>

#include "platform/audio_clip.h"
#include "platform/audio_stream.h"
#include "platform/mixer.h"

namespace platform::mixer_detail {

struct Voice {
  VoiceId id = kNoVoice;
  std::shared_ptr<const AudioClip> clip;
  std::unique_ptr<AudioStream> stream;  // a streamed clip's decoder, opened as the voice starts
  PlayOptions options;
  double position = 0;  // In clip frames; fractional between two of them.
  bool finished = false;
};

// Adds frames of the voice into out (interleaved stereo) at the given gain,
// and moves it on. With an empty out the voice only moves on.
void MixVoice(Voice& voice, std::span<float> out, int frames, float gain);

// Pulls every sample into -1..1 with a soft knee instead of a hard clip;
// quiet samples pass unchanged.
void SoftLimit(std::span<float> samples);

// Volumes and pitches as the mixer will use them: a pitch of zero or less
// would stall or run a voice backwards off its clip.
float SafeVolume(float volume);
float SafePitch(float pitch);

}  // namespace platform::mixer_detail
