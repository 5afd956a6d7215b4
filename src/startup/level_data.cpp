/*
 * Turns one record of a JSON level file into the static LevelData fields that describe the level.
 * ReadFromFile takes the file and record number from the current play mode, ReadGameData finds the
 * record, and ParseLevelDataLite fills the fields from it. The file's text is held in
 * Global::levelGamedata between these steps, so it must be cleared before another file is read.
 * When the held text lacks the level, the shipped file is tried, and if that fails too the level
 * ends up with no customers.
 */
#include "startup/level_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "level/play_mode.h"
#include "platform/log.h"
#include "platform/outside_json.h"
#include "platform/resources.h"
#include "state/city_arrays.h"
#include "state/global_tables.h"
#include "state/remote_switches.h"
#include "state/run_context.h"
#include "state/stored_events.h"

namespace kalvette {
namespace {

using nlohmann::json;

constexpr std::string_view kCityFile = level_files::kCity;
constexpr std::string_view kCityFileNew = level_files::kCityNew;
constexpr std::string_view kChallengeFile = level_files::kChallenge;
constexpr std::string_view kSeasonalFile = level_files::kSeasonal;
constexpr std::string_view kChefFile = level_files::kChefChallenge;
constexpr std::string_view kRecipeBookFile = level_files::kRecipeBook;

// The member word of each level file. The key always follows the file that
// was chosen, so a challenge already completed but still open reads its own
// file's levels rather than a city key the challenge file does not have.
struct FileKey {
  std::string_view file;
  std::string_view word;
  bool perCity;  // levels grouped under "City" + city number
};
constexpr std::array kFileKeys{
    FileKey{kCityFile, "Level", false},
    FileKey{kCityFileNew, "Level", false},
    FileKey{kChallengeFile, "ChallengeLevel", false},
    FileKey{kSeasonalFile, "SeasonalEventLevel", false},
    FileKey{kChefFile, "Level", true},
    FileKey{kRecipeBookFile, "Level", true},
};

// The name must match exactly. The pointer leads into the constant table, so it stays valid; an
// unknown name gives null.
const FileKey* KeyOf(std::string_view file) {
  auto it = std::ranges::find(kFileKeys, file, &FileKey::file);
  return it == kFileKeys.end() ? nullptr : &*it;
}

// The text the level is read from: the city copy loaded at start-up, the chef
// challenge's downloaded file, or the shipped resource.
std::string ChooseText(std::string_view fileName, std::string resource) {
  // This is a substring test, so "CityLevelDataNew" also takes the downloaded city text when there
  // is one.
  if (fileName.find(kCityFile) != std::string_view::npos && !Global::levelDataFromServer.empty())
    return Global::levelDataFromServer;
  if (PlayMode::Current().Is(PlayModeKind::kChefChallenge)) {
    if (!Global::levelDataForSuperChef.empty()) return Global::levelDataForSuperChef;
    platform::LogWarning("Levels: no chef challenge file was downloaded; playing the shipped one");
  }
  return resource;
}

// A text that parses but has an array or a plain value at the top is refused as well, so
// FindRecord can count on an object.
std::optional<json> Parse(const std::string& text, std::string_view fileName) {
  json document = platform::ParseOutsideJson(text);
  if (document.is_discarded() || !document.is_object()) {
    platform::LogError("Levels: {} is not a level file", fileName);
    return std::nullopt;
  }
  return document;
}

// The level record of `index`, or nothing when the file has none.
std::optional<json> FindRecord(const json& document, const FileKey& key, int index) {
  // Both the city group and the level are arrays whose first element holds the data. With city 3
  // and index 7, a per-city file is read at "City3"[0], then "Level7"[0]; the challenge file is
  // read directly at "ChallengeLevel7"[0].
  const json* holder = &document;
  if (key.perCity) {
    auto city = document.find("City" + std::to_string(Global::cityID));
    if (city == document.end() || !city->is_array() || city->empty() || !city->front().is_object()) return std::nullopt;
    holder = &city->front();
  }
  auto member = holder->find(std::string(key.word) + std::to_string(index));
  if (member == holder->end() || !member->is_array() || member->empty() || !member->front().is_object())
    return std::nullopt;
  // Returned as a copy, because the caller's parsed document is gone by the time the record is
  // used.
  return member->front();
}

// Only whole JSON numbers count: a missing member, 12.5 or the string "12" all read as 0.
int Field(const json& record, const char* name) {
  auto it = record.find(name);
  return it != record.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// Blank text gives an empty view. For "  ab " the first kept character is at 2 and the last at 3,
// so the length is 3 - 2 + 1 = 2.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A customer row, or nothing when the record has no such row.
std::optional<LevelData::CustomerRow> ReadRow(const json& record, int number) {
  auto it = record.find("C" + std::to_string(number));
  if (it == record.end() || it->is_null()) return std::nullopt;
  // The value is turned back into JSON text and its quotes into blanks, which Trim then removes. A
  // string "1,2,30,5,4|7" thus splits into "1", "2", "30", "5" and "4|7"; the product ids stay
  // together because only commas separate columns.
  std::string text = it->dump();
  std::ranges::replace(text, '"', ' ');
  std::string_view rest = Trim(text);
  LevelData::CustomerRow row;
  int column = 0;
  while (true) {
    const auto comma = rest.find(',');
    // Extra columns are counted for the warning but not stored, which keeps the index inside the
    // array. A short row leaves its remaining columns empty.
    if (column < LevelData::kColumns) row[column] = Trim(rest.substr(0, comma));
    ++column;
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (column > LevelData::kColumns)
    platform::LogWarning("Levels: customer row C{} has {} fields; the first {} are used", number, column,
                         LevelData::kColumns);
  return row;
}

}  // namespace

std::string LevelResourceName(std::string_view fileName) { return "levels/" + std::string(fileName) + ".json"; }

std::string LoadLevelResource(std::string_view fileName) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (auto text = platform::Resources::ReadText(LevelResourceName(fileName))) return *text;
  }
  platform::LogError("Levels: the game has no level file {}", fileName);
  return {};
}

std::string_view CityLevelFileName() { return Global::isNewLevelData ? kCityFileNew : kCityFile; }

void LevelData::ReadFromFile() {
  // ReadGameData loads a file only when no text is held, so without this the previous level's text
  // would be searched again.
  Global::levelGamedata.clear();
  const PlayMode mode = PlayMode::Current();
  ReadGameData(mode.LevelFile(), mode.LevelRecord());
}

void LevelData::ReadGameData(std::string_view fileName, int index) {
  const FileKey* key = KeyOf(fileName);
  if (!key) {
    platform::LogError("Levels: {} is not a level file", fileName);
    // An empty record still resets the fields: no customers, and 0 for the first target and the
    // time.
    return ParseLevelDataLite("{}");
  }
  std::string resource;
  // When text is already held, `resource` stays empty, which also rules out the fallback to the
  // shipped file further down.
  if (Global::levelGamedata.empty()) {
    resource = LoadLevelResource(fileName);
    // ChooseText gets a copy, so `resource` still has the shipped text to compare with and fall
    // back on.
    Global::levelGamedata = ChooseText(fileName, resource);
  }
  std::optional<json> record;
  if (auto document = Parse(Global::levelGamedata, fileName)) record = FindRecord(*document, *key, index);
  // A stale or damaged copy may lack the level; the shipped file has it.
  if (!record && !resource.empty() && resource != Global::levelGamedata) {
    platform::LogWarning("Levels: the kept copy of {} has no level {}; reading the shipped file", fileName, index);
    if (auto document = Parse(resource, fileName)) record = FindRecord(*document, *key, index);
    // The shipped text takes over only once it has proved to contain the level; later reads then
    // find it at once.
    if (record) Global::levelGamedata = resource;
  }
  if (!record) {
    platform::LogError("Levels: {} has no level {} (city {})", fileName, index, Global::cityID);
    return ParseLevelDataLite("{}");
  }
  ParseLevelDataLite(record->dump());
}

void LevelData::ParseLevelDataLite(std::string_view text) {
  json record = platform::ParseOutsideJson(text);
  if (record.is_discarded() || !record.is_object()) {
    platform::LogError("Levels: a level record is not an object");
    // Going on with an empty object clears the old level's rows instead of leaving them in the
    // static fields.
    record = json::object();
  }
  const LevelFromJson fields{Field(record, "ReferenceLevel"), Field(record, "SIZE"), Field(record, "TARGET"),
                             Field(record, "TIME")};
  // Both globals are set whatever the play mode, and become 0 when the record has no reference
  // level.
  Global::referenceLevelForSuperChef = fields.ReferenceLevel;
  Global::referenceLevelForQuilloEvent = fields.ReferenceLevel;
  maxEntry = kColumns;
  level.clear();
  // Rows are numbered from C1, and a SIZE of 0 or less reads none. With SIZE 8 and C6 missing,
  // reading stops with five rows kept.
  for (int i = 0; i < fields.SIZE; ++i) {
    auto row = ReadRow(record, i + 1);
    if (!row) {
      // Rows that are not there would reach the customers as nonsense.
      platform::LogError("Levels: a level of {} customers has no row C{}; it keeps {}", fields.SIZE, i + 1, i);
      break;
    }
    level.push_back(*row);
  }
  // Counted from the rows read, not from SIZE, so maxCustomer always matches the grid's length
  // here.
  maxCustomer = static_cast<int>(level.size());
  // Only the first target comes from the record; the other two keep their values at this point.
  levelTarget[0] = fields.TARGET;
  levelTimer = static_cast<float>(fields.TIME);
}

}  // namespace kalvette
