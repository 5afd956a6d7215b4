#pragma once
// The clip a sound source plays. The device's clip type takes over as soon as
// it exists; until then a stand-in that knows only its length keeps sources
// timing correctly (and silent).

#if __has_include("platform/audio_clip.h")
#include "platform/audio_clip.h"
#else
namespace platform {

class AudioClip {
 public:
  explicit AudioClip(double seconds) : seconds_(seconds) {}
  double LengthSeconds() const { return seconds_; }

 private:
  double seconds_;
};

}  // namespace platform
#endif
