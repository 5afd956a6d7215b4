/*
 * Turns the daily quest document into rows and milestones, and turns the running quests into a
 * saved record and back. EnsureLoaded takes the cached text, or the shipped one, parses it, and
 * only then restores the saved record, because restored rewards are worked out again from the
 * parsed rows. The download runs beside this: it replaces the cache file and leaves the lists in
 * memory as they are. A record read from a save document sets isDataLoadedFromPB, which keeps
 * EnsureLoaded from restoring the locally stored one over it.
 */
#include "quests/daily_quest_document.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/outside_json.h"
#include "platform/resources.h"
#include "platform/services.h"
#include "platform/world.h"
#include "quests/daily_quest_manager.h"
#include "save/cloud_data_manager.h"
#include "save/save_fields.h"
#include "shell/menu_system.h"
#include "state/date_text.h"
#include "state/key_catalogue.h"
#include "state/player_prefs_x.h"
#include "state/remote_switches.h"
#include "state/vx_data.h"

namespace kalvette {

namespace {

using Json = nlohmann::ordered_json;
constexpr std::string_view kSaveBlock = "DAILY_QUEST_DATA_V3";
// Holds the address of the last document that was accepted and written to the cache; StartFetch
// compares it to avoid a second download.
constexpr std::string_view kLinkKey = "dailyQuest_DownloadLink_v3";

// A value in its text form: strings as they are, true as "True".
std::string TextOf(const Json& v) {
  // Lets the sheet give a value as text or as a plain JSON value: "5" and 5 both come out as 5 for
  // Numbers, and true and "true" both pass IsTrue.
  if (v.is_string()) return v.get<std::string>();
  if (v.is_boolean()) return v.get<bool>() ? "True" : "False";
  if (v.is_null()) return {};
  return v.dump();
}

// Whole numbers split at `sep`; a field that is no whole number reads 0.
std::vector<int> Numbers(std::string_view text, char sep) {
  // Empty fields are skipped and not counted as 0, so later numbers move up: "5//7" gives {5, 7}.
  // Empty text gives an empty list.
  std::vector<int> out;
  std::size_t start = 0;
  // The comparison includes the end of the text, where the last field may start; with no separator
  // left, end + 1 lies past the size and ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find(sep, start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view field = text.substr(start, end - start);
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    int n = 0;
    // The result code is not looked at: on text or an overflowing number from_chars leaves n at 0,
    // and the 0 still takes its place in the list.
    std::from_chars(field.data(), field.data() + field.size(), n);
    if (!field.empty()) out.push_back(n);
    start = end + 1;
  }
  return out;
}

bool IsTrue(std::string text) {
  // The unsigned char parameter matters, since tolower is undefined for negative char values.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text == "true";
}

// Reads targets as plain tiers or as pairs. "10/20/30" gives three targets; "20-3/30-5" gives
// targets {20, 30} and level counts {3, 5}. One dash anywhere switches the whole text to pairs.
void ReadTargets(DailyQuestDataFromServer& row, const std::string& text) {
  if (text.find('-') == std::string::npos) {
    row.arr_iTargetCount = Numbers(text, '/');
    return;
  }
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('/', start);
    if (end == std::string::npos) end = text.size();
    const std::vector<int> pair = Numbers(std::string_view(text).substr(start, end - start), '-');
    if (!pair.empty()) row.arr_iTargetCount.push_back(pair[0]);
    // A tier without a dash adds no level count, so the two lists share their indices only when
    // each tier is a pair.
    if (pair.size() > 1) row.arr_iLevelCountForStars.push_back(pair[1]);
    start = end + 1;
  }
}

