#include "platform/graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "platform/log.h"

namespace platform {

struct GraphicsDevice::Impl {
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // offscreen target
  std::vector<SDL_Vertex> staging;
};

namespace {

SDL_Color ToSdl(const Color& c) {
  auto b = [](float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.f + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

std::unique_ptr<GraphicsDevice> GraphicsDevice::ForWindow(void* window, bool vsync, std::string* error) {
  std::unique_ptr<GraphicsDevice> d(new GraphicsDevice());
  d->impl_ = std::make_unique<Impl>();
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  d->impl_->renderer = SDL_CreateRenderer(static_cast<SDL_Window*>(window), -1, flags);
  if (!d->impl_->renderer) {
    // No GPU driver: draw in software into the window.
    d->impl_->renderer = SDL_CreateRenderer(static_cast<SDL_Window*>(window), -1, SDL_RENDERER_SOFTWARE);
  }
  if (!d->impl_->renderer) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  return d;
}

std::unique_ptr<GraphicsDevice> GraphicsDevice::Offscreen(int width, int height, std::string* error) {
  std::unique_ptr<GraphicsDevice> d(new GraphicsDevice());
  d->impl_ = std::make_unique<Impl>();
  d->ResizeOffscreen(width, height);
  if (!d->impl_->renderer) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  return d;
}

void GraphicsDevice::ResizeOffscreen(int width, int height) {
  if (impl_->surface && impl_->surface->w == width && impl_->surface->h == height) return;
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  impl_->renderer = impl_->surface ? SDL_CreateSoftwareRenderer(impl_->surface) : nullptr;
}

GraphicsDevice::~GraphicsDevice() {
  if (!impl_) return;
  if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
}

int GraphicsDevice::Width() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return w;
}

int GraphicsDevice::Height() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
  return h;
}

std::string GraphicsDevice::Describe() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(impl_->renderer, &info) != 0) return "unknown";
  return info.name;
}

void GraphicsDevice::Draw(const DrawList& list, const Color& clear) {
  SDL_Renderer* r = impl_->renderer;
  SDL_Color c = ToSdl(clear);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
  SDL_RenderClear(r);
  drawCalls_ = 0;
  const auto& vertices = list.Vertices();
  auto& staging = impl_->staging;
  auto& commands = const_cast<DrawList&>(list).Commands();
  for (const DrawCommand& cmd : commands) {
    staging.resize(cmd.vertexCount);
    for (std::uint32_t i = 0; i < cmd.vertexCount; ++i) {
      const Vertex& v = vertices[cmd.firstVertex + i];
      staging[i] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
    }
    SDL_Texture* tex = cmd.texture ? static_cast<SDL_Texture*>(cmd.texture->DeviceHandle(r)) : nullptr;
    if (cmd.texture && !tex) continue;
    if (tex) SDL_SetTextureBlendMode(tex, cmd.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(r, cmd.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (cmd.clip.z > 0) {
      SDL_Rect clip{static_cast<int>(cmd.clip.x), static_cast<int>(cmd.clip.y), static_cast<int>(cmd.clip.z),
                    static_cast<int>(cmd.clip.w)};
      SDL_RenderSetClipRect(r, &clip);
    } else {
      SDL_RenderSetClipRect(r, nullptr);
    }
    SDL_RenderGeometry(r, tex, staging.data(), static_cast<int>(staging.size()), nullptr, 0);
    ++drawCalls_;
  }
  SDL_RenderSetClipRect(r, nullptr);
}

void GraphicsDevice::Present() { SDL_RenderPresent(impl_->renderer); }

bool GraphicsDevice::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  width = Width();
  height = Height();
  rgba.resize(static_cast<std::size_t>(width) * height * 4);
  return SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width * 4) == 0;
}

bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string* error) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                      width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  std::string temp = path + ".part";
  int rc = IMG_SavePNG(s, temp.c_str());
  SDL_FreeSurface(s);
  if (rc != 0 || std::rename(temp.c_str(), path.c_str()) != 0) {
    if (error) *error = "cannot write " + path;
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace platform
