#pragma once
// The sandbox's log lines. The server answers on worker threads, so entries
// go to the engine log one at a time.

#include <fmt/format.h>

#include <string_view>

namespace sandbox {

void SandboxLogInfo(std::string_view text);
void SandboxLogWarning(std::string_view text);
void SandboxLogError(std::string_view text);

template <typename... Args>
void SandboxInfo(fmt::format_string<Args...> f, Args&&... args) {
  SandboxLogInfo(fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void SandboxWarning(fmt::format_string<Args...> f, Args&&... args) {
  SandboxLogWarning(fmt::format(f, std::forward<Args>(args)...));
}
template <typename... Args>
void SandboxError(fmt::format_string<Args...> f, Args&&... args) {
  SandboxLogError(fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace sandbox
