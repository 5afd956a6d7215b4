// The Vorbis decoder is compiled here, in its own file, with its warnings
// silenced: it is third-party C and not ours to tidy.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#include <stb/stb_vorbis.h>
#pragma clang diagnostic pop

#include <climits>
#include <cstdlib>

#include "platform/audio_clip_decode.h"

namespace platform::audio_detail {

bool DecodeOgg(std::span<const std::uint8_t> bytes, Pcm& pcm, std::string& error) {
  int channels = 0;
  int rate = 0;
  short* decoded = nullptr;
  int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &decoded);
  // A negative count means the library could not open or decode the data. Its buffer comes from
  // malloc, so both ways out free it, and free accepts the null left by a failed open.
  if (frames < 0 || channels <= 0) {
    std::free(decoded);
    error = "bad OGG Vorbis data";
    return false;
  }
  pcm.channels = channels;
  pcm.rate = rate;
  // The count is per channel: 100 stereo frames make 200 floats.
  pcm.samples.resize(static_cast<std::size_t>(frames) * channels);
  for (std::size_t i = 0; i < pcm.samples.size(); ++i) pcm.samples[i] = decoded[i] / 32768.0f;
  std::free(decoded);
  return true;
}

std::unique_ptr<OggReader> OggReader::Open(std::span<const std::uint8_t> bytes, std::string& error) {
  // Set ahead of the checks so that each early return carries a reason; only success clears it.
  error = "bad OGG Vorbis data";
  if (bytes.size() > INT_MAX) return nullptr;
  int failure = 0;
  stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &failure, nullptr);
  if (!vorbis) return nullptr;
  // The reader takes the decoder over at once, so the return for a bad channel count or rate below
  // also closes it. The constructor is private, which rules out make_unique.
  std::unique_ptr<OggReader> reader(new OggReader());
  reader->vorbis_ = vorbis;
  const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
  reader->channels_ = info.channels;
  reader->rate_ = static_cast<int>(info.sample_rate);
  reader->frames_ = stb_vorbis_stream_length_in_samples(vorbis);
  reader->bytes_ = info.setup_memory_required + info.temp_memory_required;
  if (reader->channels_ <= 0 || reader->rate_ <= 0) return nullptr;
  error.clear();
  return reader;
}

OggReader::~OggReader() { stb_vorbis_close(vorbis_); }

std::size_t OggReader::Read(std::int16_t* out, std::size_t frames) {
  std::size_t done = 0;
  while (done < frames) {
    // The library takes the room in out as an int count of shorts, so each request is capped to
    // keep ask * channels_ within INT_MAX.
    const std::size_t ask = std::min<std::size_t>(frames - done, INT_MAX / channels_);
    const int got = stb_vorbis_get_samples_short_interleaved(vorbis_, channels_, out + done * channels_,
                                                             static_cast<int>(ask) * channels_);
    // A call may give fewer frames than asked, so the loop goes on until one gives none, which
    // marks the end of the file.
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  return done;
}

bool OggReader::Seek(std::size_t frame) {
  // The library's position is unsigned; a larger frame is refused, as the cast would wrap it to a
  // wrong place.
  return frame <= UINT_MAX && stb_vorbis_seek(vorbis_, static_cast<unsigned>(frame)) != 0;
}

}  // namespace platform::audio_detail
