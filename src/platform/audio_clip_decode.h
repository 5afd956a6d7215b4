#pragma once
// The decoders behind AudioClip::Decode. Each hands back float samples at the
// file's own rate and channel count; AudioClip converts from there.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform::audio_detail {

struct Pcm {
  std::vector<float> samples;  // Interleaved.
  int channels = 0;
  int rate = 0;
};

bool DecodeWav(std::span<const std::uint8_t> bytes, Pcm& pcm, std::string& error);
bool DecodeOgg(std::span<const std::uint8_t> bytes, Pcm& pcm, std::string& error);

}  // namespace platform::audio_detail
