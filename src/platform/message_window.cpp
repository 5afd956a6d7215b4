/*
 * Shows an SDL error box with no parent window and turns SDL's zero into true.
 */
#include "platform/message_window.h"

#include <SDL.h>

namespace platform {

bool ShowMessageWindow(const std::string& title, const std::string& text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace platform
