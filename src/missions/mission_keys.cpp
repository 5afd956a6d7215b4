#include "missions/mission_keys.h"

namespace kalvette {
namespace {

constexpr int kBubbleTea = 10;
constexpr int kTapas = 13;
constexpr int kSpace = 14;

// What follows the prefix: the street's number and the mission's, both
// counted from 1.
std::string Suffix(int city, int index) {
  const std::string street = std::to_string(city + 1);
  const std::string mission = std::to_string(index + 1);
  if (city == kBubbleTea) return "_" + street + mission;
  if (city == kTapas || city == kSpace) return street + "_" + mission;
  return street + mission;
}

}  // namespace

MissionKeys KeysOfMission(int city, int index) {
  const std::string suffix = Suffix(city, index);
  return {"MissionIsUnlocked" + suffix, "MissionIsClaimed" + suffix, "MissionCurrentProgress" + suffix};
}

}  // namespace kalvette
