#include "platform/browser.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

namespace {

// Web pages, and mail to write (the support and data-deletion links, every
// part of them escaped); nothing that names a file or a program.
bool Openable(const std::string& url) {
  for (const char* scheme : {"http://", "https://", "mailto:"}) {
    if (url.rfind(scheme, 0) == 0) return true;
  }
  return false;
}

#if defined(__linux__) && !defined(__ANDROID__)
// The desktop hands a link to xdg-open in a process of its own and reports
// success whether or not that program exists, so a desktop without it would
// swallow the link silently. Looked for on the search path first.
bool DesktopOpenerFound() {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string_view rest = path;
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view dir = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    if (dir.empty()) continue;
    std::error_code error;
    const std::filesystem::path opener = std::filesystem::path(dir) / "xdg-open";
    if (std::filesystem::is_regular_file(opener, error)) return true;
  }
  return false;
}
#else
bool DesktopOpenerFound() { return true; }
#endif

}  // namespace

bool OpenInBrowser(const std::string& url) {
  // The address comes from settings or our own texts; handed over, never run as a command.
  if (!Openable(url)) {
    LogWarning("not a web page, not opened: {}", url);
    return false;
  }
  if (Engine::Headless()) {
    LogInfo("would open {} in the browser", url);
    return true;
  }
  if (!DesktopOpenerFound()) {
    LogWarning("no program here opens web pages, not opened: {}", url);
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    LogWarning("cannot open {} in the browser: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
