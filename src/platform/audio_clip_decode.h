#pragma once
// The decoders behind AudioClip::Decode. Each hands back float samples at the
// file's own rate and channel count; AudioClip converts from there. A Vorbis
// file can also be read a little at a time (OggReader), for the clips kept in
// their file.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct stb_vorbis;

namespace platform::audio_detail {

struct Pcm {
  std::vector<float> samples;  // Interleaved.
  int channels = 0;
  int rate = 0;
};

bool DecodeWav(std::span<const std::uint8_t> bytes, Pcm& pcm, std::string& error);
bool DecodeOgg(std::span<const std::uint8_t> bytes, Pcm& pcm, std::string& error);

// A sample in -1..1 as the mixer keeps it.
inline std::int16_t MixSample(float sample) {
  return static_cast<std::int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

// What the sounds take, in bytes: decoded samples, the files kept for
// streaming and the streams' decoders (clips are made on worker threads).
std::atomic<std::size_t>& SoundBytes();

// A Vorbis file decoded from where it stands, as 16-bit samples in the file's
// channels. It reads the bytes in place: they must outlive it.
class OggReader {
 public:
  static std::unique_ptr<OggReader> Open(std::span<const std::uint8_t> bytes, std::string& error);
  ~OggReader();
  OggReader(const OggReader&) = delete;
  OggReader& operator=(const OggReader&) = delete;

  int Channels() const { return channels_; }
  int Rate() const { return rate_; }
  std::size_t Frames() const { return frames_; }
  // What the decoder holds beside the file: its tables and its work space.
  std::size_t Bytes() const { return bytes_; }

  // Decodes up to `frames` frames into out, Channels() samples a frame, and
  // says how many it gave: fewer only at the end of the file.
  std::size_t Read(std::int16_t* out, std::size_t frames);
  // The next Read starts at this frame exactly.
  bool Seek(std::size_t frame);

 private:
  OggReader() = default;
  stb_vorbis* vorbis_ = nullptr;
  int channels_ = 0;
  int rate_ = 0;
  std::size_t frames_ = 0;
  std::size_t bytes_ = 0;
};

}  // namespace platform::audio_detail