// Members missing from the object keep the defaults of the row, and unknown keys are passed over,
// so the sheet may carry extra columns.
DailyQuestDataFromServer ReadRow(const Json& object) {
  DailyQuestDataFromServer row;
  for (const auto& [key, value] : object.items()) {
    const std::string text = TextOf(value);
    if (key == "title")
      row.str_Title = text;
    else if (key == "description")
      row.str_Description = text;
    else if (key == "titleForAnalytics")
      row.str_AnalyticsTitle = text;
    else if (key == "questtype")
      row.mDailyQuestType = QuestTypeFromKeyword(text);
    else if (key == "subtype")
      row.mDailyQuestSubType = QuestSubTypeFromKeyword(text);
    else if (key == "iscityspecific")
      row.m_bIsCitySpecific = IsTrue(text);
    else if (key == "targetcount")
      ReadTargets(row, text);
    else if (key == "coinrewards")
      row.arr_iCoinReward = Numbers(text, '/');
    else if (key == "gemrewards")
      row.arr_iGemReward = Numbers(text, '/');
    else if (key == "ABTestingVariant")
      row.arr_iABVariantMultiplier = Numbers(text, '/');
  }
  return row;
}

// Types for which ParseDailyQuestData keeps each row, not just the first. SourceRow counts through
// those rows to find the one a quest came from.
bool HasSubRows(e_QUEST_TYPE type) {
  return type == e_QUEST_TYPE::CompleteLevels || type == e_QUEST_TYPE::ServeCustomers ||
         type == e_QUEST_TYPE::StarsCollect || type == e_QUEST_TYPE::Upgrades;
}

std::filesystem::path CachePath() { return VX_Data::GetMyPath() / std::string(DailyQuestServerHandler::kCacheFile); }

bool WriteCache(std::string_view text) {
  std::error_code ec;
  // The error code is ignored here because a directory that could not be made shows up as a failed
  // write on the next line.
  std::filesystem::create_directories(CachePath().parent_path(), ec);
  return platform::WriteFileAtomic(CachePath(), text).Ok();
}

