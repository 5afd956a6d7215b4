#pragma once
// Where the live-operations service keeps what the game reports: one JSON
// record a line, in a file that never grows past its limit. When the next line
// would not fit, the file becomes the single older copy and a new one starts,
// so the two together stay under twice the limit.

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string_view>

#include "platform/result.h"

namespace sandbox {

class AnalyticsLog {
 public:
  static constexpr std::string_view kFileName = "analytics.jsonl";
  static constexpr std::string_view kOlderFileName = "analytics.1.jsonl";

  AnalyticsLog(std::filesystem::path folder, std::size_t limitBytes);

  // Appends one line (without its line end). A line longer than the limit
  // is refused.
  platform::Status Append(std::string_view line);

  std::filesystem::path File() const { return folder_ / kFileName; }
  std::filesystem::path OlderFile() const { return folder_ / kOlderFileName; }

 private:
  platform::Status Rotate();

  std::mutex mutex_;
  std::filesystem::path folder_;
  std::size_t limit_;
};

}  // namespace sandbox
