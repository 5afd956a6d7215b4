/*
 * Puts the sandbox's prefix before each message and sends all three levels through one function,
 * so that they share a single mutex and lines of different levels cannot be written at once
 * either.
 */
#include "sandbox/sandbox_log.h"

#include <mutex>

#include "platform/log.h"

namespace sandbox {
namespace {

void Write(platform::LogLevel level, std::string_view text) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  platform::LogWrite(level, fmt::format("sandbox: {}", text));
}

}  // namespace

void SandboxLogInfo(std::string_view text) { Write(platform::LogLevel::kInfo, text); }
void SandboxLogWarning(std::string_view text) { Write(platform::LogLevel::kWarning, text); }
void SandboxLogError(std::string_view text) { Write(platform::LogLevel::kError, text); }

}  // namespace sandbox
