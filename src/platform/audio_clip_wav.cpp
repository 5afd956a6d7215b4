/*
 * Reads a WAV file from memory through SDL and gives floats at the file's own rate and channel
 * count. DecodeWav has SDL parse the file, ToFloats changes only the sample format, and SDL's
 * buffer is freed whether or not that works.
 */
#include <SDL.h>

#include <cstring>

#include "platform/audio_clip_decode.h"

namespace platform::audio_detail {
namespace {

// SDL's WAV reader knows PCM of every width, float, and ADPCM; its converter
// then turns any of them into floats without touching the rate.
bool ToFloats(const SDL_AudioSpec& spec, const Uint8* data, Uint32 length, Pcm& pcm, std::string& error) {
  SDL_AudioCVT cvt;
  int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels, spec.freq);
  if (built < 0) {
    error = SDL_GetError();
    return false;
  }
  // SDL converts in place, so the buffer needs room for the grown result: 1000 bytes of 16-bit
  // samples become 2000 bytes of floats.
  std::vector<Uint8> buffer(static_cast<std::size_t>(length) * std::max(cvt.len_mult, 1));
  std::memcpy(buffer.data(), data, length);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  // When the file already holds such floats, built is 0 and no conversion runs, so the output
  // length must be set here.
  cvt.len_cvt = cvt.len;
  if (built == 1 && SDL_ConvertAudio(&cvt) != 0) {
    error = SDL_GetError();
    return false;
  }
  pcm.samples.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(float));
  std::memcpy(pcm.samples.data(), buffer.data(), pcm.samples.size() * sizeof(float));
  pcm.channels = spec.channels;
  pcm.rate = spec.freq;
  return true;
}

}  // namespace

bool DecodeWav(std::span<const std::uint8_t> bytes, Pcm& pcm, std::string& error) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 length = 0;
  // The argument 1 makes SDL close source itself, on failure too.
  if (!source || !SDL_LoadWAV_RW(source, 1, &spec, &data, &length)) {
    error = fmt::format("bad WAV: {}", SDL_GetError());
    return false;
  }
  bool ok = ToFloats(spec, data, length, pcm, error);
  SDL_FreeWAV(data);
  return ok;
}

}  // namespace platform::audio_detail
