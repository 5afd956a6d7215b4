/*
 * Turns the switch file into the JSON of assignments and keeps one in-app message in memory.
 * AssignedResources reads the file anew at each call, lays it over the defaults and remembers the
 * result, which it returns again when a later read fails. One mutex guards the file, that
 * remembered text and the message.
 */
#include "sandbox/switch_file.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "sandbox/sandbox_log.h"
#include "sandbox/switch_defaults.h"

namespace sandbox {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// The file keys resources by the game's readable name and keeps the id inside.
ordered_json DefaultFile() {
  ordered_json resources = ordered_json::object();
  for (const SwitchDefault& row : SwitchDefaults()) {
    // Indexing creates a missing entry, and rows sharing a name add their attributes to one entry,
    // which keeps the last row's id.
    ordered_json& entry = resources[std::string(row.name)];
    entry["id"] = row.id;
    entry["attributes"][std::string(row.attribute)] = row.value;
  }
  ordered_json file;
  file["about"] =
      "Remote switches and A/B resources that every player is assigned. Values are texts; \"DEFAULT\" means "
      "nothing assigned. Changes apply at the game's next start; entries left out keep their defaults.";
  file["resources"] = std::move(resources);
  return file;
}

json DefaultAssignments() {
  json assigned = json::object();
  for (const SwitchDefault& row : SwitchDefaults()) {
    assigned[std::string(row.id)][std::string(row.attribute)] = row.value;
  }
  return assigned;
}

// Lays the file's entries over the defaults; throws on a file of the wrong shape.
json Assignments(const json& file) {
  json assigned = DefaultAssignments();
  for (const auto& [name, entry] : file.at("resources").items()) {
    std::string id = entry.at("id").get<std::string>();
    for (const auto& [attribute, value] : entry.at("attributes").items()) {
      // Just this attribute is replaced: an entry setting "ramen_street" to "OFF" under its id
      // overrides the default "ON", and an unknown id is added. A value that is not text, such as
      // a bare true, throws and so rejects the whole file.
      assigned[id][attribute] = value.get<std::string>();
    }
  }
  return assigned;
}

}  // namespace

// Starts from the defaults, so there is an answer even before a file has been read.
SwitchFile::SwitchFile(const std::filesystem::path& folder)
    : file_(folder / kFileName), lastGood_(DefaultAssignments().dump()) {}

platform::Status SwitchFile::EnsureExists() {
  std::lock_guard lock(mutex_);
  std::error_code ec;
  if (std::filesystem::exists(file_, ec)) return platform::Status::Success();
  return platform::WriteFileAtomic(file_, DefaultFile().dump(2) + "\n");
}

std::string SwitchFile::AssignedResources() {
  std::lock_guard lock(mutex_);
  std::optional<platform::Bytes> bytes = platform::ReadFile(file_);
  if (!bytes) return lastGood_;
  try {
    // lastGood_ changes only once parsing, merging and dumping have succeeded; an exception leaves
    // the earlier text whole.
    lastGood_ = Assignments(json::parse(bytes->begin(), bytes->end())).dump();
  } catch (const json::exception& e) {
    SandboxWarning("{} cannot be read ({}); the last good switches stay in force", file_.string(), e.what());
  }
  return lastGood_;
}

void SwitchFile::SetInAppMessage(std::string id, std::string title, std::string body) {
  std::lock_guard lock(mutex_);
  messages_ = json{{"messages", json::array({json{{"id", id}, {"title", title}, {"body", body}}})}}.dump();
}

void SwitchFile::ClearInAppMessages() {
  std::lock_guard lock(mutex_);
  messages_ = R"({"messages":[]})";
}

std::string SwitchFile::InAppMessages() {
  std::lock_guard lock(mutex_);
  return messages_;
}

}  // namespace sandbox
