// The Vorbis decoder is compiled here, in its own file, with its warnings
// silenced: it is third-party C and not ours to tidy.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#include <stb/stb_vorbis.h>
#pragma clang diagnostic pop

#include <cstdlib>

#include "platform/audio_clip_decode.h"

namespace platform::audio_detail {

bool DecodeOgg(std::span<const std::uint8_t> bytes, Pcm& pcm, std::string& error) {
  int channels = 0;
  int rate = 0;
  short* decoded = nullptr;
  int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &decoded);
  if (frames < 0 || channels <= 0) {
    std::free(decoded);
    error = "bad OGG Vorbis data";
    return false;
  }
  pcm.channels = channels;
  pcm.rate = rate;
  pcm.samples.resize(static_cast<std::size_t>(frames) * channels);
  for (std::size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] = decoded[i] / 32768.0f;
  std::free(decoded);
  return true;
}

}  // namespace platform::audio_detail
