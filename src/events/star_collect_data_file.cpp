/*
 * Checks the downloaded milestone rewards, keeps them in the account's folder and reads them back.
 * The same parser stands before the write and after the read, so text it refuses neither reaches
 * the disk nor comes back from it. The saved version number moves only after a successful write,
 * and loading demands that it equal the announced version, so a newly announced version hides the
 * old file until its own is stored.
 */
#include "events/star_collect_data_file.h"

#include <charconv>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/bytes.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/outside_json.h"
#include "state/stored_events.h"
#include "state/vx_data.h"

namespace kalvette {

namespace {

// The position in this list is the variant index that AssignValuesAsPerDataDownloaded uses to pick
// its row of gems.
constexpr std::array<std::string_view, 3> kVariants = {"StarCollect_VarientA", "StarCollect_VarientB",
                                                       "StarCollect_VarientC"};

std::filesystem::path DataFile() { return VX_Data::GetMyPath() / "EventData.txt"; }

// Accepts the value only as a JSON string that is a number from end to end: "12.5" gives 12.5,
// while "12x", an empty string or a bare JSON number gives nothing.
std::optional<double> Decimal(const nlohmann::json& row) {
  auto it = row.find("GemsReward");
  if (it == row.end() || !it->is_string()) return std::nullopt;
  const std::string& text = it->get_ref<const std::string&>();
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<StarCollectDocument> ParseStarCollectDocument(std::string_view text) {
  const nlohmann::json document = platform::ParseOutsideJson(text);
  if (document.is_discarded() || !document.is_object()) return std::nullopt;
  StarCollectDocument parsed;
  for (std::size_t v = 0; v < kVariants.size(); ++v) {
    auto rows = document.find(std::string(kVariants[v]));
    // Rows past the third are ignored; fewer than three refuse the whole document.
    if (rows == document.end() || !rows->is_array() || rows->size() < 3) return std::nullopt;
    for (std::size_t m = 0; m < 3; ++m) {
      const nlohmann::json& row = (*rows)[m];
      std::optional<double> gems = row.is_object() ? Decimal(row) : std::nullopt;
      if (!gems) return std::nullopt;
      parsed.gems[v][m] = *gems;
    }
  }
  return parsed;
}

bool StoreStarCollectData(std::string_view text) {
  if (!ParseStarCollectDocument(text)) {
    platform::LogWarning("Star collection: the downloaded data file does not read; it is fetched again");
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(DataFile().parent_path(), ec);
  if (platform::Status written = platform::WriteFileAtomic(DataFile(), text); !written) {
    platform::LogWarning("Star collection: cannot keep the data file: {}", written.Error());
    return false;
  }
  // Set last: after a failed write the two versions still differ and LoadStarCollectData returns
  // nothing.
  Global::starCollectEventFileVersion_Saved.Set(Global::starCollectEventFileVersion.Get());
  return true;
}

std::optional<StarCollectDocument> LoadStarCollectData() {
  if (Global::starCollectEventFileVersion_Saved.Get() != Global::starCollectEventFileVersion.Get()) return std::nullopt;
  const std::optional<platform::Bytes> bytes = platform::ReadFile(DataFile());
  if (!bytes) return std::nullopt;
  return ParseStarCollectDocument(platform::ToText(*bytes));
}

}  // namespace kalvette