std::string ReadCache() {
  // A missing file and an empty one both read as empty text, which EnsureLoaded answers with the
  // shipped copy.
  auto bytes = platform::ReadFile(CachePath());
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// The record's members, in the order they are written.
constexpr std::pair<const char*, std::string DailyQuest::*> kTextMembers[] = {
    {"m_strTitleKey", &DailyQuest::m_strTitleKey},
    {"m_strDescriptionKey", &DailyQuest::m_strDescriptionKey},
    {"m_sPlayerPrefToChange", &DailyQuest::m_sPlayerPrefToChange},
    {"m_strEnglishTitleForAnalytics", &DailyQuest::m_strEnglishTitleForAnalytics}};
// These tables drive both QuestJson and QuestFromJson, so a member added here is saved and
// restored together. Renaming an entry makes older records lose that value: the reader finds no
// such name and keeps the default.
constexpr std::pair<const char*, bool DailyQuest::*> kFlagMembers[] = {
    {"m_bIsCompleted", &DailyQuest::m_bIsCompleted},   {"m_bIsClaimed", &DailyQuest::m_bIsClaimed},
    {"m_bIsCoinReward", &DailyQuest::m_bIsCoinReward}, {"m_bIsGemReward", &DailyQuest::m_bIsGemReward},
    {"m_bIsLocked", &DailyQuest::m_bIsLocked},         {"m_bIsCitySpecific", &DailyQuest::m_bIsCitySpecific}};
constexpr std::pair<const char*, int DailyQuest::*> kIntMembers[] = {
    {"m_iQuestID", &DailyQuest::m_iQuestID},
    {"m_iTarget", &DailyQuest::m_iTarget},
    {"m_iProgression", &DailyQuest::m_iProgression},
    {"m_cityID", &DailyQuest::m_cityID},
    {"m_iCoinRewards", &DailyQuest::m_iCoinRewards},
    {"m_iGemRewards", &DailyQuest::m_iGemRewards},
    {"m_iXPRewards", &DailyQuest::m_iXPRewards},
    {"m_iDailyQuestArrayID", &DailyQuest::m_iDailyQuestArrayID},
    {"m_iDailyQuestSubArrayID", &DailyQuest::m_iDailyQuestSubArrayID},
    {"m_iRepeatCount", &DailyQuest::m_iRepeatCount}};
constexpr const char* kLevelsMember = "m_iLevelNumberForContinuousLevelCount";

Json QuestJson(const DailyQuest& q) {
  Json j = Json::object();
  for (const auto& [name, member] : kTextMembers) j[name] = q.*member;
  for (const auto& [name, member] : kFlagMembers) j[name] = q.*member;
  j["mDailyQuestType"] = static_cast<int>(q.mDailyQuestType);
  j["mDailyQuestSubType"] = static_cast<int>(q.mDailyQuestSubType);
  for (const auto& [name, member] : kIntMembers) j[name] = q.*member;
  j[kLevelsMember] = q.m_iLevelNumberForContinuousLevelCount;
  return j;
}

// Throws on a member of the wrong kind, so that a damaged record is refused whole.
DailyQuest QuestFromJson(const Json& j) {
  DailyQuest q;
  // An absent member leaves the default in place, so records written before a member existed still
  // load; get_to throws when the kind does not fit.
  const auto read = [&j](const char* name, auto& out) {
    if (j.contains(name)) j.at(name).get_to(out);
  };
  for (const auto& [name, member] : kTextMembers) read(name, q.*member);
  for (const auto& [name, member] : kFlagMembers) read(name, q.*member);
  for (const auto& [name, member] : kIntMembers) read(name, q.*member);
  int type = 0, sub = 0;
  read("mDailyQuestType", type);
  read("mDailyQuestSubType", sub);
  // The bounds follow the last values of the two enums. A type added after Upgrades needs the 11
  // raised, or it reads back as none.
  q.mDailyQuestType = type >= 0 && type <= 11 ? static_cast<e_QUEST_TYPE>(type) : e_QUEST_TYPE::none;
  q.mDailyQuestSubType = sub >= 0 && sub <= 15 ? static_cast<e_QUEST_SUB_TYPE>(sub) : e_QUEST_SUB_TYPE::None;
  read(kLevelsMember, q.m_iLevelNumberForContinuousLevelCount);
  return q;
}

// The row a restored quest was built from, when the document still has it.
const DailyQuestDataFromServer* SourceRow(const DailyQuest& q) {
  const auto& main = DailyQuestServerHandler::lis_dailyQuestDatas;
  const int p = q.m_iDailyQuestArrayID;
  if (p < 1 || p > static_cast<int>(main.size())) return nullptr;
  if (q.m_iDailyQuestSubArrayID == -1) return &main[static_cast<std::size_t>(p - 1)];
  int seen = 0;
  for (const auto& row : DailyQuestServerHandler::lis_dailyQuestSubDatas)
    if (row.mDailyQuestType == q.mDailyQuestType && ++seen == q.m_iDailyQuestSubArrayID) return &row;
  return nullptr;
}

// Takes the amounts from the present document, so a changed sheet also reaches quests already
// running. Without a source row the saved amounts stand.
void RecomputeRewards(DailyQuest& q, std::size_t slot) {
  const DailyQuestDataFromServer* row = SourceRow(q);
  if (!row) return;
  // A tier the gem list no longer reaches falls back to the first one; the coin list has its own
  // bound check below.
  if (q.m_iRepeatCount < 0 || q.m_iRepeatCount >= static_cast<int>(row->arr_iGemReward.size())) q.m_iRepeatCount = 0;
  const auto tier = static_cast<std::size_t>(q.m_iRepeatCount);
  if (q.m_bIsCoinReward && tier < row->arr_iCoinReward.size()) q.m_iCoinRewards = row->arr_iCoinReward[tier];
  if (q.m_bIsGemReward && tier < row->arr_iGemReward.size()) {
    // The multiplier goes by the quest's place in the saved list, not by tier. Gems 5/10/15 with
    // multipliers 1/2/3, tier 1 and slot 2 give 10 * 3 = 30.
    const int times = slot < row->arr_iABVariantMultiplier.size() ? row->arr_iABVariantMultiplier[slot] : 1;
    q.m_iGemRewards = row->arr_iGemReward[tier] * times;
  }
}

// Puts one mirrored value back into the store under its own kind. A flag is true only for the
// exact text "True", an integer that cannot be read is stored as 0, and float entries are not
// written.
void WriteBack(const std::string& key, const DailyQuestPlayerPrefData& v) {
  switch (v.mType) {
    case e_DailyQuest_PlayerPrefType::BoolVal:
      PlayerPrefsX::SetBool(key, v.str_SavedValue == "True");
      break;
    case e_DailyQuest_PlayerPrefType::StringVal:
      VX_Data::SetString(key, v.str_SavedValue);
      break;
    case e_DailyQuest_PlayerPrefType::intVal: {
      int n = 0;
      std::from_chars(v.str_SavedValue.data(), v.str_SavedValue.data() + v.str_SavedValue.size(), n);
      VX_Data::SetInt(key, n);
      break;
    }
    case e_DailyQuest_PlayerPrefType::floatVal:
      break;
  }
}

// Used when the record cannot be read or holds no quest under way. The reset time is stored as the
// present moment before the manager sets its timer.
void EndDayNow() {
  VX_Data::SetString(DailyQuestManager::kResetTimeKey, Global::DateText(DailyQuestManager::Now()));
  DailyQuestManager::SetResetTimerValue();
}

}  // namespace

