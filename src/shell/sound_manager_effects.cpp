// The sound player's effects: one source per sound on the manager's object,
// destroyed again once the sound has had its time.

#include <algorithm>

#include "platform/world.h"
#include "shell/sound_effects.h"
#include "shell/sound_manager.h"
#include "state/run_context.h"
#include "state/stored_settings.h"

namespace kalvette {

namespace {

using platform::AudioSource;

// PlaySFX turns away ids 0 and 1, and negative ones, before looking at the table.
constexpr int kFirstEffect = 2;
constexpr float kVoiceVolume = 0.4f;
// Shared by PlayIcecreamPouring and BobaSteamerSFX, which go past the effect table, so a street's
// own clip does not replace it there.
constexpr int kPourSlot = 127;

bool Contains(const std::vector<int>& cities, int city) { return std::ranges::find(cities, city) != cities.end(); }

double LengthOf(const SoundManager::Clip& clip) { return clip ? clip->LengthSeconds() : 0; }

// The sound is started muted rather than skipped, so that MuteAllSFXFromList(false) can bring a
// listed one back while it still plays. This never clears the mute.
void MuteWhenEffectsOff(AudioSource& source) {
  if (!Global::isSfxOn.Get()) source.mute = true;
}

}  // namespace

AudioSource& SoundManager::NewSource(bool listed) {
  AudioSource& source = node().AddComponent<AudioSource>();
  source.playOnAwake = false;
  // Appending keeps the list oldest first, which RemoveAudioSouce relies on to find the newest.
  if (listed) sfxSourceList.emplace_back(source);
  return source;
}

void SoundManager::PlaySFX(SoundState id) {
  if (static_cast<int>(id) < kFirstEffect) return;
  const SoundEffect& effect = SoundEffects::Of(id);
  switch (effect.kind) {
    case EffectKind::kNothing:
      return;
    case EffectKind::kOneShot:
      return PlayOneShot(*effect.oneShot);
    case EffectKind::kLoop:
      return PlayLoop(*effect.loop);
    case EffectKind::kButton:
      // Passing false leaves the button source's mute as it stands; the cookers' source has its
      // mute set afresh from the setting at each sound.
      return PlayOnFixed(sfxSource, effect.slot, false);
    case EffectKind::kAutoCooker:
      return PlayOnFixed(autoCooker, effect.slot, true);
    case EffectKind::kAmbient:
      return PlayAmbient(ambienceSource, effect.slot, effect.volume);
  }
}

void SoundManager::PlayOneShot(const OneShotEffect& effect) {
  int city = Global::cityID;
  int slot = effect.altSlot >= 0 && Contains(effect.altCities, city) ? effect.altSlot : effect.slot;
  int waitSlot = effect.waitSlot;
  // A street's own clip beats altSlot and also drops the borrowed length. SFX_ICECREAM_MAKER_TAP
  // plays slot 129 for as long as slot 76 lasts, but a street's clip for it is timed by itself.
  if (auto own = std::ranges::find(effect.streetSlots, city, &std::pair<int, int>::first);
      own != effect.streetSlots.end()) {
    slot = own->second;
    waitSlot = -1;
  }
  Clip clip = ClipAt(slot);
  // Leaves before a source is made, so a missing clip leaves no idle component behind.
  if (!clip) return;
  AudioSource& source = NewSource(effect.listed);
  MuteWhenEffectsOff(source);
  source.volume = effect.volume;
  source.PlayOneShot(clip);
  // Only the pitch changes; the removal below still waits for the clip's normal length.
  if (effect.purchasePitch) source.pitch = purchasePitch ? 2 : 1;
  // Some sounds last as long as a neighbouring slot's clip rather than their own.
  Clip timing = waitSlot >= 0 ? ClipAt(waitSlot) : clip;
  // If the borrowed clip is missing, the played one's length is used: SFX_STAR_ACHIEVED_1 waits
  // for slot 35, or for slot 102 when 35 has no clip.
  StartRoutine(RemoveAudioSourceFromList(static_cast<float>(LengthOf(timing ? timing : clip)), Source(source)));
  // Overwrites the volume and pitch set above in every street, so a row with a cityTone does not
  // keep its own volume even where the tone does not apply.
  if (effect.cityTone) {
    bool here = effect.cityTone->city == city;
    source.pitch = here ? effect.cityTone->pitch : 1;
    source.volume = here ? effect.cityTone->volume : 1;
  }
}

void SoundManager::PlayLoop(const LoopEffect& effect) {
  auto own = std::ranges::find(effect.streetSlots, Global::cityID, &std::pair<int, int>::first);
  Clip clip = ClipAt(own != effect.streetSlots.end() ? own->second : effect.slot);
  if (!clip) return;
  AudioSource& source = NewSource(true);
  if (effect.recordsHost) refAudioSource = platform::Ref<platform::Node>(&node());
  MuteWhenEffectsOff(source);
  StartLoop(source, clip, effect.volume);
  // Must follow StartLoop, which sets the row's volume and would undo the street's.
  auto tone = std::ranges::find(effect.tones, Global::cityID, &CityTone::city);
  if (tone != effect.tones.end()) {
    source.volume = tone->volume;
    source.pitch = tone->pitch;
  }
  // A time of 0 still schedules the removal. With no time at all nothing is scheduled, and the
  // loop plays until RemoveAudioSouce or RemoveAllSFXFromList ends it.
  if (std::optional<double> seconds = LoopSeconds(effect, soundID)) {
    StartRoutine(RemoveAudioSourceFromList(static_cast<float>(*seconds), Source(source)));
  }
}

void SoundManager::StartLoop(AudioSource& source, const Clip& clip, float volume) {
  source.volume = volume;
  source.loop = true;
  source.clip = clip;
  source.Play();
}

void SoundManager::PlayOnFixed(Source& fixed, int slot, bool applyMute) {
  AudioSource* source = fixed.Get();
  Clip clip = ClipAt(slot);
  if (!source || !clip) return;
  if (applyMute) source->mute = !Global::isSfxOn.Get();
  source->PlayOneShot(clip);
}

void SoundManager::PlayAmbient(Source& fixed, int slot, float volume) {
  AudioSource* source = fixed.Get();
  Clip clip = ClipAt(slot);
  // With effects off the ambience is not started at all, rather than muted, so it needs another
  // call once they are on again.
  if (!source || !clip || !Global::isSfxOn.Get()) return;
  // Asking again for the loop that is already playing only refreshes its volume and does not
  // restart it.
  if (source->clip != clip) {
    source->Stop();
    source->clip = clip;
  }
  source->volume = volume;
  source->loop = true;
  if (!source->IsPlaying()) source->Play();
}

void SoundManager::PlayCustomerVoice(const Clip& clip) {
  if (!clip) return;
  // Listed, so muting and clearing reach the voices as they do other effects.
  AudioSource& source = NewSource(true);
  MuteWhenEffectsOff(source);
  source.volume = kVoiceVolume;
  source.PlayOneShot(clip);
  StartRoutine(RemoveAudioSourceFromList(static_cast<float>(clip->LengthSeconds()), Source(source)));
}

// Makes the source on first use and then reuses it. It stays out of sfxSourceList, so
// RemoveAllSFXFromList does not end it.
SoundManager::Source& SoundManager::MakeOwnSource(Source& slot) {
  if (!slot) {
    AudioSource& made = node().AddComponent<AudioSource>();
    made.playOnAwake = false;
    slot = Source(made);
  }
  return slot;
}

void SoundManager::PlayIcecreamPouring(int index) {
  Clip clip = ClipAt(kPourSlot);
  if (index < 0 || index >= static_cast<int>(icecreamPouringAudioSourceList.size()) || !clip) return;
  AudioSource& source = *MakeOwnSource(icecreamPouringAudioSourceList[static_cast<size_t>(index)]);
  MuteWhenEffectsOff(source);
  // Passing the source its own volume leaves that unchanged, so a level set on it from elsewhere
  // survives a restart.
  StartLoop(source, clip, source.volume);
}

void SoundManager::StopIcecreamPouring(int index) {
  if (index < 0 || index >= static_cast<int>(icecreamPouringAudioSourceList.size())) return;
  AudioSource* source = icecreamPouringAudioSourceList[static_cast<size_t>(index)].Get();
  if (source && source->IsPlaying()) source->Stop();
}

void SoundManager::BobaSteamerSFX(bool isOn) {
  if (!isOn) {
    AudioSource* source = audiosourceForPretzelOven.Get();
    if (source && source->IsPlaying()) source->Stop();
    return;
  }
  Clip clip = ClipAt(kPourSlot);
  if (!clip) return;
  AudioSource& source = *MakeOwnSource(audiosourceForPretzelOven);
  MuteWhenEffectsOff(source);
  StartLoop(source, clip, source.volume);
}

// The reference is taken by value because the routine outlives the call that started it. It goes
// empty if the source is destroyed during the wait.
platform::Routine SoundManager::RemoveAudioSourceFromList(float waitTime, Source audio) {
  co_await platform::Seconds(waitTime);
  // Cleared meanwhile (with the list, or with its scene): nothing left to do.
  if (!audio) co_return;
  // An unlisted source is simply not found here and is still destroyed below.
  std::erase_if(sfxSourceList, [&](const Source& listed) { return listed.handle() == audio.handle(); });
  platform::Destroy(*audio);
}

void SoundManager::RemoveAudioSouce() {
  if (sfxSourceList.empty()) return;
  // The source stays listed until the routine resumes, so two calls in the same frame pick the
  // same one and end one sound, not two.
  StartRoutine(RemoveAudioSourceFromList(0, sfxSourceList.back()));
}

// Removals already scheduled for these sources still wake up later, find their reference empty and
// stop.
void SoundManager::RemoveAllSFXFromList() {
  if (sfxSourceList.empty()) return;
  for (Source& source : sfxSourceList) {
    if (AudioSource* s = source.Get()) {
      s->Stop();
      platform::Destroy(*s);
    }
  }
  sfxSourceList.clear();
}

void SoundManager::MuteAllSFXFromList(bool mute) {
  for (Source& source : sfxSourceList) {
    if (AudioSource* s = source.Get()) s->mute = mute;
  }
  // The pouring sources are not in the list and have to be muted separately. Unlisted one-shots
  // such as SFX_CROWD_CHEER are left as they are.
  for (Source& source : icecreamPouringAudioSourceList) {
    if (AudioSource* s = source.Get()) s->mute = mute;
  }
}

// Wider than sfxSourceList: it also takes in the fixed sources and the unlisted ones on this
// object. The pointers hold only until their source is destroyed.
std::vector<AudioSource*> SoundManager::GetSFXAudioSources() const { return node().GetComponents<AudioSource>(); }

}  // namespace kalvette
