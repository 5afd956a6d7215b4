#pragma once
// The engine log. Errors are counted so that tests and playtests can fail on
// any logged error; a listener may watch every entry.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { kDebug, kInfo, kWarning, kError };

// Writes one entry. Prefer the typed helpers below.
void LogWrite(LogLevel level, std::string_view text);

// Number of error entries since start-up or since the last ResetLogErrors.
int LogErrorCount();
void ResetLogErrors();

// The most recent error text, empty when there was none.
std::string LastLogError();

// Called for every entry after it is written; pass nullptr to remove.
void SetLogListener(std::function<void(LogLevel, std::string_view)> listener);

// Below this level nothing is printed (entries are still counted).
void SetLogPrintLevel(LogLevel level);
LogLevel LogPrintLevel();

template <typename... Args>
void LogDebug(fmt::format_string<Args...> f, Args&&... args) {
  LogWrite(LogLevel::kDebug, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogInfo(fmt::format_string<Args...> f, Args&&... args) {
  LogWrite(LogLevel::kInfo, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> f, Args&&... args) {
  LogWrite(LogLevel::kWarning, fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void LogError(fmt::format_string<Args...> f, Args&&... args) {
  LogWrite(LogLevel::kError, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace platform
