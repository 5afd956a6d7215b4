#include "platform/audio_stream.h"

#include <algorithm>
#include <cstring>

#include "platform/audio_clip_decode.h"

namespace platform {

std::unique_ptr<AudioStream> AudioStream::Open(std::shared_ptr<const AudioClip> clip) {
  if (!clip || !clip->IsStreamed()) return nullptr;
  std::string error;
  auto reader = audio_detail::OggReader::Open(clip->Encoded(), error);
  if (!reader) return nullptr;
  std::unique_ptr<AudioStream> stream(new AudioStream());
  stream->channels_ = static_cast<std::size_t>(clip->Channels());
  stream->window_.assign(kWindowFrames * stream->channels_, 0);
  stream->counted_ = reader->Bytes() + stream->window_.size() * sizeof(std::int16_t);
  audio_detail::SoundBytes() += stream->counted_;
  stream->reader_ = std::move(reader);
  stream->clip_ = std::move(clip);
  return stream;
}

AudioStream::~AudioStream() { audio_detail::SoundBytes() -= counted_; }

const std::int16_t* AudioStream::Frames(std::size_t first, std::size_t count) {
  if (first < start_ || first + count > end_) Move(first);
  return window_.data() + (first - start_) * channels_;
}

// Makes the window start at `first` and fills it from the decoder.
void AudioStream::Move(std::size_t first) {
  std::int16_t* window = window_.data();
  if (first >= start_ && first <= end_) {
    // Going on: what is decoded from `first` on moves to the front.
    const std::size_t kept = end_ - first;
    std::memmove(window, window + (first - start_) * channels_, kept * channels_ * sizeof(std::int16_t));
  } else if (first > end_ && first - end_ <= kWindowFrames) {
    // A little ahead: decoded through, as a voice at a high pitch skips frames.
    reader_->Read(window, first - end_);
    end_ = first;
  } else if (!reader_->Seek(first)) {
    // Behind (a loop come round) or far ahead (played muted) failed: silence.
    std::fill(window_.begin(), window_.end(), std::int16_t{0});
    start_ = first;
    end_ = first + kWindowFrames;
    return;
  } else {
    end_ = first;
  }
  start_ = first;
  std::int16_t* fresh = window + (end_ - start_) * channels_;
  const std::size_t got = reader_->Read(fresh, kWindowFrames - (end_ - start_));
  // The same samples as a clip decoded whole.
  for (std::int16_t* s = fresh; s < fresh + got * channels_; ++s) *s = audio_detail::MixSample(*s / 32768.0f);
  end_ += got;
  // Past the file's end (or where a damaged file stops) the window is silence.
  std::fill(window + (end_ - start_) * channels_, window + window_.size(), std::int16_t{0});
  end_ = start_ + kWindowFrames;
}

}  // namespace platform
