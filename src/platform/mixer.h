#pragma once
// The game's own little mixer on the sound card, because sources need pitch.
// Every call works the same with no audio device: voices then advance on the
// clock in silence, so nothing in the game can tell the difference.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio_clip.h"

namespace platform {

enum class AudioGroup { kMusic, kEffects };
inline constexpr int kAudioGroupCount = 2;

struct PlayOptions {
  float volume = 1;
  float pitch = 1;  // 2 plays an octave up, in half the time.
  bool loop = false;
  AudioGroup group = AudioGroup::kEffects;
};

// Names one playing voice; 0 never names one. Ids count up, so a finished
// voice's id does not come to name a newer voice.
using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

class Mixer {
 public:
  Mixer();
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Tries the sound card. False when there is none (or only SDL's dummy
  // driver): one line is logged and the mixer runs silent from then on.
  bool Open();
  void Close();
  bool IsAudible() const;

  VoiceId Play(std::shared_ptr<const AudioClip> clip, PlayOptions options = {});
  void Stop(VoiceId voice);
  void SetVolume(VoiceId voice, float volume);
  void SetPitch(VoiceId voice, float pitch);
  void SetLoop(VoiceId voice, bool loop);
  // Playing or paused, and not yet at its end.
  bool IsActive(VoiceId voice) const;
  int ActiveVoices() const;

  void SetGroupVolume(AudioGroup group, float volume);
  float GroupVolume(AudioGroup group) const;
  void SetGroupMuted(AudioGroup group, bool muted);
  bool IsGroupMuted(AudioGroup group) const;

  // Holds every voice where it is (the game's pause), or lets them go on.
  void PauseAll(bool paused);
  bool IsPaused() const;
  void StopAll();

  // Renders frames of interleaved stereo exactly as the sound card would get
  // them, advancing the voices. For tests and tools; works with no device.
  std::vector<float> MixForTest(int frames);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
