/*
 * Keeps time for a component's sounds and tells the output what to start, change and stop. Each
 * voice holds a place in its clip and the moment that place was taken; Position and Over work out
 * the present from the two, while Reckon moves them forward. Refresh, run through the list that
 * Sources keeps, drops finished voices and passes on changes of pitch and loudness. When hasMain
 * is set, the front voice is the clip of Play, and the others are one-shots.
 */
#include "platform/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/node.h"
#include "platform/world.h"

namespace platform {

namespace {

struct AudioSources {
  EnrolledList<AudioSource> sources;

  void Step() {
    sources.ForEach([](AudioSource& s) { World::Guard(&s, "sound source", [&] { s.Refresh(); }); });
  }
};

// Animators, then particles, then sound: the last motion system of the frame.
AudioSources& Sources() { return PerWorld<AudioSources>(FramePhase::kLate, 2); }

// Sounds run on unscaled time: a paused game still hears its music end.
double Now() { return World::Get().Clock().unscaledTime; }

}  // namespace

AudioSource::Voice AudioSource::Begin(std::shared_ptr<const AudioClip> what, bool looping, float volumeScale) {
  Voice v;
  v.clip = std::move(what);
  v.length = v.clip->LengthSeconds();
  v.since = Now();
  // A negative pitch counts as 0, at which the voice stays where it is and, unless its clip is
  // empty, is not over until the pitch rises.
  v.pitch = std::max(pitch, 0.f);
  v.volumeScale = volumeScale;
  v.loop = looping;
  // Remembered so that Refresh calls the output only when the loudness differs from what was last
  // sent.
  v.sentVolume = Loudness(v);
  v.id = CurrentAudioSourceOutput().Play(v.clip, {v.sentVolume, v.pitch, looping, group});
  return v;
}

void AudioSource::Play() {
  if (!clip) return;
  if (!IsActiveAndEnabled()) {
    LogWarning("sound source on {} is disabled and cannot play", HasNode() ? node().Path() : "(no node)");
    return;
  }
  // Comes before Begin, because UnPause starts each kept voice on the output; a voice begun
  // earlier would be started twice and its first id lost.
  UnPause();
  Run& r = run_.value;
  if (r.hasMain) {
    Silence(r.voices.front());
    r.voices.erase(r.voices.begin());
  }
  r.voices.insert(r.voices.begin(), Begin(clip, loop, 1));
  r.hasMain = true;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  if (!oneShot) return;
  if (!IsActiveAndEnabled()) {
    LogWarning("sound source on {} is disabled and cannot play", HasNode() ? node().Path() : "(no node)");
    return;
  }
  UnPause();
  run_.value.voices.push_back(Begin(std::move(oneShot), false, volumeScale));
}

void AudioSource::Stop() {
  Run& r = run_.value;
  for (Voice& v : r.voices) Silence(v);
  r.voices.clear();
  r.hasMain = false;
  r.paused = false;
}

// The device cannot hold a voice, so a pause ends the voices and keeps their place.
void AudioSource::Pause() {
  Run& r = run_.value;
  if (r.paused) return;
  double now = Now();
  for (Voice& v : r.voices) {
    // Must run before paused is set, since Reckon adds no time to a paused source.
    Reckon(v, now);
    Silence(v);
  }
  r.paused = true;
}

// Timing goes on from the kept place; the device starts the clips again from
// their beginning, as it has no way to start mid-clip.
void AudioSource::UnPause() {
  Run& r = run_.value;
  if (!r.paused) return;
  r.paused = false;
  double now = Now();
  for (Voice& v : r.voices) {
    // Time spent paused is left out by counting afresh from now; position still holds the place
    // reached before.
    v.since = now;
    v.id = CurrentAudioSourceOutput().Play(v.clip, {v.sentVolume, v.pitch, v.loop, group});
  }
}

double AudioSource::Position(const Voice& v, double now) const {
  // With position 2, 3 seconds gone and pitch 2, played is 8: in a 5-second clip a looping voice
  // stands at 3 and any other at its end, 5. The length check below keeps fmod from a zero
  // divisor.
  double played = v.position + (run_.value.paused ? 0 : (now - v.since) * v.pitch);
  return v.loop && v.length > 0 ? std::fmod(played, v.length) : std::min(played, v.length);
}

bool AudioSource::Over(const Voice& v, double now) const {
  if (v.loop) return false;
  double played = v.position + (run_.value.paused ? 0 : (now - v.since) * v.pitch);
  // A hair of slack so that a clip of exactly so many frames ends on its last frame.
  return played >= v.length - 1e-9;
}

float AudioSource::Loudness(const Voice& v) const { return mute ? 0.f : volume * v.volumeScale; }

void AudioSource::Reckon(Voice& v, double now) {
  if (!run_.value.paused) v.position += (now - v.since) * v.pitch;
  v.since = now;
}

void AudioSource::Silence(Voice& v) {
  if (v.id != kNoVoice) CurrentAudioSourceOutput().Stop(v.id);
  // Clearing the id makes a second call harmless and tells Refresh that there is no voice to
  // adjust.
  v.id = kNoVoice;
}

bool AudioSource::IsPlaying() const {
  const Run& r = run_.value;
  if (r.paused) return false;
  double now = Now();
  // Judged by the clock, so this turns false as soon as the last voice's time is up, even before
  // Refresh removes it.
  return std::any_of(r.voices.begin(), r.voices.end(), [&](const Voice& v) { return !Over(v, now); });
}

double AudioSource::PlaybackTime() const {
  const Run& r = run_.value;
  return r.hasMain ? Position(r.voices.front(), Now()) : 0.0;
}

void AudioSource::Refresh() {
  Run& r = run_.value;
  if (r.paused) return;
  double now = Now();
  float newPitch = std::max(pitch, 0.f);
  AudioSourceOutput& out = CurrentAudioSourceOutput();
  std::vector<bool> over(r.voices.size(), false);
  for (std::size_t i = 0; i < r.voices.size(); ++i) {
    Voice& v = r.voices[i];
    if (Over(v, now)) {
      Silence(v);
      over[i] = true;
      continue;
    }
    if (v.pitch != newPitch) {
      // The time gone by was played at the old pitch, so it is booked before the new one is
      // stored. Otherwise 4 seconds at pitch 1 would count as 8 after a change to 2.
      Reckon(v, now);
      v.pitch = newPitch;
      if (v.id != kNoVoice) out.SetPitch(v.id, newPitch);
    }
    float loudness = Loudness(v);
    if (loudness != v.sentVolume) {
      v.sentVolume = loudness;
      if (v.id != kNoVoice) out.SetVolume(v.id, loudness);
    }
  }
  // Settled before the erase: a one-shot that moved to the front would otherwise pass for the clip
  // of Play. hasMain ensures that front() has an element.
  if (r.hasMain && over.front()) r.hasMain = false;
  std::size_t i = 0;
  // Works because erase_if tests the voices once each, in order, which keeps i in step with over.
  std::erase_if(r.voices, [&](const Voice&) { return over[i++]; });
}

void AudioSource::OnEnable() {
  Sources().sources.Add(*this);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  // Once off the list the source gets no more Refresh from there to end its voices, so they are
  // stopped here.
  Stop();
  Sources().sources.Remove(*this);
}

}  // namespace platform
