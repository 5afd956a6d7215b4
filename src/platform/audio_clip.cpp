/*
 * Turns sound files or float samples into clips at the mixer's rate and counts the bytes they
 * hold. Decode picks a decoder by the file's magic and hands its floats to FromSamples, which
 * resamples them to 16 bits. Stream instead opens the file just to check it and read its first
 * frame, then keeps it encoded. What either path adds to SoundBytes, the destructor takes off
 * again.
 */
#include "platform/audio_clip.h"

#include <climits>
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

// A WAV file opens with "RIFF" and a four-byte size, so its mark stands at byte 8. Stream takes
// the Ogg entry by its index, 1, so the order matters.
constexpr Format kFormats[] = {
    {8, "WAVE", audio_detail::DecodeWav},
    {0, "OggS", audio_detail::DecodeOgg},
};

bool HasMagic(std::span<const std::uint8_t> bytes, const Format& format) {
  return bytes.size() >= format.offset + format.magic.size() &&
         std::memcmp(bytes.data() + format.offset, format.magic.data(), format.magic.size()) == 0;
}

// One channel of frame i: mono feeds both sides.
float Channel(std::span<const float> samples, int channels, std::size_t frame, int side) {
  return samples[frame * channels + std::min(side, channels - 1)];
}

// Straight-line resampling: clips are baked at the mixer's rate, so this only
// runs for stray files, where speed matters more than the last bit of quality.
// A mono clip stays mono: half the memory of a stereo copy.
std::vector<std::int16_t> ToMixFormat(std::span<const float> samples, int channels, int rate) {
  // Needs at least one whole frame, since inFrames - 1 below would wrap around at zero;
  // FromSamples checks this before calling.
  std::size_t inFrames = samples.size() / channels;
  const int sides = channels == 1 ? 1 : 2;
  auto outFrames = static_cast<std::size_t>(std::llround(static_cast<double>(inFrames) * kMixRate / rate));
  std::vector<std::int16_t> out(outFrames * sides);
  double step = static_cast<double>(rate) / kMixRate;
  for (std::size_t i = 0; i < outFrames; ++i) {
    // At 22050 Hz the step is 0.5, so output frame 3 falls at position 1.5 and becomes the even
    // blend of input frames 1 and 2. Past the last input frame both neighbours are clamped to it,
    // which holds its value.
    double position = static_cast<double>(i) * step;
    auto a = std::min(static_cast<std::size_t>(position), inFrames - 1);
    std::size_t b = std::min(a + 1, inFrames - 1);
    auto t = static_cast<float>(position - static_cast<double>(a));
    for (int side = 0; side < sides; ++side) {
      float from = Channel(samples, channels, a, side);
      out[i * sides + side] = audio_detail::MixSample(from + (Channel(samples, channels, b, side) - from) * t);
    }
  }
  return out;
}

}  // namespace

std::atomic<std::size_t>& audio_detail::SoundBytes() {
  static std::atomic<std::size_t> bytes{0};
  return bytes;
}

// A clip fills either samples_ or encoded_, so the sum is the amount added when it was made;
// first_ is not counted in either place.
AudioClip::~AudioClip() { audio_detail::SoundBytes() -= samples_.size() * sizeof(std::int16_t) + encoded_.size(); }

std::size_t AudioClip::DecodedBytes() { return audio_detail::SoundBytes(); }

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::span<const float> samples, int channels, int rate) {
  if (channels <= 0 || rate <= 0) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->channels_ = channels == 1 ? 1 : 2;
  // Less than one whole frame still gives a clip, with no samples and a length of zero; null is
  // kept for a bad channel count or rate.
  if (samples.size() >= static_cast<std::size_t>(channels)) clip->samples_ = ToMixFormat(samples, channels, rate);
  clip->frames_ = static_cast<int>(clip->samples_.size() / static_cast<std::size_t>(clip->channels_));
  audio_detail::SoundBytes() += clip->samples_.size() * sizeof(std::int16_t);
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Stream(Bytes&& bytes, std::string* error) {
  std::string reason = "not an OGG Vorbis sound";
  std::unique_ptr<audio_detail::OggReader> reader;
  if (HasMagic(bytes, kFormats[1])) reader = audio_detail::OggReader::Open(bytes, reason);
  // The checks stand in for the conversion a streamed clip never gets: voices play its frames as
  // they come. The INT_MAX limit is there because frames_ is an int.
  if (reader &&
      (reader->Rate() != kMixRate || reader->Channels() > 2 || reader->Frames() == 0 || reader->Frames() > INT_MAX)) {
    reason = "not one or two channels at the mixer's rate with a known length";
    reader.reset();
  }
  if (!reader) {
    if (error) *error = reason;
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->channels_ = reader->Channels();
  clip->frames_ = static_cast<int>(reader->Frames());
  // Scaled the way a full decode scales, so the loop point matches the rest: -32768 becomes -1.0
  // and then -32767.
  if (reader->Read(clip->first_.data(), 1) == 1)
    for (std::int16_t& s : clip->first_) s = audio_detail::MixSample(s / 32768.0f);
  if (clip->channels_ == 1) clip->first_[1] = clip->first_[0];
  reader.reset();  // it reads the bytes where they are
  clip->encoded_ = std::move(bytes);
  audio_detail::SoundBytes() += clip->encoded_.size();
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Decode(ByteView bytes, std::string* error) {
  std::string reason = "not a WAV or OGG Vorbis sound";
  for (const Format& format : kFormats) {
    if (!HasMagic(bytes, format)) continue;
    Pcm pcm;
    if (format.decode(bytes, pcm, reason)) return FromSamples(pcm.samples, pcm.channels, pcm.rate);
    // Once the magic fits, that decoder's verdict is final, and its reason replaces the general
    // one.
    break;
  }
  if (error) *error = reason;
  return nullptr;
}

std::shared_ptr<const AudioClip> AudioClip::Decode(std::string_view bytes, std::string* error) {
  return Decode(AsBytes(bytes), error);
}

}  // namespace platform
