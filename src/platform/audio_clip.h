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

  // From interleaved samples in -1..1 at any rate and channel count: mono
  // stays one channel (it feeds both sides), channels past the second are
  // dropped, the rate is converted.
  static std::shared_ptr<const AudioClip> FromSamples(std::span<const float> samples, int channels, int rate);

  ~AudioClip();
  // The samples of every clip alive now, in bytes: what the sounds take.
  static std::size_t DecodedBytes();

  int FrameCount() const { return static_cast<int>(samples_.size() / static_cast<std::size_t>(channels_)); }
  double LengthSeconds() const { return static_cast<double>(FrameCount()) / kMixRate; }
  int Channels() const { return channels_; }

  // Interleaved, Channels() to a frame.
  std::span<const std::int16_t> Samples() const { return samples_; }
  // One side (0 left, 1 right) of a frame; a mono clip gives its one channel to both.
  std::int16_t At(std::size_t frame, std::size_t side) const {
    return samples_[frame * static_cast<std::size_t>(channels_) + (channels_ == 1 ? 0 : side)];
  }

 private:
  std::vector<std::int16_t> samples_;
  int channels_ = 2;
};

}  // namespace platform
