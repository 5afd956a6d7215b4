#pragma once
// Where every sound of the game comes from: the baked sound in each slot of
// the sound player's clip table, the customers' voices, the seasonal tracks
// and the start-up sounds. Clips are decoded once and shared by every scene.

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_clip.h"

namespace kalvette {

class SoundClips {
 public:
  // Slots 0 to 159 of the clip table are shared; a street's own clips follow
  // (street_sounds.h). A scene's table holds them all.
  static constexpr int kSlotCount = 160;

  // Baked sounds by name ("ding"), from res/audio/<name>.ogg.
  static std::string FileOf(std::string_view sound);
  static std::string_view SlotSound(int slot);  // empty outside the table

  static constexpr std::string_view kSplashMusic = "menu_theme";
  static constexpr std::string_view kSplashTap = "tap";
  static constexpr std::string_view kCloudSound = "cloud_whoosh";
  // The seasonal player's two tracks: slot 0 plays in the kitchens, slot 1 elsewhere.
  static constexpr std::array<std::string_view, 2> kSeasonalTracks = {"christmas_ingame", "christmas_theme"};

  // Null, with a warning logged, when the sound is missing or broken.
  static std::shared_ptr<const platform::AudioClip> Load(std::string_view sound);
  static std::vector<std::shared_ptr<const platform::AudioClip>> LoadSlots();

  // Decoding the clip table holds a scene's first frame, the long tunes (the
  // music, the party bus) most of all. With decoding aside on (the game and
  // its benchmarks turn it on), the table is decoded on worker threads, the
  // tunes first: an effect played before it is ready is waited for, the
  // music starts once its tune is ready. Off, everything is decoded in line
  // as before, which keeps a headless run the same from one run to the next.
  static void DecodeTunesAside(bool on);
  // A tune is kept in its file and decoded a little ahead as it plays, on the
  // sound card's side (platform::AudioClip::Stream): a minute of music takes
  // its file's megabyte, not the eleven it takes decoded, and plays the same
  // samples. On by default; off, every tune is decoded whole, as before (to
  // compare).
  static void StreamTunes(bool on);
  static bool IsTune(std::string_view sound);
  // A tune still on its way: asking again later gives the clip.
  static bool Pending(std::string_view sound);
  // The clip when it is decoded; a tune not yet decoded starts decoding
  // aside (with decoding aside on) and gives null for now.
  static std::shared_ptr<const platform::AudioClip> LoadOrBegin(std::string_view sound);

  // With decoding aside on, the clip table's effects stay in their files until
  // one is first played, and it is decoded then (the largest in a few
  // milliseconds) and kept while the scenes play it: a street plays a small
  // part of the shared table, which takes 13 MiB decoded. Off, every scene's
  // table decodes them all aside as before (to compare).
  static void DecodeEffectsWhenPlayed(bool on);

  // The clip table's effect in a slot, for the sound player to play now:
  // decoded in line when it is not yet (with the effects decoded when played),
  // and noted as played in this scene.
  static std::shared_ptr<const platform::AudioClip> PlayEffect(std::string_view sound);
  // Starts decoding these effects on worker threads now, with the effects
  // decoded when played: a scene that is sure to play them asks while it is
  // built, so that its frames do not decode them in line. They count as
  // played by that scene, so they go as its other effects do. Otherwise a
  // scene's table decodes its effects itself, and this does nothing.
  static void DecodeEffectsAhead(const std::vector<std::string_view>& effects);
  // Effects decoded when played are let go once a scene has settled if it has
  // not played them and nothing holds them, so a street keeps only the effects
  // it plays, not every street's before it; one played again is decoded again.
  // Called once a new scene has settled and the last one is gone.
  static void ForgetEffectsNotPlayed();
  // Whether effects are let go that way (on by default); off, an effect once
  // played stays decoded for the run, as before (to compare).
  static void ForgetEffectsOnceSettled(bool on);

  // Ten customer characters, each with a happy, a thinking and a cross hum.
  static std::vector<std::string> VoiceSounds();
  static std::vector<std::shared_ptr<const platform::AudioClip>> LoadVoices();
  // One character's six voice entries, as a customer carries them; entries 4
  // and 5 are said when served, pleased and cross.
  static std::array<std::shared_ptr<const platform::AudioClip>, 6> CharacterVoices(int character);

  // A decoded tune is the largest thing a scene keeps: one no scene holds any
  // more (the last street's) is let go, and decoded again when it is played
  // again. Called as a new tune begins, and once a new scene has settled and
  // the last one is gone.
  static void ForgetIdleTunes();
  // Whether a tune the last scene held is let go once the new scene has
  // settled (on by default); off, it stays until another tune begins, as
  // before (to compare).
  static void ForgetTunesOnceSettled(bool on);
  static bool ForgetsTunesOnceSettled();

  // The worker threads kept for decoding aside, busy or finished and not yet joined.
  static std::size_t WorkersKept();

  // Drops the decoded clips (tests, and a fresh start of the game).
  static void ForgetLoaded();
};

}  // namespace kalvette
