#pragma once
// One voice's way through a streamed clip (AudioClip::Stream): a decoder of
// its own and a window of frames decoded a little ahead of where the voice
// plays. It is opened on the game's thread as the voice starts, so the sound
// card's thread never allocates; that thread then decodes a window at a time
// as the voice moves on, and starts again from the top when the voice loops.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio_clip.h"

namespace platform {

namespace audio_detail {
class OggReader;
}

class AudioStream {
 public:
  // About a tenth of a second: a few of the sound card's periods.
  static constexpr std::size_t kWindowFrames = 4096;

  // Null when the clip is not streamed or its file cannot be read.
  static std::unique_ptr<AudioStream> Open(std::shared_ptr<const AudioClip> clip);
  ~AudioStream();
  AudioStream(const AudioStream&) = delete;
  AudioStream& operator=(const AudioStream&) = delete;

  // Frames [first, first + count) of the clip, interleaved as its samples
  // would be (AudioClip::Channels() a frame), for count at most kWindowFrames
  // inside the clip. Valid until the next call.
  const std::int16_t* Frames(std::size_t first, std::size_t count);

 private:
  AudioStream() = default;
  void Move(std::size_t first);

  std::shared_ptr<const AudioClip> clip_;  // holds the file the decoder reads
  std::unique_ptr<audio_detail::OggReader> reader_;
  std::vector<std::int16_t> window_;
  std::size_t channels_ = 2;
  std::size_t start_ = 0;  // the clip's frames the window holds: [start_, end_)
  std::size_t end_ = 0;
  std::size_t counted_ = 0;  // bytes added to the sounds' total
};

}  // namespace platform