bool DailyQuestServerHandler::IsWholeDocument(std::string_view text) {
  // A plain search refuses text without the marker before the costlier parse. Text cut off in the
  // middle still may hold the marker, and then fails the parse.
  if (text.find(kMarker) == std::string_view::npos) return false;
  Json doc = platform::ParseOutsideJson<Json>(text);
  return !doc.is_discarded() && doc.is_object() && doc.contains(kMarker) && doc[std::string(kMarker)].is_array();
}

bool DailyQuestServerHandler::ParseDailyQuestData(std::string_view text) {
  Json doc = platform::ParseOutsideJson<Json>(text);
  if (doc.is_discarded() || !doc.is_object()) {
    platform::LogWarning("daily quests: the quest document is no JSON object; it is not used");
    return false;
  }
  // The variant is part of the list's name: with dailyQuestVariant "B" the rows come from
  // "Quest_Variant_B". If that list is missing, both row lists end up empty and the call still
  // returns true.
  const std::string variant = "Quest_Variant_" + Global::dailyQuestVariant;
  std::vector<DailyQuestDataFromServer> main, sub;
  if (auto it = doc.find(variant); it != doc.end() && it->is_array()) {
    for (const Json& element : *it) {
      if (!element.is_object()) continue;
      DailyQuestDataFromServer row = ReadRow(element);
      // The copy for the sub list must be made before the row is moved into the main list below.
      // Rows Dishes, CompleteLevels, CompleteLevels, Dishes give two main rows and two sub rows;
      // the second Dishes row is dropped.
      if (HasSubRows(row.mDailyQuestType)) sub.push_back(row);
      const bool first = std::none_of(main.begin(), main.end(),
                                      [&](const auto& r) { return r.mDailyQuestType == row.mDailyQuestType; });
      if (first) main.push_back(std::move(row));
    }
  }
  lis_dailyQuestDatas = std::move(main);
  lis_dailyQuestSubDatas = std::move(sub);
  // Unlike the rows, the milestones are cleared only when the document brings its own list;
  // otherwise the earlier ones stay.
  if (auto it = doc.find("Milestone"); it != doc.end() && it->is_array()) {
    lis_dailyQuestMilestoneData.clear();
    for (const Json& element : *it) {
      if (!element.is_object()) continue;
      DailyQuestMilestoneData m;
      for (const auto& [key, value] : element.items()) {
        if (key == "target")
          m.arr_iTargetCount = Numbers(TextOf(value), '/');
        else if (key == "coinreward")
          m.arr_iCoinRewards = Numbers(TextOf(value), '/');
        else if (key == "gemreward")
          m.arr_iGemRewards = Numbers(TextOf(value), '/');
      }
      lis_dailyQuestMilestoneData.push_back(std::move(m));
    }
  }
  return true;
}

