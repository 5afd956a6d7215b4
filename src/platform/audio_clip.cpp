#include "platform/audio_clip.h"

#include <atomic>
#include <cmath>
#include <cstring>

#include "platform/audio_clip_decode.h"

namespace platform {
namespace {

using audio_detail::Pcm;
using Decoder = bool (*)(std::span<const std::uint8_t>, Pcm&, std::string&);

struct Format {
  std::size_t offset;
  std::string_view magic;
  Decoder decode;
};

constexpr Format kFormats[] = {
    {8, "WAVE", audio_detail::DecodeWav},
    {0, "OggS", audio_detail::DecodeOgg},
};

bool HasMagic(std::span<const std::uint8_t> bytes, const Format& format) {
  return bytes.size() >= format.offset + format.magic.size() &&
         std::memcmp(bytes.data() + format.offset, format.magic.data(), format.magic.size()) == 0;
}

std::int16_t ToInt16(float sample) {
  return static_cast<std::int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

// One channel of frame i: mono feeds both sides.
float Channel(std::span<const float> samples, int channels, std::size_t frame, int side) {
  return samples[frame * channels + std::min(side, channels - 1)];
}

// Straight-line resampling: clips are baked at the mixer's rate, so this only
// runs for stray files, where speed matters more than the last bit of quality.
// A mono clip stays mono: half the memory of a stereo copy.
std::vector<std::int16_t> ToMixFormat(std::span<const float> samples, int channels, int rate) {
  std::size_t inFrames = samples.size() / channels;
  const int sides = channels == 1 ? 1 : 2;
  auto outFrames = static_cast<std::size_t>(std::llround(static_cast<double>(inFrames) * kMixRate / rate));
  std::vector<std::int16_t> out(outFrames * sides);
  double step = static_cast<double>(rate) / kMixRate;
  for (std::size_t i = 0; i < outFrames; ++i) {
    double position = static_cast<double>(i) * step;
    auto a = std::min(static_cast<std::size_t>(position), inFrames - 1);
    std::size_t b = std::min(a + 1, inFrames - 1);
    auto t = static_cast<float>(position - static_cast<double>(a));
    for (int side = 0; side < sides; ++side) {
      float from = Channel(samples, channels, a, side);
      out[i * sides + side] = ToInt16(from + (Channel(samples, channels, b, side) - from) * t);
    }
  }
  return out;
}

std::atomic<std::size_t> gDecodedBytes{0};  // clips are decoded on worker threads

}  // namespace

AudioClip::~AudioClip() { gDecodedBytes -= samples_.size() * sizeof(std::int16_t); }

std::size_t AudioClip::DecodedBytes() { return gDecodedBytes; }

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::span<const float> samples, int channels, int rate) {
  if (channels <= 0 || rate <= 0) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->channels_ = channels == 1 ? 1 : 2;
  if (samples.size() >= static_cast<std::size_t>(channels)) clip->samples_ = ToMixFormat(samples, channels, rate);
  gDecodedBytes += clip->samples_.size() * sizeof(std::int16_t);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Decode(ByteView bytes, std::string* error) {
  std::string reason = "not a WAV or OGG Vorbis sound";
  for (const Format& format : kFormats) {
    if (!HasMagic(bytes, format)) continue;
    Pcm pcm;
    if (format.decode(bytes, pcm, reason)) return FromSamples(pcm.samples, pcm.channels, pcm.rate);
    break;
  }
  if (error) *error = reason;
  return nullptr;
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string_view bytes, std::string* error) {
  return Decode(AsBytes(bytes), error);
}

}  // namespace platform
