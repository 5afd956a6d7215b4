#include "shell/street_sounds.h"

#include <algorithm>
#include <map>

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

}  // namespace

void JoinStreetSounds(int city, StreetSounds sounds) {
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
