#include "platform/graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/far_quads.h"
#include "platform/log.h"

namespace platform {

// A frame's triangles go to the driver in slices with a flush after each:
// a software rasteriser (llvmpipe) starts filling pixels on its worker threads
// at a flush, so the first slices are drawn while the later ones are still
// being set up on this thread. Small frames never reach a slice's end.
constexpr std::size_t kSliceVertices = 3000;  // a multiple of 3: whole triangles
// Within a slice, a command's triangles go to the driver at most this many at a
// time. llvmpipe takes a pair of triangles that form an upright rectangle on
// its fast path, but in one long draw call it finds only some of them: a
// kitchen's 54 counter pieces in one call came out as 53 pairs of triangles on
// the slow path, in calls of ten quads as 54 rectangles. SDL joins calls that
// share a texture, so the renderer's queue is sent on between them.
constexpr std::size_t kDrawVertices = 60;  // a multiple of 6: whole quads

struct GraphicsDevice::Impl {
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // offscreen target
  std::vector<SDL_Vertex> staging;
  std::vector<Vertex> cut;      // a command's vertices with its far quads cut to the screen
  void (*glFlush)() = nullptr;  // null for the software renderer, which has no worker threads
  std::size_t sinceFlush = 0;
  // The software renderer draws an upright textured quad as a blit to a whole-pixel
  // rect, cutting its corner and its size to whole pixels apart: two pieces that meet
  // on a fraction of a pixel (a panel's slices) then leave a pixel between them
  // uncovered. Corners put on whole pixels first meet exactly, and cover the pixels
  // whose centres they span, as a GPU does. Its source rect is cut to whole texels
  // the same way, taking in the texel before a picture that starts part way into
  // one (a page shown at two thirds), where a neighbour's edge may lie: texture
  // coordinates go to the nearest texel edge first.
  bool snapToPixels = false;

  void Submit(SDL_Texture* texture, const SDL_Vertex* vertices, std::size_t count);
};

void GraphicsDevice::Impl::Submit(SDL_Texture* texture, const SDL_Vertex* vertices, std::size_t count) {
  if (!glFlush) {
    SDL_RenderGeometry(renderer, texture, vertices, static_cast<int>(count), nullptr, 0);
    return;
  }
  while (count > 0) {
    std::size_t n = std::min({count, kSliceVertices - sinceFlush, kDrawVertices});
    SDL_RenderGeometry(renderer, texture, vertices, static_cast<int>(n), nullptr, 0);
    vertices += n;
    count -= n;
    sinceFlush += n;
    if (count > 0) SDL_RenderFlush(renderer);  // keeps the next piece a call of its own
    if (sinceFlush == kSliceVertices) {
      // The renderer's queued commands first, then the driver's.
      SDL_RenderFlush(renderer);
      glFlush();
      sinceFlush = 0;
    }
  }
}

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
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(d->impl_->renderer, &info) == 0 && std::strncmp(info.name, "opengl", 6) == 0) {
    // Both GL renderers ("opengl", "opengles2") keep their context current.
    d->impl_->glFlush = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
  }
  d->impl_->snapToPixels = SDL_GetRendererInfo(d->impl_->renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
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
  if (impl_->renderer) {
    SDL_DestroyRenderer(impl_->renderer);
    Texture::ForgetDeviceObjects();
  }
  if (impl_->surface) SDL_FreeSurface(impl_->surface);
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
  impl_->renderer = impl_->surface ? SDL_CreateSoftwareRenderer(impl_->surface) : nullptr;
  impl_->snapToPixels = true;
}

GraphicsDevice::~GraphicsDevice() {
  if (!impl_) return;
  if (impl_->renderer) {
    SDL_DestroyRenderer(impl_->renderer);
    Texture::ForgetDeviceObjects();
  }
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

void GraphicsDevice::Draw(const DrawList& list, const Color& clear, bool waitForPages) {
  SDL_Renderer* r = impl_->renderer;
  SDL_Color c = ToSdl(clear);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, 255);
  SDL_RenderClear(r);
  drawCalls_ = 0;
  impl_->sinceFlush = 0;
  const auto& vertices = list.Vertices();
  auto& staging = impl_->staging;
  auto& commands = const_cast<DrawList&>(list).Commands();
  std::vector<Texture*> used;
  for (const DrawCommand& cmd : commands) {
    if (cmd.texture) used.push_back(cmd.texture);
  }
  Texture::PrepareForDrawing(used, waitForPages || !impl_->glFlush);
  const glm::vec2 screen{Width(), Height()};
  for (const DrawCommand& cmd : commands) {
    SDL_Texture* tex = cmd.texture ? static_cast<SDL_Texture*>(cmd.texture->DeviceHandle(r)) : nullptr;
    if (cmd.texture && !tex) continue;
    glm::vec2 texels{0};
    if (tex && impl_->snapToPixels) {
      int w = 0, h = 0;
      SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
      texels = {w, h};
    }
    const Vertex* from = &vertices[cmd.firstVertex];
    if (impl_->glFlush) {
      // GL drivers: see far_quads.h. The software renderer draws every quad the same way.
      impl_->cut.assign(from, from + cmd.vertexCount);
      if (CutFarQuadsToScreen(impl_->cut, screen)) from = impl_->cut.data();
    }
    staging.resize(cmd.vertexCount);
    for (std::uint32_t i = 0; i < cmd.vertexCount; ++i) {
      const Vertex& v = from[i];
      const glm::vec2 at = impl_->snapToPixels ? glm::round(v.position) : v.position;
      const glm::vec2 uv = texels.x > 0 ? glm::round(v.uv * texels) / texels : v.uv;
      staging[i] = {{at.x, at.y}, ToSdl(v.color), {uv.x, uv.y}};
    }
    if (tex) SDL_SetTextureBlendMode(tex, cmd.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(r, cmd.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (cmd.clip.z > 0) {
      SDL_Rect clip{static_cast<int>(cmd.clip.x), static_cast<int>(cmd.clip.y), static_cast<int>(cmd.clip.z),
                    static_cast<int>(cmd.clip.w)};
      SDL_RenderSetClipRect(r, &clip);
    } else {
      SDL_RenderSetClipRect(r, nullptr);
    }
    impl_->Submit(tex, staging.data(), staging.size());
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
