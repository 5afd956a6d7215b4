#pragma once
// A sound decoded once, kept as 16-bit stereo at the mixer's rate so that
// any number of voices can play it at any pitch. Its length is known without
// an audio device, which is what the game's sound sources time themselves by.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"

namespace platform {

// Frames per second of every clip and of the mixer's output.
inline constexpr int kMixRate = 44100;

class AudioClip {
 public:
  // Decodes WAV or OGG Vorbis bytes, told apart by their first bytes. Returns
  // null on failure, with the reason in error when given.
  static std::shared_ptr<const AudioClip> Decode(ByteView bytes, std::string* error = nullptr);
  static std::shared_ptr<const AudioClip> Decode(std::string_view bytes, std::string* error = nullptr);

  // From interleaved samples in -1..1 at any rate and channel count: mono is
  // doubled, channels past the second are dropped, the rate is converted.
  static std::shared_ptr<const AudioClip> FromSamples(std::span<const float> samples, int channels, int rate);

  int FrameCount() const { return static_cast<int>(samples_.size() / 2); }
  double LengthSeconds() const { return static_cast<double>(FrameCount()) / kMixRate; }

  // Left and right, interleaved.
  std::span<const std::int16_t> Samples() const { return samples_; }

 private:
  std::vector<std::int16_t> samples_;
};

}  // namespace platform