// Returns true only once the text is in the cache file, and the caller records address and version
// on that condition. Nothing is parsed into the lists here.
bool DailyQuestServerHandler::AcceptFetchedText(std::string_view text) {
  if (!IsWholeDocument(text)) {
    platform::LogWarning("daily quests: a fetched quest document is cut short or no document; the cached copy stays");
    VX_Data::SetString(kLocalVersionKey, "1.0.0");
    return false;
  }
  return WriteCache(text);
}

void DailyQuestServerHandler::EnsureLoaded() {
  if (loaded_) return;
  // Set before the work starts, so a call that comes back here from one of the steps below returns
  // at once.
  loaded_ = true;
  DailyQuestManager::MirrorStoredFlags();
  std::string text = ReadCache();
  if (!text.empty() && !IsWholeDocument(text)) {
    platform::LogWarning("daily quests: the cached quest document is damaged; the shipped copy is used");
    text.clear();
  }
  if (text.empty()) {
    text = platform::Resources::ReadText(std::string(kShippedResource)).value_or(std::string());
    // A failed write does not matter here, as the text is already in hand; a later start would
    // simply take the shipped copy again.
    if (IsWholeDocument(text)) (void)WriteCache(text);
  }
  if (!ParseDailyQuestData(text)) platform::LogWarning("daily quests: no quest document; daily quests stay hidden");
  // Comes after the parse, because RecomputeRewards looks up the rows just loaded. A record that
  // cannot be read ends the day.
  if (const std::string saved = VX_Data::GetString(kSavedKey); !saved.empty() && !isDataLoadedFromPB) {
    if (!ReadFromStringAndUpendOnList(saved, false)) EndDayNow();
  }
  DailyQuestManager::SetQuestDataOnGameStart();
}

std::string DailyQuestServerHandler::NetworkPath() {
  return storageHost + "/Kalvette/Game+Config+Sheets/DailyQuest/V_" + str_DailyQuestServerVersionNumber +
         "/DailyQuestServerData.txt";
}

