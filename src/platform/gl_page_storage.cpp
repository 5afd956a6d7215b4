/*
 * Redefines an SDL texture's storage through a direct glTexImage2D call, and leaves the texture
 * alone when the renderer is another one, the function is not found or the bind fails.
 */
#include "platform/gl_page_storage.h"

#include <SDL.h>

#include <cstring>

namespace platform {

namespace {

constexpr unsigned kTexture2d = 0x0DE1;      // GL_TEXTURE_2D
constexpr int kRgbaUnsized = 0x1908;         // GL_RGBA: lets the driver keep the bytes as they come
constexpr unsigned kBgra = 0x80E1;           // GL_BGRA
constexpr unsigned kBytesReversed = 0x8367;  // GL_UNSIGNED_INT_8_8_8_8_REV

using TexImage2d = void (*)(unsigned, int, int, int, int, int, unsigned, unsigned, const void*);

bool IsDesktopGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // An exact match, so the "opengles2" renderer is turned down.
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::strcmp(info.name, "opengl") == 0;
}

}  // namespace

void KeepPageAsBgra(void* renderer, SDL_Texture* texture, int width, int height) {
  auto* r = static_cast<SDL_Renderer*>(renderer);
  if (!IsDesktopGl(r)) return;
  auto texImage = reinterpret_cast<TexImage2d>(SDL_GL_GetProcAddress("glTexImage2D"));
  if (!texImage || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
  // Null pixels allocate storage without filling it, and what the texture held is lost, so this
  // must come before the first upload.
  texImage(kTexture2d, 0, kRgbaUnsized, width, height, 0, kBgra, kBytesReversed, nullptr);
  SDL_GL_UnbindTexture(texture);
}

}  // namespace platform
