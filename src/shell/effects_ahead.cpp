/*
 * Turns sound ids and a city into the list of baked sounds to decode early. Ids are resolved to
 * slots, slots to sound names, and the names are filtered before SoundClips gets them.
 */
#include "shell/effects_ahead.h"

#include <algorithm>

#include "shell/sound_clips.h"
#include "shell/sound_effects.h"
#include "shell/street_sounds.h"

namespace kalvette {
namespace {

// A city's own entry replaces the general slot: with streetSlots {{3, 41}} and slot 17, city 3
// gives 41 and city 4 gives 17.
int SlotIn(const std::vector<std::pair<int, int>>& streetSlots, int city, int slot) {
  auto own = std::ranges::find(streetSlots, city, &std::pair<int, int>::first);
  return own != streetSlots.end() ? own->second : slot;
}

// The slot the sound player plays for the id in that city, as it picks it; -1 for none.
int SlotOf(SoundState id, int city) {
  const SoundEffect& effect = SoundEffects::Of(id);
  switch (effect.kind) {
    case EffectKind::kNothing:
      return -1;
    case EffectKind::kOneShot: {
      const OneShotEffect& shot = *effect.oneShot;
      // A negative altSlot means there is no alternative. The choice made here is only the
      // fallback, since an entry for the city in streetSlots still wins.
      const bool alt = shot.altSlot >= 0 && std::ranges::find(shot.altCities, city) != shot.altCities.end();
      return SlotIn(shot.streetSlots, city, alt ? shot.altSlot : shot.slot);
    }
    case EffectKind::kLoop:
      return SlotIn(effect.loop->streetSlots, city, effect.loop->slot);
    case EffectKind::kButton:
    case EffectKind::kAutoCooker:
    case EffectKind::kAmbient:
      return effect.slot;
  }
  return -1;
}

// The loops the street's descriptor names: the shared ones it times, its own, its ambience.
std::vector<int> StreetLoopSlots(int city) {
  std::vector<int> slots;
  const StreetSounds* street = StreetSoundsOf(city);
  if (!street) return slots;
  // Only the ids matter here; the times are left unused.
  for (const auto& [id, time] : street->times) slots.push_back(SlotOf(id, city));
  for (const auto& [id, loop] : street->loops) slots.push_back(SlotIn(loop.streetSlots, city, loop.slot));
  for (const AmbienceLoop& loop : street->ambienceLoops) slots.push_back(loop.slot);
  if (street->ambience) slots.push_back(SlotOf(*street->ambience, city));
  return slots;
}

}  // namespace

std::vector<std::string_view> EffectSoundsAhead(std::span<const SoundState> ids, int city) {
  std::vector<int> slots = StreetLoopSlots(city);
  for (SoundState id : ids) slots.push_back(SlotOf(id, city));
  std::vector<std::string_view> sounds;
  for (int slot : slots) {
    const std::string_view sound = SoundClips::SlotSound(slot);
    // Slots without a sound and tunes are dropped. Two slots may share one sound, so duplicates
    // are checked by name, and the first occurrence keeps its place.
    if (!sound.empty() && !SoundClips::IsTune(sound) && std::ranges::find(sounds, sound) == sounds.end())
      sounds.push_back(sound);
  }
  return sounds;
}

void DecodeEffectsAhead(std::span<const SoundState> ids, int city) {
  SoundClips::DecodeEffectsAhead(EffectSoundsAhead(ids, city));
}

}  // namespace kalvette
