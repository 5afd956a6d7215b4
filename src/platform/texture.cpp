#include "platform/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/log.h"

namespace platform {
namespace {
// Destroying a renderer frees every texture made with it; textures that outlive
// it must then forget their device objects instead of freeing them again.
std::uint64_t& RendererEpoch() {
  static std::uint64_t epoch = 1;
  return epoch;
}
}  // namespace

void Texture::ForgetDeviceObjects() { ++RendererEpoch(); }

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                             std::string name) {
  if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height * 4) return nullptr;
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = width;
  t->height_ = height;
  t->name_ = std::move(name);
  t->pixels_ = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(width) * height * 4);
  std::memcpy(t->pixels_.get(), rgba.data(), static_cast<std::size_t>(width) * height * 4);
  t->revision_ = 1;
  return t;
}

std::shared_ptr<Texture> Texture::FromPng(std::span<const std::uint8_t> png, std::string name) {
  SDL_RWops* rw = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  SDL_Surface* loaded = rw ? IMG_LoadPNG_RW(rw) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!loaded) {
    LogError("cannot decode picture {}: {}", name, IMG_GetError());
    return nullptr;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return nullptr;
  std::vector<std::uint8_t> packed(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  for (int y = 0; y < rgba->h; ++y) {
    std::memcpy(packed.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                static_cast<std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  auto t = FromPixels(rgba->w, rgba->h, packed, std::move(name));
  SDL_FreeSurface(rgba);
  return t;
}

std::shared_ptr<Texture> Texture::DecodingPng(std::vector<std::uint8_t> png, std::string name) {
  // The signature, then the header chunk, whose first fields are the size.
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (png.size() < 24 || std::memcmp(png.data(), kSignature, sizeof kSignature) != 0 ||
      std::memcmp(png.data() + 12, "IHDR", 4) != 0) {
    LogError("cannot decode picture {}: not a PNG", name);
    return nullptr;
  }
  auto word = [&png](std::size_t at) {
    return static_cast<int>((std::uint32_t{png[at]} << 24) | (std::uint32_t{png[at + 1]} << 16) |
                            (std::uint32_t{png[at + 2]} << 8) | std::uint32_t{png[at + 3]});
  };
  const int width = word(16);
  const int height = word(20);
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    LogError("cannot decode picture {}: its size is {}x{}", name, width, height);
    return nullptr;
  }
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = width;
  t->height_ = height;
  t->name_ = name;
  t->decoding_ = std::async(std::launch::async,
                            [bytes = std::move(png), label = std::move(name)] { return FromPng(bytes, label); });
  return t;
}

void Texture::Settle() const {
  if (!decoding_.valid()) return;
  std::shared_ptr<Texture> decoded = decoding_.get();
  if (decoded && decoded->width_ == width_ && decoded->height_ == height_) {
    pixels_ = std::move(decoded->pixels_);
  } else {
    if (decoded) LogError("picture {} decoded to another size than its header says", name_);
    pixels_ = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(width_) * height_ * 4);  // blank
  }
  revision_ = 1;
}

Texture::~Texture() {
  if (device_ && deviceEpoch_ == RendererEpoch()) SDL_DestroyTexture(static_cast<SDL_Texture*>(device_));
}

void Texture::Update(std::span<const std::uint8_t> rgba) {
  Settle();
  if (rgba.size() < static_cast<std::size_t>(width_) * height_ * 4) return;
  std::memcpy(pixels_.get(), rgba.data(), static_cast<std::size_t>(width_) * height_ * 4);
  ++revision_;
}

void* Texture::DeviceHandle(void* renderer) {
  Settle();
  auto* r = static_cast<SDL_Renderer*>(renderer);
  if (device_ && (deviceOwner_ != renderer || deviceEpoch_ != RendererEpoch())) {
    // Made for another renderer, which may be gone: do not destroy it through this one.
    device_ = nullptr;
  }
  if (!device_) {
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!tex) {
      LogError("cannot make texture {} ({}x{}): {}", name_, width_, height_, SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    device_ = tex;
    deviceOwner_ = renderer;
    deviceEpoch_ = RendererEpoch();
    deviceRevision_ = 0;
  }
  if (deviceRevision_ != revision_) {
    SDL_UpdateTexture(static_cast<SDL_Texture*>(device_), nullptr, pixels_.get(), width_ * 4);
    deviceRevision_ = revision_;
  }
  return device_;
}

}  // namespace platform
