#pragma once
// What a street adds to the shared sound tables: its own effects (its block
// of ids), how the shared effects sound in it, its tune and its kitchen
// ambience. A street's descriptor hands these over when the street is added
// to the street list; the sound player reads them for the city being played.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/sound_effects.h"

namespace kalvette {

// A loop behind a street's kitchen on the player's ambience source, started
// through PlayBGSound; it plays only while effects are on.
struct AmbienceLoop {
  SoundState id;
  int slot = 0;
  float volume = 1;
};

struct StreetSounds {
  // The street's own effects, by the ids of its block.
  std::vector<std::pair<SoundState, OneShotEffect>> oneShots;
  std::vector<std::pair<SoundState, LoopEffect>> loops;
  std::vector<FixedEffect> fixed;
  std::vector<AmbienceLoop> ambienceLoops;
  // The baked sounds its own effects play that the shared clip table lacks,
  // each in a slot of the street's own past the shared ones
  // (SoundClips::kSlotCount on), which its effects name.
  std::vector<std::pair<int, std::string_view>> clips;

  // How long the shared kitchen loops last in the street, in the order the
  // street gives them (the first that holds wins), and the tone they take.
  std::vector<std::pair<SoundState, LoopTime>> times;
  std::vector<std::pair<SoundState, CityTone>> tones;
  // Shared one-shots that play their other clip in the street.
  std::vector<SoundState> otherClips;
  // Effects that are not its own (shared, or another street's) that play one
  // of its own `clips` slots while the street is played.
  std::vector<std::pair<SoundState, int>> ownClipsFor;

  // What the street's descriptor says of its sound: the tune its levels play
  // (empty: the kitchen tune), the ambience loop the service starts, and the
  // sound that comes back as the game resumes from pause.
  std::string tune;
  std::optional<SoundState> ambience;
  std::optional<SoundState> resumeSound;
  // The seasonal music keeps silent in the street's kitchen.
  bool quietsSeasonalMusic = false;
};

// The street list fills these as it adds each street.
void JoinStreetSounds(int city, StreetSounds sounds);
void ForgetStreetSounds();
// What the street of that city added; none for a city nobody added.
const StreetSounds* StreetSoundsOf(int city);
const StreetSounds* StreetSoundsHere();  // of the city being played
// The ambience loop with that id, whichever street added it.
const AmbienceLoop* StreetAmbience(SoundState id);
// The baked sound a street put in that slot of its own; empty for none.
std::string_view StreetClip(int slot);
// One past the last slot a street put a clip in; 0 for none.
int StreetClipSlots();
// Whether a street plays that baked sound as its tune.
bool IsStreetTune(std::string_view sound);
// Every street's sounds by city, and a number that moves on when they change.
const std::map<int, StreetSounds>& AllStreetSounds();
int StreetSoundsGeneration();

}  // namespace kalvette
