/*
 * Builds one list of mission records per city from the balance document and ties the records to
 * the account's preferences. ParsingJsonMissionData sizes the outer list, and ReadCity fills
 * texts, targets and rewards; LoadMission then lays the stored flags and progress over them, and
 * LocalizeTexts comes last. After that the records in memory are what other code reads and changes
 * through Find, and a change survives the run only once SaveMissions has written it. City and
 * index are positions from 0, and the lookups answer null outside the list, which is also the case
 * for every city before the document has been read.
 */
#include "missions/new_mission_manager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "missions/mission_keys.h"
#include "platform/log.h"
#include "platform/outside_json.h"
#include "platform/scene.h"
#include "shell/sound_manager.h"
#include "shell/sound_state.h"
#include "startup/street_prefixes.h"
#include "state/player_prefs_x.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/state_hooks.h"
#include "state/stored_layout.h"
#include "state/vx_data.h"

namespace kalvette {
namespace {

using Json = nlohmann::json;
using Records = std::vector<NewMissionManager::MissionUI>;

// The target LoadMission puts in place of the document's while the cheat switch is on.
constexpr int kCheatTarget = 2;

// The layout of the stored state sets this limit, so a longer document cannot add missions that
// have no place in it.
int MaxMissions(int city) { return stored_layout::StoredMissions(city); }

// A missing field and one of the wrong type both give the fallback. Numbers must be JSON integers:
// 5 is read, while 5.0 and "5" are not.
template <typename T>
T Field(const Json& row, const char* name, T fallback) {
  auto it = row.find(name);
  if (it == row.end()) return fallback;
  if constexpr (std::is_same_v<T, std::string>) {
    return it->is_string() ? it->get<std::string>() : fallback;
  } else {
    return it->is_number_integer() ? it->get<T>() : fallback;
  }
}

// City c's rows of the document, as records carrying over the state of the
// records already there.
Records ReadCity(const Json& document, int city, Records old) {
  // A missing key or a value that is not an array counts as zero rows, which empties the city's
  // list.
  const auto rows = document.find(NewMissionManager::MissionDataKey(city));
  const std::size_t n = rows != document.end() && rows->is_array() ? rows->size() : 0;
  const auto kept = std::min<std::size_t>(n, static_cast<std::size_t>(MaxMissions(city)));
  if (kept < n)
    platform::LogWarning("{} has {} missions; only the first {} are kept", NewMissionManager::MissionDataKey(city), n,
                         kept);
  // Resizing instead of rebuilding keeps the flags and progress of records that stay. With 26 rows
  // and room for 24, records 0 to 23 remain.
  old.resize(kept);
  for (std::size_t i = 0; i < kept; ++i) {
    const Json& row = (*rows)[i];
    auto& m = old[i];
    m.MissionID = static_cast<Mission>(i);
    m.cheatValue = kCheatTarget;
    // A malformed row still occupies its index, so the missions after it keep their numbers and
    // their stored keys.
    if (!row.is_object()) continue;
    m.name = Field<std::string>(row, "mission_title", "");
    m.title = m.name;
    m.description = Field<std::string>(row, "mission_description", "");
    m.targetProgress = Field<int>(row, "mission_value", 0);
    m.xp = Field<int>(row, "mission_xp", 0);
    m.coins = Field<int>(row, "mission_coins", 0);
  }
  return old;
}

// The pointer leads into the shared list and must not be kept across ParsingJsonMissionData, which
// may resize that list.
Records* CityRecords(int city) {
  auto& all = NewMissionManager::_newMissionLIst;
  if (city < 0 || city >= static_cast<int>(all.size())) return nullptr;
  return &all[static_cast<std::size_t>(city)];
}

void ReadState(int city, int index, NewMissionManager::MissionUI& m) {
  const MissionKeys keys = KeysOfMission(city, index);
  m.isUnlocked = PlayerPrefsX::GetBool(keys.unlocked);
  m.isClaimed = PlayerPrefsX::GetBool(keys.claimed);
  m.currentProgress = VX_Data::GetInt(keys.progress, 0);
}

// Each record is saved as soon as it is cleared, so the stored state and the one in memory are
// reset together. Targets, texts and rewards stay.
void ClearCity(int city) {
  Records* records = CityRecords(city);
  if (!records) return;
  for (std::size_t i = 0; i < records->size(); ++i) {
    auto& m = (*records)[i];
    m.isUnlocked = false;
    m.isClaimed = false;
    m.currentProgress = 0;
    NewMissionManager::SaveMissions(city, static_cast<int>(i));
  }
}

}  // namespace

std::string NewMissionManager::MissionDataKey(int city) {
  if (city < 0 || city >= kCities) return {};
  return std::string(kStreetPrefixes[static_cast<std::size_t>(city)]) + "Missions";
}

void NewMissionManager::ParsingJsonMissionData(const std::string& document) {
  // The hook is set before the document is checked, so it is in place even when the document is
  // refused. Resetting an empty list does nothing.
  StateHooks::resetMissions = [] { ResetMissions(); };
  const Json parsed = platform::ParseOutsideJson(document);
  if (!parsed.is_object()) {
    platform::LogWarning("The missions were not read: the balance document is not a JSON object");
    return;
  }
  _newMissionLIst.resize(kCities);
  for (int c = 0; c < kCities; ++c) {
    auto& city = _newMissionLIst[static_cast<std::size_t>(c)];
    // The old records are moved into ReadCity and come back with their state, so reading a
    // document again does not start from blank records.
    city = ReadCity(parsed, c, std::move(city));
    // This has to follow ReadCity, which writes the document's target; in the other order the
    // cheat target would be overwritten.
    LoadMission(c);
    LocalizeTexts(c);
  }
}

void NewMissionManager::LoadMission(int city) {
  Records* records = CityRecords(city);
  if (!records) return;
  for (std::size_t i = 0; i < records->size(); ++i) {
    auto& m = (*records)[i];
    ReadState(city, static_cast<int>(i), m);
    if (Global::isCheatEnabled) m.targetProgress = m.cheatValue;
  }
}

// Unlike LoadMission, this reads only flags and progress and leaves the targets as they are.
void NewMissionManager::LoadAllmission() {
  for (int c = 0; c < static_cast<int>(_newMissionLIst.size()); ++c) {
    Records& records = _newMissionLIst[static_cast<std::size_t>(c)];
    for (std::size_t i = 0; i < records.size(); ++i) ReadState(c, static_cast<int>(i), records[i]);
  }
}

// Writes the record as it stands in memory, so callers change the record first. An unknown mission
// writes nothing.
void NewMissionManager::SaveMissions(int city, int index) {
  const MissionUI* m = Find(city, index);
  if (!m) return;
  const MissionKeys keys = KeysOfMission(city, index);
  PlayerPrefsX::SetBool(keys.unlocked, m->isUnlocked);
  PlayerPrefsX::SetBool(keys.claimed, m->isClaimed);
  VX_Data::SetInt(keys.progress, m->currentProgress);
}

void NewMissionManager::ResetMissions() {
  for (int c = 0; c < static_cast<int>(_newMissionLIst.size()); ++c) ClearCity(c);
}

void NewMissionManager::ResetMissionsOfCity(int city) {
  if (city == Global::cityID) ClearCity(city);
}

// Only the two flags are read again; currentProgress and the other cities' records keep their
// values in memory.
void NewMissionManager::SetDataForMissionsOnSelectingDeviceData() {
  Records* records = CityRecords(Global::cityID);
  if (!records) return;
  for (std::size_t i = 0; i < records->size(); ++i) {
    const MissionKeys keys = KeysOfMission(Global::cityID, static_cast<int>(i));
    (*records)[i].isUnlocked = PlayerPrefsX::GetBool(keys.unlocked);
    (*records)[i].isClaimed = PlayerPrefsX::GetBool(keys.claimed);
  }
}

NewMissionManager::MissionUI* NewMissionManager::Find(int city, int index) {
  Records* records = CityRecords(city);
  if (!records || index < 0 || index >= static_cast<int>(records->size())) return nullptr;
  return &(*records)[static_cast<std::size_t>(index)];
}

NewMissionManager* NewMissionManager::Instance() { return platform::Instance<NewMissionManager>::Get(); }

void NewMissionManager::Awake() {
  if (!platform::Instance<NewMissionManager>::Get()) platform::Instance<NewMissionManager>::Set(this);
}

void NewMissionManager::OnEnable() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGSound(SoundState::BG_MUSIC_MAIN);
}

}  // namespace kalvette