namespace {

// The document's fetch in flight and its watchdog; a new fetch retires the hooks of the one before.
struct Fetch {
  // Raised by each StartFetch and by ResetForTests; a Watch hook carrying an older number returns
  // without acting.
  std::uint64_t generation = 0;
  std::shared_ptr<platform::HttpReply> reply;
  double nextTick = 0;    // game time of the watchdog's next look
  int seconds = 0;        // watched seconds of this transfer
  double restartAt = -1;  // real time of the next start, after a drop
};
Fetch fetch_;

// Declared ahead because StartFetch hooks it into the frame and it calls StartFetch in turn.
void Watch(std::uint64_t generation);

// The fetch: offline, or with the document already fetched from this
// address, the cached copy stands; otherwise the document is asked for and
// watched.
void StartFetch() {
  // Raised before the early returns, so the earlier watchdog is retired even when no new transfer
  // begins.
  ++fetch_.generation;
  fetch_.reply.reset();
  fetch_.seconds = 0;
  // Has to be cleared, or the new watchdog would find the old restart time passed and start over
  // again.
  fetch_.restartAt = -1;
  if (DailyQuestServerHandler::storageHost.empty() || !MenuSystem::CheckInternetConnection()) return;
  const std::string path = DailyQuestServerHandler::NetworkPath();
  if (VX_Data::GetString(kLinkKey) == path || VX_Data::GetString(DailyQuestServerHandler::kLocalVersionKey, "1.0.0") ==
                                                  DailyQuestServerHandler::str_DailyQuestServerVersionNumber)
    return;
  auto request = platform::HttpRequest::Get(path);
  request.maxRedirects = 0;
  // The watchdog decides when a slow transfer is given up; this only ends one it no longer watches.
  request.timeoutSeconds = DailyQuestServerHandler::kStalledSeconds * 2;
  // The path is captured by value since the reply arrives after this function has returned. An
  // error reply schedules no restart; address and version are stored only after acceptance, so a
  // refused document is asked for again by a later fetch.
  fetch_.reply = platform::Services::Http().Send(std::move(request), [path](const platform::HttpReply& reply) {
    if (!reply.ok) {
      platform::LogWarning("daily quests: the quest document did not download ({}); the cached copy stays",
                           reply.error);
      return;
    }
    if (!DailyQuestServerHandler::AcceptFetchedText(reply.body)) return;
    VX_Data::SetString(kLinkKey, path);
    VX_Data::SetString(DailyQuestServerHandler::kLocalVersionKey,
                       DailyQuestServerHandler::str_DailyQuestServerVersionNumber);
  });
  fetch_.nextTick = platform::Time::time() + 1;
  const std::uint64_t generation = fetch_.generation;
  platform::World::Get().AddPhaseHook(platform::FramePhase::kAfterUpdate, [generation] { Watch(generation); });
}

// Once a second of game time while the fetch runs: a connection lost, or a
// transfer running past its limit, is dropped and the fetch starts again a
// moment later (offline, that leaves the cached copy).
void Watch(std::uint64_t generation) {
  if (generation != fetch_.generation) return;
  // Looked at before the reply, because the dropped transfer's reply is still held and could end
  // the check below before the restart is reached.
  if (fetch_.restartAt >= 0) {
    if (platform::Time::realtimeSinceStartup() >= fetch_.restartAt) StartFetch();
    return;
  }
  if (!fetch_.reply || fetch_.reply->done || platform::Time::time() < fetch_.nextTick) return;
  // Adding 1 to the planned time, not to the present one, keeps the beat steady; after a long
  // frame the missed looks follow one per call.
  fetch_.nextTick += 1;
  const bool lost = !MenuSystem::CheckInternetConnection();
  // A lost connection drops the transfer at once, without counting. Otherwise the first
  // kStalledSeconds looks pass and the next one gives up.
  if (!lost && ++fetch_.seconds <= DailyQuestServerHandler::kStalledSeconds) return;
  platform::LogWarning("daily quests: the quest document download {}; it starts again",
                       lost ? "lost its connection" : "stalled");
  platform::Services::Http().Cancel(fetch_.reply);
  fetch_.restartAt = platform::Time::realtimeSinceStartup() + DailyQuestServerHandler::kRestartPause;
}

}  // namespace

void DailyQuestServerHandler::DownloadDataFromServer() {
  // Lets the download be asked for once; the watchdog's restarts call StartFetch directly and so
  // are not held back by this flag.
  if (isDownloadStarted) return;
  isDownloadStarted = true;
  StartFetch();
}

std::string DailyQuestServerHandler::BuildRecord() {
  Json quests = Json::array();
  for (const DailyQuest& q : DailyQuestManager::list_DailyQuest) quests.push_back(QuestJson(q));
  // Keys and values go into two arrays paired by index, so both must be filled in the same step
  // and order.
  Json keys = Json::array(), values = Json::array();
  for (const auto& [key, value] : DailyQuestManager::playerPrefValues) {
    keys.push_back(key);
    // The braces build a JSON object, since each inner pair starts with a string; the reader looks
    // the members up by these names.
    values.push_back(Json{{"str_SavedValue", value.str_SavedValue}, {"mType", static_cast<int>(value.mType)}});
  }
  return Json{{"m_Quest", quests}, {"mKeys", keys}, {"mValues", values}}.dump();
}

void DailyQuestServerHandler::SaveDailyQuestData() {
  const std::string record = BuildRecord();
  VX_Data::SetString(kSavedKey, record);
  // The held block is replaced before the cloud save is started, so that the save begins with the
  // new record in place, not the previous one.
  save::HeldRecord(kSaveBlock) = Json::parse(record);
  if (CloudDataManager* cloud = CloudDataManager::Instance()) cloud->SaveAllDataToCloud();
}

