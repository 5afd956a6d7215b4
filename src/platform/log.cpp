/*
 * Counts errors, prints entries to stderr through spdlog and passes them to an optional listener.
 * LogWrite does these in that order on one shared LogState, so the print level affects neither the
 * count nor the listener.
 */
#include "platform/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace platform {
namespace {

struct LogState {
  int errors = 0;
  std::string lastError;
  std::function<void(LogLevel, std::string_view)> listener;
  LogLevel printLevel = LogLevel::kInfo;
  std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("kalvette");
};

LogState& State() {
  static LogState state;
  return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  // Indexed by LogLevel's numeric value, so the order here must match that enum.
  static constexpr spdlog::level::level_enum kTable[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                         spdlog::level::err};
  return kTable[static_cast<int>(level)];
}

}  // namespace

void LogWrite(LogLevel level, std::string_view text) {
  // The sandbox's server threads log too.
  static std::mutex lock;
  // Still held while the listener runs, so a listener must not log: the mutex is not recursive.
  std::lock_guard<std::mutex> hold(lock);
  LogState& s = State();
  if (level == LogLevel::kError) {
    ++s.errors;
    s.lastError = std::string(text);
  }
  if (level >= s.printLevel) {
    // Passed as an argument so that braces in the text are not read as a format.
    s.logger->log(ToSpd(level), "{}", text);
  }
  if (s.listener) s.listener(level, text);
}

int LogErrorCount() { return State().errors; }
void ResetLogErrors() {
  State().errors = 0;
  State().lastError.clear();
}
std::string LastLogError() { return State().lastError; }
void SetLogListener(std::function<void(LogLevel, std::string_view)> listener) {
  State().listener = std::move(listener);
}
LogLevel LogPrintLevel() { return State().printLevel; }

void SetLogPrintLevel(LogLevel level) {
  State().printLevel = level;
  // spdlog drops debug entries by default; opening its own filter leaves the choice to printLevel.
  State().logger->set_level(spdlog::level::trace);
}

}  // namespace platform
