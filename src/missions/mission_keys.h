#pragma once
// Where a street mission's state is stored: a done flag, a claimed flag and
// a progress per street and mission. The names are the ones players' stores
// already hold, so they never change; three streets write theirs differently.

#include <string>

namespace kalvette {

struct MissionKeys {
  std::string unlocked;
  std::string claimed;
  std::string progress;
};

// The keys of mission `index` (from 0) of street `city` (from 0).
MissionKeys KeysOfMission(int city, int index);

}  // namespace kalvette
