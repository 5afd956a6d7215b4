#pragma once
// How each city's progress is laid out in storage: facts of the stored
// format, not of the street. They must read the same in a run that never
// makes the street list (a restore, a progress reset, a test of the save
// alone), so they are tables by city here, beside the stored keys, rather
// than answers of the streets' descriptors. Read them by index; a city past
// the tables takes the common layout.

#include <array>
#include <cstddef>

namespace kalvette::stored_layout {

// How many missions each city stores. The first city's missions 21 to 24
// would be stored under the names of city 11's first four, so its
// list stops at 20.
inline constexpr int kMissions = 24;
inline constexpr std::array<int, 1> kMissionsOfEarlyCities = {20};

// The cities whose kitchen upgrade levels are stored in arrays of their own,
// each its own length, under keys of their own form; every other city has a
// row of the shared per-city tables, all of one width.
inline constexpr std::array<bool, 1> kOwnUpgradeArrays = {true};

// The cities whose exterior records are stored as they are when progress is
// reset; the others' are cleared and built again from the balance document
// at the next start.
inline constexpr std::array<bool, 1> kKeepsExteriorRecords = {true};

// How a city's stored mission keys join the city's number and the mission's
// (both counted from 1): "MissionIsUnlocked" then "111", "_111" or "14_1".
enum class MissionKeyForm { kJoined, kLeadingMark, kMarkBetween };
inline constexpr std::array<MissionKeyForm, 15> kMissionKeyForms = {
    MissionKeyForm::kJoined, MissionKeyForm::kJoined,      MissionKeyForm::kJoined,      MissionKeyForm::kJoined,
    MissionKeyForm::kJoined, MissionKeyForm::kJoined,      MissionKeyForm::kJoined,      MissionKeyForm::kJoined,
    MissionKeyForm::kJoined, MissionKeyForm::kJoined,      MissionKeyForm::kLeadingMark, MissionKeyForm::kJoined,
    MissionKeyForm::kJoined, MissionKeyForm::kMarkBetween, MissionKeyForm::kMarkBetween,
};

// The analytics segment each city's first cook-off choice marks in "seg_container" + index: the city's
// own number, but the barbecue street's is 23. -1: none.
inline constexpr std::array<int, 24> kChallengeOpenSegments = {0,  1,  2,  3,  4,  5,  23, 7,  8,  9,  10, 11,
                                                               12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

template <typename T, std::size_t N>
constexpr T At(const std::array<T, N>& table, int city, T otherwise) {
  return city >= 0 && city < static_cast<int>(N) ? table[static_cast<std::size_t>(city)] : otherwise;
}

constexpr int StoredMissions(int city) { return At(kMissionsOfEarlyCities, city, kMissions); }
constexpr bool OwnUpgradeArrays(int city) { return At(kOwnUpgradeArrays, city, false); }
constexpr bool KeepsExteriorRecords(int city) { return At(kKeepsExteriorRecords, city, false); }
constexpr int ChallengeOpenSegment(int city) { return At(kChallengeOpenSegments, city, -1); }
constexpr MissionKeyForm MissionKeysOf(int city) { return At(kMissionKeyForms, city, MissionKeyForm::kJoined); }

}  // namespace kalvette::stored_layout
