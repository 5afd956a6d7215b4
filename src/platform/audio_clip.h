#pragma once
// A sound kept as 16-bit samples at the mixer's rate so that any number of
// voices can play it at any pitch: decoded once, or, for the long tunes, kept
// in its file and decoded a little at a time by each voice that plays it. Its
// length is known without an audio device, which is what the game's sound
// sources time themselves by.

#include <array>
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

  // Keeps an OGG Vorbis file as it is, to be decoded as it plays
  // (AudioStream): a minute of music then takes its file's megabyte, not the
  // eleven it takes decoded. The samples played are the same as Decode's.
  // Null, with the reason, for anything but Vorbis at the mixer's rate in one
  // or two channels, which Decode converts; the bytes are then left as they
  // were.
  static std::shared_ptr<const AudioClip> Stream(Bytes&& bytes, std::string* error = nullptr);

  // From interleaved samples in -1..1 at any rate and channel count: mono
  // stays one channel (it feeds both sides), channels past the second are
  // dropped, the rate is converted.
  static std::shared_ptr<const AudioClip> FromSamples(std::span<const float> samples, int channels, int rate);

  ~AudioClip();
  // What every clip alive now takes, in bytes: the decoded samples, and the
  // streamed clips' files and their voices' decoders.
  static std::size_t DecodedBytes();

  int FrameCount() const { return frames_; }
  double LengthSeconds() const { return static_cast<double>(FrameCount()) / kMixRate; }
  int Channels() const { return channels_; }

  // Interleaved, Channels() to a frame; empty for a streamed clip.
  std::span<const std::int16_t> Samples() const { return samples_; }
  // One side (0 left, 1 right) of a frame; a mono clip gives its one channel to both. Not for a streamed clip.
  std::int16_t At(std::size_t frame, std::size_t side) const {
    return samples_[frame * static_cast<std::size_t>(channels_) + (channels_ == 1 ? 0 : side)];
  }

  bool IsStreamed() const { return !encoded_.empty(); }
  // A streamed clip's file.
  ByteView Encoded() const { return encoded_; }
  // The first frame, where a looping voice goes on after the last one.
  const std::int16_t* FirstFrame() const { return IsStreamed() ? first_.data() : samples_.data(); }

 private:
  std::vector<std::int16_t> samples_;
  Bytes encoded_;
  std::array<std::int16_t, 2> first_{};
  int frames_ = 0;
  int channels_ = 2;
};

}  // namespace platform
