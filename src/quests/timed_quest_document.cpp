/*
 * Fetches the timed quest document, keeps a copy on disk, and parses it into six quest lists and a
 * reward table. ReadGameDataFromServer picks the cached copy or a download, and both ways end in
 * ReadGameData, which hands the text to ParseQuestData. Parsing is split into nested operations:
 * helpers throw on bad input, and the nearest Operation turns that into a log line and the shared
 * errorShown flag. One group that fails therefore does not keep the next from being read.
 */
#include "quests/timed_quest_document.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>

#include "offers/daily_reward_system.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/outside_json.h"
#include "platform/services.h"
#include "shell/menu_system.h"
#include "state/date_text.h"
#include "state/game_clock.h"
#include "state/vx_data.h"

namespace kalvette {

namespace {

using Json = nlohmann::ordered_json;

// A part of the document that does not read; the parse operation it stops shows the error.
struct BadDocument : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Lets the document write a number as 5 or as "5". A real array comes out as "[1,2]", which
// NumberList then refuses.
std::string TextOf(const Json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

// The result points into the caller's text and must not outlive it. The casts are needed because
// isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// The whole text must be one int: " 12 " gives 12, while "", "12a", "1.5", "+5" and a value too
// large for int throw.
int WholeNumber(std::string_view text) {
  text = Trim(text);
  int n = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw BadDocument("not a whole number: " + std::string(text));
  return n;
}

// "10, 20" gives {10, 20}. A trailing or doubled comma leaves an empty piece and throws, so the
// result holds at least one number.
std::vector<int> NumberList(const std::string& text) {
  std::vector<int> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find(',', start);
    out.push_back(WholeNumber(std::string_view(text).substr(start, end == std::string::npos ? end : end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

// Throws for a missing member but returns one that is null, so callers can treat null as "nothing
// here". The reference points into the object.
const Json& Member(const Json& object, const char* name) {
  if (!object.is_object() || !object.contains(name)) throw BadDocument(std::string("no member ") + name);
  return object.at(name);
}

// Runs one parse operation: the error notice goes at its start and comes back if it fails.
template <typename F>
bool Operation(const char* what, F f) {
  // Operations nest and share this flag, so an inner one that starts later wipes an earlier
  // failure. Callers that need the overall result must note it in between.
  QuestHandler::errorShown = false;
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    platform::LogWarning("timed quests: {} does not read ({})", what, e.what());
    QuestHandler::errorShown = true;
    return false;
  }
}

bool ParseList(const Json& array, std::vector<Quest>& list) {
  return Operation("a quest list", [&] {
    if (!array.is_array()) throw BadDocument("a quest list is no array");
    // Replaces the old list before the entries are read. An entry that fails stops the loop, and
    // those after it keep their default values; input that is no array leaves the old list alone.
    list.assign(array.size(), Quest{});
    for (std::size_t i = 0; i < array.size(); ++i) {
      const Json& element = array[i];
      if (!element.is_object()) throw BadDocument("a quest is no object");
      Quest& q = list[i];
      // Unknown keys are skipped, and a field whose key is absent keeps its default.
      for (const auto& [key, value] : element.items()) {
        if (key == "quest_id")
          q.id = WholeNumber(TextOf(value));
        else if (key == "quest_name")
          q.name = TextOf(value);
        else if (key == "quest_description")
          q.description = TextOf(value);
        else if (key == "quest_cheatValue")
          q.cheatValue = WholeNumber(TextOf(value));
        else if (key == "quest_target")
          q.targetProgress = NumberList(TextOf(value));
        else if (key == "quest_gc")
          q.gc = NumberList(TextOf(value));
        else if (key == "quest_pc")
          q.pc = NumberList(TextOf(value));
        else if (key == "quest_pc1")
          q.pc1 = NumberList(TextOf(value));
      }
    }
  });
}

void ParseQuestType(const Json& group, std::vector<Quest>& common, std::vector<Quest>& specific) {
  Operation("a quest group", [&] {
    const Json& c = Member(group, "Common");
    // The throw stops before the second list, whose own Operation would clear the error flag
    // again. A null list is passed over and keeps its old content.
    if (!c.is_null() && !ParseList(c, common)) throw BadDocument("its common quests");
    const Json& s = Member(group, "Specific");
    if (!s.is_null() && !ParseList(s, specific)) throw BadDocument("its street quests");
  });
}

// Has no Operation of its own, so a throw goes to the caller's. A null table leaves the old
// rewards in place.
void ParseRewards(const Json& rewards) {
  if (rewards.is_null()) return;
  if (!rewards.is_array()) throw BadDocument("the reward table is no array");
  std::vector<std::string> rows;
  for (const Json& object : rewards) {
    if (!object.is_object()) continue;
    // Takes the value of each key that contains "gc", one table row per value. ordered_json keeps
    // the document's order, so the rows do too.
    for (const auto& [key, value] : object.items())
      if (key.find("gc") != std::string::npos) rows.push_back(TextOf(value));
  }
  if (rows.empty()) throw BadDocument("the reward table is empty");
  // Empty fields are kept: "5,,7" gives three fields.
  const auto split = [](const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
      std::size_t end = text.find(',', start);
      fields.emplace_back(text.substr(start, end == std::string::npos ? end : end - start));
      if (end == std::string::npos) return fields;
      start = end + 1;
    }
  };
  // The first row sets the width. After "1,2,3" a row "4" is filled up to {"4", "", ""}, while a
  // row of four fields is refused.
  const std::size_t columns = split(rows[0]).size();
  std::vector<std::vector<std::string>> table;
  for (const std::string& row : rows) {
    std::vector<std::string> fields = split(row);
    if (fields.size() > columns) throw BadDocument("a reward row is longer than the first");
    fields.resize(columns);
    table.push_back(std::move(fields));
  }
  // Stored after every row was accepted, so a bad table leaves the previous one untouched.
  QuestHandler::cityQuestGC = std::move(table);
}

std::filesystem::path CachePath() { return VX_Data::GetMyPath() / std::string(QuestHandler::kCacheFile); }

}  // namespace

// Even numbers are the common lists and odd ones the specific lists; any number outside 0 to 5
// gives null.
std::vector<Quest>* QuestHandler::List(int number) {
  std::vector<Quest>* lists[] = {&ClearCommon,     &ClearSpeciific, &CollectCommon,
                                 &CollectSpecific, &ServeCommon,    &ServeSpecific};
  return number >= 0 && number < 6 ? lists[number] : nullptr;
}

// Checks that the text is a JSON object with the four top-level members, not what they contain. A
// document that passes can still fail in ParseQuestData.
bool QuestHandler::IsDocument(std::string_view text) {
  Json doc = platform::ParseOutsideJson<Json>(text);
  if (doc.is_discarded() || !doc.is_object()) return false;
  for (const char* key : {"Clear", "Collect", "Serve", "SpecificQuestReward"})
    if (!doc.contains(key)) return false;
  return true;
}

bool QuestHandler::ParseQuestData(std::string_view text) {
  bool whole = true;
  Operation("the quest document", [&] {
    Json doc = platform::ParseOutsideJson<Json>(text);
    if (doc.is_discarded() || !doc.is_object()) throw BadDocument("no JSON object");
    const std::pair<const char*, std::pair<std::vector<Quest>*, std::vector<Quest>*>> groups[] = {
        {"Clear", {&ClearCommon, &ClearSpeciific}},
        {"Collect", {&CollectCommon, &CollectSpecific}},
        {"Serve", {&ServeCommon, &ServeSpecific}},
    };
    for (const auto& [name, lists] : groups) {
      const Json& group = Member(doc, name);
      if (group.is_null()) continue;
      ParseQuestType(group, *lists.first, *lists.second);
      // Collected after each group because the next one clears errorShown: if Clear fails and
      // Collect reads, whole still remembers the failure.
      whole = whole && !errorShown;
    }
    ParseRewards(Member(doc, "SpecificQuestReward"));
  });
  // errorShown adds the failures of the outer operation, such as a missing group or a bad reward
  // table.
  return whole && !errorShown;
}

void QuestHandler::ReadGameData() {
  // The text stays in questData, so later calls parse it again without reading the file.
  if (questData.empty()) {
    errorShown = false;
    if (auto bytes = platform::ReadFile(CachePath()))
      questData = std::string(Trim(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())));
  }
  // Reached with a missing file and with one that holds nothing but white space; the lists are not
  // touched.
  if (questData.empty()) {
    platform::LogWarning("timed quests: no quest document");
    errorShown = true;
    return;
  }
  ParseQuestData(questData);
}

void QuestHandler::ReadGameDataFromServer() {
  // The day the daily reward calendar last moved.
  const std::string arrivedText = DailyRewardSystem::lastTimeUserArrivedText.Get();
  platform::DateTime arrived = Global::ConvertDate(arrivedText);
  // With no usable date the age becomes 0 days, so an existing cached copy is used.
  if (arrivedText.empty() || arrived.IsUnset()) arrived = Global::GameNow();
  const double days = (Global::GameNow() - arrived).TotalDays();
  const bool cached = platform::ReadFile(CachePath()).has_value();
  // A download needs a connection, a host, and either no cached copy or one day since the calendar
  // moved: 30 hours are 1.25 days and lead to a download, 20 hours do not.
  if ((cached && days < 1.0) || !MenuSystem::CheckInternetConnection() || storageHost.empty()) {
    ReadGameData();
    return;
  }
  auto request = platform::HttpRequest::Get(storageHost + std::string(kDownloadPath));
  request.maxRedirects = 0;
  platform::Services::Http().Send(std::move(request), [](const platform::HttpReply& reply) {
    // Only a whole document replaces the cache; anything else keeps the copy that worked.
    if (reply.ok && IsDocument(reply.body)) {
      std::error_code ec;
      // The error_code form does not throw; if the folder can't be made, the reply is still
      // handled to the end.
      std::filesystem::create_directories(CachePath().parent_path(), ec);
      (void)platform::WriteFileAtomic(CachePath(), reply.body + "\n");
    } else {
      platform::LogWarning("timed quests: the quest document did not download whole; the cached copy stays");
    }
    // Runs after a good and a failed download alike, so the quests may be filled after
    // ReadGameDataFromServer has returned.
    ReadGameData();
  });
}

// Clears the parsed data and the kept text; the cache file and storageHost stay as they are.
void QuestHandler::ResetForTests() {
  for (int i = 0; i < 6; ++i) List(i)->clear();
  cityQuestGC.clear();
  errorShown = false;
  questData.clear();
}

}  // namespace kalvette
