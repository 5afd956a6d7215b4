#include "platform/browser.h"

#include <SDL.h>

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
  if (SDL_OpenURL(url.c_str()) != 0) {
    LogWarning("cannot open {} in the browser: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace platform