// Reads everything into local lists first and touches the manager only after the last value has
// parsed, so a damaged record leaves the present quests and stored values unchanged. False is
// returned only in that case; a record without quests still counts as read.
bool DailyQuestServerHandler::ReadFromStringAndUpendOnList(std::string_view text, bool) {
  Json doc = platform::ParseOutsideJson<Json>(text);
  if (doc.is_discarded() || !doc.is_object()) {
    platform::LogWarning("daily quests: the saved daily quests cannot be read; a new day starts");
    return false;
  }
  std::vector<DailyQuest> quests;
  std::vector<std::pair<std::string, DailyQuestPlayerPrefData>> mirror;
  try {
    for (const Json& q : doc.value("m_Quest", Json::array())) quests.push_back(QuestFromJson(q));
    const Json keys = doc.value("mKeys", Json::array());
    const Json values = doc.value("mValues", Json::array());
    // Stops at the shorter array, so a key without a value, or the reverse, is left out.
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
      const int kind = values[i].value("mType", 0);
      if (kind < 0 || kind > 3) continue;
      mirror.emplace_back(keys[i].get<std::string>(),
                          DailyQuestPlayerPrefData{values[i].value("str_SavedValue", std::string()),
                                                   static_cast<e_DailyQuest_PlayerPrefType>(kind)});
    }
  } catch (const Json::exception&) {
    platform::LogWarning("daily quests: the saved daily quests hold a damaged member; a new day starts");
    return false;
  }
  for (std::size_t i = 0; i < quests.size(); ++i) RecomputeRewards(quests[i], i);
  // Merges by key: known entries are overwritten, new ones appended, and entries the record does
  // not mention stay. Each value also goes to the store, so that mirror and store agree.
  for (const auto& [key, value] : mirror) {
    auto& own = DailyQuestManager::playerPrefValues;
    auto it = std::find_if(own.begin(), own.end(), [&](const auto& e) { return e.first == key; });
    if (it == own.end())
      own.emplace_back(key, value);
    else
      it->second = value;
    WriteBack(key, value);
  }
  // Worked out before the list is moved away below. A first quest without a title key means no day
  // is under way, and the day is ended.
  const bool goesOn = !quests.empty() && !quests[0].m_strTitleKey.empty();
  if (!quests.empty()) DailyQuestManager::list_DailyQuest = std::move(quests);
  if (goesOn)
    DailyQuestManager::SetResetTimerValue();
  else
    EndDayNow();
  return true;
}

void DailyQuestServerHandler::LoadFromSaveDocument(std::string_view text) {
  if (!Global::isDailyQuestEnabledFromSwrve) return;
  // The mark is set only after a successful read; a damaged save document leaves EnsureLoaded free
  // to restore the local record.
  if (ReadFromStringAndUpendOnList(text, true)) isDataLoadedFromPB = true;
}

void DailyQuestServerHandler::DeleteDatasOnResetGame() {
  UnloadGlobal::DeleteAllDailyQuestRelatedKeys();
  DailyQuestManager::playerPrefValues.clear();
  DailyQuestManager::countdownRunning = false;
  DailyQuestManager::list_DailyQuest.clear();
  // Saved last, with both lists already empty, so the stored record and the held block are
  // overwritten too. Read back, such a record has no quests and leads to EndDayNow.
  SaveDailyQuestData();
}

void DailyQuestServerHandler::ResetForTests() {
  loaded_ = false;
  // Raised and not set back to 0, so that hooks left from an earlier run cannot match a later
  // fetch.
  ++fetch_.generation;
  fetch_.reply.reset();
  isDownloadStarted = false;
  isDataLoadedFromPB = false;
  lis_dailyQuestDatas.clear();
  lis_dailyQuestSubDatas.clear();
  lis_dailyQuestMilestoneData.clear();
}

}  // namespace kalvette
