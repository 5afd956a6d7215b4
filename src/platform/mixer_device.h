#pragma once
// The sound card behind the mixer: SDL's audio callback asks for float
// stereo at the mixer's rate, and SDL converts for cards that want another.

#include <cstdint>
#include <span>
#include <string>

namespace platform::mixer_detail {

// Called on SDL's audio thread to fill interleaved stereo.
using FillFunction = void (*)(void* user, std::span<float> out);

class AudioDevice {
 public:
  AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  ~AudioDevice() { Close(); }

  // Starts the callback; false with a reason when there is no real device.
  bool Open(FillFunction fill, void* user, std::string& reason);
  // Returns once the callback can no longer run.
  void Close();
  bool IsOpen() const { return id_ != 0; }

 private:
  std::uint32_t id_ = 0;
  bool subsystemStarted_ = false;
  FillFunction fill_ = nullptr;
  void* user_ = nullptr;

  static void Callback(void* self, std::uint8_t* stream, int bytes);
};

}  // namespace platform::mixer_detail
