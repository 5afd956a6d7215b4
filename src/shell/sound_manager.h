#pragma once
// The one player of music and sound effects in a scene. Each scene holds one,
// with its fixed sources (music, button taps, the party bus, the automatic
// cookers, the kitchen ambience) and its table of clips by slot. The game asks
// for a sound by id: music and ambience loop on the fixed sources; every other
// effect gets a source of its own on the manager's object, which is destroyed
// again once the clip has had time to play, or once the appliance making the
// noise has finished cooking. Everything is timed by the game's clock and the
// clips' lengths, so it all runs the same with no sound card.

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/node.h"
#include "platform/routine.h"
#include "shell/sound_id.h"

namespace kalvette {

struct OneShotEffect;
struct LoopEffect;

class SoundManager : public platform::Component {
 public:
  using Source = platform::Ref<platform::AudioSource>;
  using Clip = std::shared_ptr<const platform::AudioClip>;

  // The live manager of the current scene, found in the scene when none is
  // recorded; null when the scene has none.
  static SoundManager* Instance();

  // --- set up with the scene (all sources live on the manager's own object) ---
  Source bgMusicSource;
  Source sfxSource;         // button taps; popups wait for it to fall quiet
  Source partyBusBgSource;  // the party bus's loops
  Source autoCooker;        // the automatic cookers, which set its volume
  Source ambienceSource;    // the loop behind a street's kitchen (street_sounds.h)
  std::vector<Source> slotMachineSlots;
  std::vector<Clip> audioClips;     // by slot
  std::vector<Clip> customerSound;  // the characters' voices
  float volumeRateFactor = 0.5f;    // music fades, volume per second
  float inGameBGVol = 0.6f;

  // Set: the purchase sound plays an octave up.
  bool purchasePitch = false;
  // The object hosting the effect sources, noted when the taco shell maker starts.
  platform::Ref<platform::Node> refAudioSource;
  std::array<Source, 4> icecreamPouringAudioSourceList;
  Source audiosourceForPretzelOven;  // the bubble tea steamer's hum

  // The effect sources alive in this scene, oldest first.
  static inline std::vector<Source> sfxSourceList;
  // The appliance row the player last touched; times some frying sounds.
  static inline int soundID = 1;

  // --- music and ambience ---
  void PlayBGSound(SoundState id);
  void StopBGSound();
  void StopPartyBusBG();
  void StopAmbience();
  void DecreaseBGVolume(float bgMusicDecreaseFactor);  // an absolute volume
  // Fades the music out in real time; the caller runs it on a component of its own.
  platform::Routine GraduallyReduceBGVol();
  // Fades the kitchen music in to its volume in real time.
  platform::Routine GraduallyIncreaseBGVol();

  // --- effects ---
  void PlaySFX(SoundState id);
  void PlayCustomerVoice(const Clip& clip);
  void PlayIcecreamPouring(int index);
  void StopIcecreamPouring(int index);
  void BobaSteamerSFX(bool isOn);
  platform::Routine RemoveAudioSourceFromList(float waitTime, Source audio);
  void RemoveAudioSouce();  // ends the newest effect on the next frame
  void RemoveAllSFXFromList();
  void MuteAllSFXFromList(bool mute);
  std::vector<platform::AudioSource*> GetSFXAudioSources() const;

  void Awake() override;
  // Starts music and ambience whose tune was still being decoded when asked for.
  void Update() override;

 private:
  void ForgetTune(Source SoundManager::* source);
  // Loops asked for while their tune was on its way, by the source they play on.
  std::vector<std::pair<Source SoundManager::*, SoundState>> waitingTunes_;
  Clip ClipAt(int slot) const;
  platform::AudioSource& NewSource(bool listed);
  void PlayOneShot(const OneShotEffect& effect);
  void PlayLoop(const LoopEffect& effect);
  void PlayOnFixed(Source& source, int slot, bool applyMute);
  void PlayAmbient(Source& source, int slot, float volume);
  void StartLoop(platform::AudioSource& source, const Clip& clip, float volume);
  Source& MakeOwnSource(Source& slot);
};

}  // namespace kalvette
