#pragma once
// Where every sound of the game comes from: the baked sound in each slot of
// the sound player's clip table, the customers' voices, the seasonal tracks
// and the start-up sounds. Clips are decoded once and shared by every scene.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio_clip.h"

namespace kalvette {

class SoundClips {
 public:
  // Slots 0 to 159 of the clip table are used; a scene's table holds them all.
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

  // Ten customer characters, each with a happy, a thinking and a cross hum.
  static std::vector<std::string> VoiceSounds();
  static std::vector<std::shared_ptr<const platform::AudioClip>> LoadVoices();
  // One character's six voice entries, as a customer carries them; entries 4
  // and 5 are said when served, pleased and cross.
  static std::array<std::shared_ptr<const platform::AudioClip>, 6> CharacterVoices(int character);

  // Drops the decoded clips (tests, and a fresh start of the game).
  static void ForgetLoaded();
};

}  // namespace kalvette
