#pragma once
// How each sound id is made: on which source, from which slot of the clip
// table, how loud, and for how long. The sound player reads these tables and
// does what a row says; nothing else about a sound lives in code.

#include <optional>
#include <utility>
#include <vector>

#include "shell/sound_id.h"

namespace kalvette {

enum class EffectKind {
  kNothing,     // no sound (the music ids, and ids the game no longer uses)
  kOneShot,     // once on a new source, removed after a clip's length
  kButton,      // once on the fixed button source
  kAutoCooker,  // once on the automatic cookers' fixed source
  kLoop,        // looping on a new source, removed after the appliance's cooking time
  kAmbient,     // looping on the fixed ambience source until stopped
};

// A volume and pitch some streets give a sound once it has started.
struct CityTone {
  int city = 0;
  float volume = 1;
  float pitch = 1;
};

struct OneShotEffect {
  int slot = 0;
  float volume = 1;
  int waitSlot = -1;   // whose clip length the source lasts; -1: the played slot's
  bool listed = true;  // false: left out of the list, so muting and clearing pass it by
  int altSlot = -1;    // played instead of slot in altCities
  std::vector<int> altCities;
  bool purchasePitch = false;        // an octave up while the manager asks for it
  std::optional<CityTone> cityTone;  // set after the removal is scheduled; elsewhere 1 and 1
  // {city, slot}: a street's own clip played there in place of slot, for as long as itself.
  std::vector<std::pair<int, int>> streetSlots;
};

// How long a looping kitchen sound lasts in one street (or in every street
// when cities is empty): the first entry whose street and condition match wins.
struct LoopTime {
  enum class Source {
    kRow,         // preparation time of appliance row `value`
    kTouchedRow,  // preparation time of the row the player touched
    kSeconds,     // `value` seconds
    kEventOrRow,  // the celebrity-chef event's time in its mode, else row `value`
    kStreet,      // the street's own reckoning (`seconds`)
  };

  std::vector<int> cities;
  Source source = Source::kRow;
  float value = 0;
  bool (*when)() = nullptr;       // a condition the street sets; none: always
  double (*seconds)() = nullptr;  // kStreet
  bool chefTime = true;           // in the chef challenge mode the challenge's own time applies
  bool demoAtMax = false;         // during the first-level demo the row's top level is used
};

struct LoopEffect {
  int slot = 0;
  float volume = 1;
  std::vector<CityTone> tones;
  std::vector<LoopTime> times;    // no match: removed on the next frame
  bool endlessElsewhere = false;  // no match: plays until the list is cleared
  bool recordsHost = false;       // the kitchen keeps a hold of the host object
  // {city, slot}: a street's own clip looped there in place of slot.
  std::vector<std::pair<int, int>> streetSlots;
};

struct SoundEffect {
  EffectKind kind = EffectKind::kNothing;
  int slot = 0;      // kButton, kAutoCooker, kAmbient
  float volume = 1;  // kAmbient
  const OneShotEffect* oneShot = nullptr;
  const LoopEffect* loop = nullptr;
};

// An effect on one of the player's own sources.
struct FixedEffect {
  SoundState id;
  EffectKind kind;
  int slot;
  float volume = 1;
};

class SoundEffects {
 public:
  // Any int is accepted; ids outside the table make no sound. The shared
  // effects with what the streets added (street_sounds.h).
  static const SoundEffect& Of(SoundState id);
};

// Seconds a looping kitchen sound lasts in the current street and modes, or
// none when it plays until cleared. touchedRow is the appliance row the
// player last touched.
std::optional<double> LoopSeconds(const LoopEffect& loop, int touchedRow);

// Preparation time of appliance row `row` of the current street at its
// upgrade level (or its top level), 0 when the tables do not have it.
double PreparationTime(int row, bool atTopLevel = false);

}  // namespace kalvette
