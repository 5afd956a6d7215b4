#include "shell/street_sounds.h"

#include <algorithm>
#include <map>

#include "platform/log.h"
#include "shell/sound_clips.h"
#include "state/run_context.h"

namespace kalvette {

namespace {

struct Registry {
  std::map<int, StreetSounds> streets;
  int generation = 0;  // moves on at every change, so the effect table is built again
};

Registry& Streets() {
  static Registry registry;
  return registry;
}

// The city whose street put its own clip in that slot; -1 for none.
int ClipSlotOwner(int slot) {
  for (const auto& [city, sounds] : Streets().streets) {
    for (const auto& [at, sound] : sounds.clips)
      if (at == slot) return city;
  }
  return -1;
}

}  // namespace

std::string_view StreetClip(int slot) {
  for (const auto& [city, sounds] : Streets().streets) {
    for (const auto& [at, sound] : sounds.clips)
      if (at == slot) return sound;
  }
  return {};
}

int StreetClipSlots() {
  int end = 0;
  for (const auto& [city, sounds] : Streets().streets) {
    for (const auto& [at, sound] : sounds.clips) end = std::max(end, at + 1);
  }
  return end;
}

void JoinStreetSounds(int city, StreetSounds sounds) {
  // A street's own slot sits past the shared table and is no other street's:
  // one that is not is left out, and said so, rather than played in its place.
  std::erase_if(sounds.clips, [city](const auto& clip) {
    const bool shared = clip.first < SoundClips::kSlotCount;
    const int owner = ClipSlotOwner(clip.first);
    const bool another = owner >= 0 && owner != city;
    if (shared || another)
      platform::LogError("street {} cannot take clip slot {} ({}): {}", city, clip.first, clip.second,
                         shared ? "a shared slot" : "another street's");
    return shared || another;
  });
  Streets().streets[city] = std::move(sounds);
  ++Streets().generation;
}

void ForgetStreetSounds() {
  Streets().streets.clear();
  ++Streets().generation;
}

const std::map<int, StreetSounds>& AllStreetSounds() { return Streets().streets; }
int StreetSoundsGeneration() { return Streets().generation; }

const StreetSounds* StreetSoundsOf(int city) {
  auto it = Streets().streets.find(city);
  return it == Streets().streets.end() ? nullptr : &it->second;
}

const StreetSounds* StreetSoundsHere() { return StreetSoundsOf(Global::cityID); }

const AmbienceLoop* StreetAmbience(SoundState id) {
  for (const auto& [city, street] : Streets().streets) {
    auto it = std::ranges::find(street.ambienceLoops, id, &AmbienceLoop::id);
    if (it != street.ambienceLoops.end()) return &*it;
  }
  return nullptr;
}

bool IsStreetTune(std::string_view sound) {
  return std::ranges::any_of(Streets().streets, [sound](const auto& street) {
    return !street.second.tune.empty() && street.second.tune == sound;
  });
}

}  // namespace kalvette
