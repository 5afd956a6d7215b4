/*
 * Writes the event's document and art bundle into the file storage, one folder per edition, from
 * the first up to a few past the current one. The path function gives each file its place, and a
 * helper skips those already there, so running it again only adds what is missing.
 */
#include "sandbox/star_collect_files.h"

#include <system_error>

#include "platform/bytes.h"
#include "platform/files.h"
#include "sandbox/event_calendar.h"

namespace sandbox {

namespace {

// Editions a long game may still reach after the stand-in started.
constexpr int kEditionsAhead = 3;

// The gems of milestones 1 to 3; the game sets the stars each needs itself.
constexpr std::string_view kDocument = R"({
  "StarCollect_VarientA": [
    {"MileStone": "1", "CoinReward": "0", "GemsReward": "5", "StarsRequired": "3"},
    {"MileStone": "2", "CoinReward": "0", "GemsReward": "10", "StarsRequired": "6"},
    {"MileStone": "3", "CoinReward": "0", "GemsReward": "25", "StarsRequired": "9"}],
  "StarCollect_VarientB": [
    {"MileStone": "1", "CoinReward": "0", "GemsReward": "6", "StarsRequired": "4"},
    {"MileStone": "2", "CoinReward": "0", "GemsReward": "12", "StarsRequired": "7"},
    {"MileStone": "3", "CoinReward": "0", "GemsReward": "30", "StarsRequired": "10"}],
  "StarCollect_VarientC": [
    {"MileStone": "1", "CoinReward": "0", "GemsReward": "8", "StarsRequired": "5"},
    {"MileStone": "2", "CoinReward": "0", "GemsReward": "15", "StarsRequired": "8"},
    {"MileStone": "3", "CoinReward": "0", "GemsReward": "35", "StarsRequired": "11"}]
}
)";

platform::Status Keep(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ec;
  // Existence alone counts, not content: an edited file survives, but a changed document or bundle
  // does not reach editions already stored.
  if (std::filesystem::exists(file, ec)) return platform::Status::Success();
  // The result is not looked at here; if the folder could not be made, the write below fails and
  // reports it.
  std::filesystem::create_directories(file.parent_path(), ec);
  return platform::WriteFileAtomic(file, bytes);
}

}  // namespace

std::string StarCollectPath(int version, std::string_view name) {
  // Version 2 and "EventData.txt" give
  // "Kalvette/Game+Config+Sheets/StartCollect/V2/EventData.txt". The plus signs are part of the
  // folder's name on disk.
  return "Kalvette/Game+Config+Sheets/StartCollect/V" + std::to_string(version) + "/" + std::string(name);
}

std::string_view StarCollectDocument() { return kDocument; }

platform::Status StoreStarCollectFiles(const std::filesystem::path& filesDir, const std::filesystem::path& bundle,
                                       platform::DateTime now) {
  // Read once and before any write, so an unreadable bundle leaves the storage as it was.
  const std::optional<platform::Bytes> art = platform::ReadFile(bundle);
  if (!art) return platform::Status::Failure("the star haul's art bundle cannot be read: " + bundle.string());
  // With edition 4 current, last is 7, and the loop covers V1 to V7: fourteen files at most.
  const int last = StarCollectionEdition(now).version + kEditionsAhead;
  for (int version = 1; version <= last; ++version) {
    // The first failure ends the filling; files written before it stay, and a later run carries on
    // from them.
    if (platform::Status s = Keep(filesDir / StarCollectPath(version, "EventData.txt"), kDocument); !s) return s;
    if (platform::Status s = Keep(filesDir / StarCollectPath(version, "starcollectbundle"), platform::ToText(*art)); !s)
      return s;
  }
  return platform::Status::Success();
}

}  // namespace sandbox
