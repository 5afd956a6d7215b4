/*
 * Appends each record under one lock: measure the file, rotate it if the record would not fit,
 * then write and flush. The file is opened anew for each append, so no handle of this class is
 * open during the rename.
 */
#include "sandbox/analytics_log.h"

#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

namespace sandbox {

AnalyticsLog::AnalyticsLog(std::filesystem::path folder, std::size_t limitBytes)
    : folder_(std::move(folder)), limit_(limitBytes) {}

platform::Status AnalyticsLog::Append(std::string_view line) {
  std::string text(line);
  text += '\n';
  if (text.size() > limit_) return platform::Status::Failure("the record is larger than the analytics log's limit");
  std::lock_guard lock(mutex_);
  std::error_code ec;
  std::uintmax_t size = std::filesystem::file_size(File(), ec);
  // A size that cannot be read, as before the first append, skips rotation. With a limit of 100,
  // 90 bytes plus 10 still fit, while 90 plus 11 rotate.
  if (!ec && size + text.size() > limit_) {
    if (platform::Status rotated = Rotate(); !rotated) return rotated;
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(File().c_str(), "ab"), std::fclose);
  if (!file) return platform::Status::Failure("cannot open " + File().string());
  if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() || std::fflush(file.get()) != 0) {
    return platform::Status::Failure("cannot write " + File().string());
  }
  return platform::Status::Success();
}

// Append calls this with mutex_ held, so it must not lock again.
platform::Status AnalyticsLog::Rotate() {
  std::error_code ec;
  std::filesystem::rename(File(), OlderFile(), ec);
  if (ec) return platform::Status::Failure("cannot rotate " + File().string() + ": " + ec.message());
  return platform::Status::Success();
}

}  // namespace sandbox
