#include "platform/browser.h"

#include <SDL.h>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

bool OpenInBrowser(const std::string& url) {
  // Only web pages: the address comes from settings, never run as a command.
  if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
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
