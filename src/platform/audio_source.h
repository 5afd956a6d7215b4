#pragma once
// A sound source on a node: a clip with volume, pitch, loop and mute, played
// as the music or the effects group. Whether it is playing is reckoned from
// the unscaled game clock and the clip's length over the pitch, never asked of
// the device, so a source finishes on time with no sound card and in a
// headless run faster than real time; when its time is up it tells the mixer
// to stop the voice. Game time scale does not slow sounds. Disabling a source stops it;
// enabling one with playOnAwake plays its clip from the start.

#include <memory>
#include <vector>

#include "platform/audio_source_output.h"
#include "platform/component.h"
#include "platform/tween_per_world.h"

namespace platform {

class AudioSource : public Component {
 public:
  using Group = AudioGroup;

  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  float pitch = 1;  // 2 plays twice as fast and is over in half the time
  bool loop = false;
  bool mute = false;
  bool playOnAwake = true;
  Group group = Group::kEffects;

  // Plays clip from the start (replacing what it played; one-shots go on).
  void Play();
  // Plays another clip once alongside, at volume × volumeScale; counts as playing.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
  // Ends everything this source plays, one-shots included.
  void Stop();
  void Pause();
  void UnPause();

  bool IsPlaying() const;
  bool IsPaused() const { return run_.value.paused; }
  // Seconds into the clip of Play (0 when nothing plays).
  double PlaybackTime() const;

  // Applies volume and pitch changes and ends what is over; the frame calls this.
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    VoiceId id = kNoVoice;
    double length = 0;    // seconds of clip
    double position = 0;  // seconds of clip played by `since`
    double since = 0;     // unscaled game time of the last reckoning
    float pitch = 1;      // in effect since then
    float volumeScale = 1;
    float sentVolume = 1;
    bool loop = false;
  };
  struct Run {
    std::vector<Voice> voices;  // the first is the clip of Play when hasMain
    bool hasMain = false;
    bool paused = false;
  };

  Voice Begin(std::shared_ptr<const AudioClip> what, bool looping, float volumeScale);
  double Position(const Voice& v, double now) const;
  bool Over(const Voice& v, double now) const;
  float Loudness(const Voice& v) const;
  void Reckon(Voice& v, double now);
  void Silence(Voice& v);

  Fresh<Run> run_;
};

}  // namespace platform
