#include "missions/mission_keys.h"

#include "state/stored_layout.h"

namespace kalvette {
namespace {

// What follows the prefix: the street's number and the mission's, both
// counted from 1, joined as the city's keys have always been stored.
std::string Suffix(int city, int index) {
  const std::string street = std::to_string(city + 1);
  const std::string mission = std::to_string(index + 1);
  switch (stored_layout::MissionKeysOf(city)) {
    case stored_layout::MissionKeyForm::kLeadingMark:
      return "_" + street + mission;
    case stored_layout::MissionKeyForm::kMarkBetween:
      return street + "_" + mission;
    case stored_layout::MissionKeyForm::kJoined:
      break;
  }
  return street + mission;
}

}  // namespace

MissionKeys KeysOfMission(int city, int index) {
  const std::string suffix = Suffix(city, index);
  return {"MissionIsUnlocked" + suffix, "MissionIsClaimed" + suffix, "MissionCurrentProgress" + suffix};
}

}  // namespace kalvette
