#include "platform/mixer_voice.h"

#include <cmath>

namespace platform::mixer_detail {
namespace {

constexpr float kKnee = 0.8f;  // Below this, samples pass untouched.
constexpr float kMinPitch = 1.0f / 64;
constexpr float kMaxPitch = 64.0f;
constexpr float kMaxVolume = 16.0f;
constexpr float kFromInt16 = 1.0f / 32768.0f;

// Wraps a looping voice, or finishes one that ran off its end. False once
// the voice has nothing more to play.
bool KeepInClip(Voice& voice, int frames) {
  if (voice.position < frames) return true;
  if (voice.options.loop && frames > 0) {
    voice.position = std::fmod(voice.position, static_cast<double>(frames));
    return true;
  }
  voice.finished = true;
  return false;
}

void Advance(Voice& voice, int frames) {
  voice.position += static_cast<double>(voice.options.pitch) * frames;
  KeepInClip(voice, voice.clip->FrameCount());
}

}  // namespace

void MixVoice(Voice& voice, std::span<float> out, int frames, float gain) {
  if (voice.finished) return;
  if (out.empty() || gain == 0 || (voice.clip->IsStreamed() && !voice.stream)) return Advance(voice, frames);
  const AudioClip& clip = *voice.clip;
  const int count = clip.FrameCount();
  const auto sides = static_cast<std::size_t>(clip.Channels() == 1 ? 1 : 2);
  const std::int16_t* samples = clip.Samples().data();
  const double step = voice.options.pitch;
  const float scale = gain * kFromInt16;
  for (int k = 0; k < frames && KeepInClip(voice, count); ++k) {
    auto a = static_cast<std::size_t>(voice.position);
    const bool last = a + 1 >= static_cast<std::size_t>(count);
    // Frame a and the one after it (the first again when a looping voice is on its last).
    const std::int16_t* from = voice.stream ? voice.stream->Frames(a, last ? 1 : 2) : samples + a * sides;
    const std::int16_t* to = !last ? from + sides : (voice.options.loop ? clip.FirstFrame() : from);
    auto t = static_cast<float>(voice.position - static_cast<double>(a));
    for (std::size_t side = 0; side < 2; ++side) {
      const std::size_t at = sides == 1 ? 0 : side;
      float first = from[at];
      out[k * 2 + side] += (first + (to[at] - first) * t) * scale;
    }
    voice.position += step;
  }
  KeepInClip(voice, count);  // A voice that ends exactly on the last frame is done now, not next time.
}

void SoftLimit(std::span<float> samples) {
  constexpr float kRoom = 1.0f - kKnee;
  for (float& x : samples) {
    float size = std::fabs(x);
    if (size <= kKnee) continue;
    float limited = std::isfinite(size) ? kKnee + kRoom * std::tanh((size - kKnee) / kRoom) : 1.0f;
    x = std::copysign(std::min(limited, 1.0f), x);
  }
}

float SafeVolume(float volume) { return std::isfinite(volume) ? std::clamp(volume, 0.0f, kMaxVolume) : 0.0f; }

float SafePitch(float pitch) { return std::isfinite(pitch) ? std::clamp(pitch, kMinPitch, kMaxPitch) : 1.0f; }

}  // namespace platform::mixer_detail
