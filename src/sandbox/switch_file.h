#pragma once
// The one readable file of remote switches and A/B resources in the sandbox's
// data folder. It is written with the defaults on the first run and read at
// every request, so an edit takes effect at the game's next start. Entries the
// file leaves out keep their defaults; a damaged file is reported and the
// last good reading stays in force.

#include <filesystem>
#include <mutex>
#include <string>

#include "platform/result.h"

namespace sandbox {

class SwitchFile {
 public:
  static constexpr std::string_view kFileName = "remote_switches.json";

  explicit SwitchFile(const std::filesystem::path& folder);

  // Writes the defaults when there is no file yet.
  platform::Status EnsureExists();

  // What every player is assigned, as JSON: {resource id: {attribute: value}}.
  std::string AssignedResources();

  std::filesystem::path File() const { return file_; }

  // The in-app message the service shows the players, as JSON
  // ({"messages": [{"id", "title", "body"}]}); none unless one is set, here
  // in memory only.
  void SetInAppMessage(std::string id, std::string title, std::string body);
  void ClearInAppMessages();
  std::string InAppMessages();

 private:
  std::mutex mutex_;
  std::filesystem::path file_;
  std::string lastGood_;
  std::string messages_ = R"({"messages":[]})";
};

}  // namespace sandbox
