#include "platform/mixer.h"

#include <array>
#include <chrono>
#include <cmath>
#include <mutex>
#include <optional>

#include "platform/log.h"
#include "platform/mixer_device.h"
#include "platform/mixer_voice.h"

namespace platform {
namespace {

using mixer_detail::Voice;
using Clock = std::chrono::steady_clock;

struct Group {
  float volume = 1;
  bool muted = false;
};

// Where time stands when there is no device: voices move on by the clock.
struct SilentClock {
  Clock::time_point start = Clock::now();
  std::int64_t framesDone = 0;
};

}  // namespace

// Everything the audio thread reads sits behind one lock, held by the
// callback for one mix (well under a millisecond) and by each call here.
struct Mixer::Impl {
  std::mutex lock;
  std::vector<Voice> voices;
  std::array<Group, kAudioGroupCount> groups;
  bool paused = false;
  VoiceId nextId = 1;
  std::optional<SilentClock> silent;
  mixer_detail::AudioDevice device;

  std::unique_lock<std::mutex> Enter() {
    std::unique_lock guard(lock);
    CatchUp();
    return guard;
  }

  Voice* Find(VoiceId id) {
    auto it = std::find_if(voices.begin(), voices.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices.end() || it->finished ? nullptr : &*it;
  }

  float Gain(const Voice& v) const {
    const Group& group = groups[static_cast<int>(v.options.group)];
    return group.muted ? 0.0f : v.options.volume * group.volume;
  }

  void Render(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    if (paused) return;
    int frames = static_cast<int>(out.size() / 2);
    for (Voice& v : voices) mixer_detail::MixVoice(v, out, frames, Gain(v));
    mixer_detail::SoftLimit(out);
  }

  // Moves silent voices on to the present, as a sound card would have.
  void CatchUp() {
    if (!silent) return;
    std::chrono::duration<double> elapsed = Clock::now() - silent->start;
    auto target = static_cast<std::int64_t>(elapsed.count() * kMixRate);
    auto frames = static_cast<int>(std::min<std::int64_t>(target - silent->framesDone, INT32_MAX));
    silent->framesDone = target;
    if (paused || frames <= 0) return;
    for (Voice& v : voices) mixer_detail::MixVoice(v, {}, frames, 0);
  }

  // Finished voices are dropped here on the game's thread, so the audio
  // thread never frees a clip.
  void Reap() {
    std::erase_if(voices, [](const Voice& v) { return v.finished; });
  }

  static void Fill(void* self, std::span<float> out) {
    auto& impl = *static_cast<Impl*>(self);
    std::lock_guard guard(impl.lock);
    impl.Render(out);
  }
};

Mixer::Mixer() : impl_(std::make_unique<Impl>()) {}
Mixer::~Mixer() { Close(); }

bool Mixer::Open() {
  Close();
  std::string reason;
  if (impl_->device.Open(&Impl::Fill, impl_.get(), reason)) return true;
  LogInfo("No audio device ({}): sound runs silent", reason);
  std::lock_guard guard(impl_->lock);
  impl_->silent.emplace();
  return false;
}

void Mixer::Close() {
  impl_->device.Close();  // Not under the lock: closing waits for the callback, which takes it.
  std::lock_guard guard(impl_->lock);
  impl_->silent.reset();
}

bool Mixer::IsAudible() const { return impl_->device.IsOpen(); }

VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, PlayOptions options) {
  if (!clip) return kNoVoice;
  // A streamed clip's decoder is made here, outside the lock, so that the sound card's thread never allocates.
  std::unique_ptr<AudioStream> stream;
  if (clip->IsStreamed() && !(stream = AudioStream::Open(clip))) return kNoVoice;
  auto guard = impl_->Enter();
  impl_->Reap();
  options.volume = mixer_detail::SafeVolume(options.volume);
  options.pitch = mixer_detail::SafePitch(options.pitch);
  VoiceId id = impl_->nextId++;
  if (impl_->nextId == kNoVoice) impl_->nextId = 1;
  impl_->voices.push_back({.id = id, .clip = std::move(clip), .stream = std::move(stream), .options = options});
  return id;
}

void Mixer::Stop(VoiceId voice) {
  auto guard = impl_->Enter();
  std::erase_if(impl_->voices, [voice](const Voice& v) { return v.id == voice; });
}

void Mixer::SetVolume(VoiceId voice, float volume) {
  auto guard = impl_->Enter();
  if (Voice* v = impl_->Find(voice)) v->options.volume = mixer_detail::SafeVolume(volume);
}

void Mixer::SetPitch(VoiceId voice, float pitch) {
  auto guard = impl_->Enter();
  if (Voice* v = impl_->Find(voice)) v->options.pitch = mixer_detail::SafePitch(pitch);
}

void Mixer::SetLoop(VoiceId voice, bool loop) {
  auto guard = impl_->Enter();
  if (Voice* v = impl_->Find(voice)) v->options.loop = loop;
}

bool Mixer::IsActive(VoiceId voice) const {
  auto guard = impl_->Enter();
  return impl_->Find(voice) != nullptr;
}

int Mixer::ActiveVoices() const {
  auto guard = impl_->Enter();
  return static_cast<int>(
      std::count_if(impl_->voices.begin(), impl_->voices.end(), [](const Voice& v) { return !v.finished; }));
}

void Mixer::SetGroupVolume(AudioGroup group, float volume) {
  auto guard = impl_->Enter();
  impl_->groups[static_cast<int>(group)].volume = mixer_detail::SafeVolume(volume);
}

float Mixer::GroupVolume(AudioGroup group) const {
  std::lock_guard guard(impl_->lock);
  return impl_->groups[static_cast<int>(group)].volume;
}

void Mixer::SetGroupMuted(AudioGroup group, bool muted) {
  auto guard = impl_->Enter();
  impl_->groups[static_cast<int>(group)].muted = muted;
}

bool Mixer::IsGroupMuted(AudioGroup group) const {
  std::lock_guard guard(impl_->lock);
  return impl_->groups[static_cast<int>(group)].muted;
}

void Mixer::PauseAll(bool paused) {
  auto guard = impl_->Enter();  // Time before the pause still counts.
  impl_->paused = paused;
}

bool Mixer::IsPaused() const {
  std::lock_guard guard(impl_->lock);
  return impl_->paused;
}

void Mixer::StopAll() {
  auto guard = impl_->Enter();
  impl_->voices.clear();
}

std::vector<float> Mixer::MixForTest(int frames) {
  auto guard = impl_->Enter();
  std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)) * 2);
  impl_->Render(out);
  return out;
}

}  // namespace platform
