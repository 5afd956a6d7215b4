#include "platform/mixer_device.h"

#include <SDL.h>

#include <string_view>

#include "platform/audio_clip.h"

namespace platform::mixer_detail {

void AudioDevice::Callback(void* self, std::uint8_t* stream, int bytes) {
  auto& device = *static_cast<AudioDevice*>(self);
  std::span<float> out(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
  device.fill_(device.user_, out);
}

bool AudioDevice::Open(FillFunction fill, void* user, std::string& reason) {
  Close();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    reason = SDL_GetError();
    return false;
  }
  subsystemStarted_ = true;
  // The dummy driver swallows sound on a thread of its own: no better than
  // silence, and it would make tests depend on its timing.
  if (const char* driver = SDL_GetCurrentAudioDriver(); driver && std::string_view(driver) == "dummy") {
    reason = "only the dummy driver";
    Close();
    return false;
  }
  fill_ = fill;
  user_ = user;
  SDL_AudioSpec want{};
  want.freq = kMixRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;  // About 23 ms: short enough for a tap's sound, long enough to never starve.
  want.callback = Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (id_ == 0) {
    reason = SDL_GetError();
    Close();
    return false;
  }
  SDL_PauseAudioDevice(id_, 0);
  return true;
}

void AudioDevice::Close() {
  if (id_ != 0) SDL_CloseAudioDevice(id_);
  id_ = 0;
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystemStarted_ = false;
}

}  // namespace platform::mixer_detail
