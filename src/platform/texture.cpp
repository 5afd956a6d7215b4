#include "platform/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <utility>

#include "platform/log.h"

namespace platform {
namespace {
// Destroying a renderer frees every texture made with it; textures that outlive
// it must then forget their device objects instead of freeing them again.
std::uint64_t& RendererEpoch() {
  static std::uint64_t epoch = 1;
  return epoch;
}

std::uint64_t gFrame = 0;  // drawn frames, on the drawing thread

// Every live texture, for releasing the idle ones. Pages are made on loading
// threads, hence the lock.
struct Registry {
  std::mutex lock;
  std::unordered_set<Texture*> live;
};
Registry& Live() {
  static Registry* r = new Registry();  // outlives textures freed at exit
  return *r;
}

// Width and height from the PNG's header chunk, which must come first.
std::optional<std::pair<int, int>> PngSize(std::span<const std::uint8_t> png) {
  static constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (png.size() < 33 || std::memcmp(png.data(), kSignature, sizeof kSignature) != 0) return std::nullopt;
  if (std::memcmp(png.data() + 12, "IHDR", 4) != 0) return std::nullopt;
  auto word = [&](std::size_t at) {
    return static_cast<std::uint32_t>(png[at]) << 24 | static_cast<std::uint32_t>(png[at + 1]) << 16 |
           static_cast<std::uint32_t>(png[at + 2]) << 8 | png[at + 3];
  };
  const std::uint32_t w = word(16), h = word(20);
  if (w == 0 || h == 0 || w > 16384 || h > 16384) return std::nullopt;
  return std::pair{static_cast<int>(w), static_cast<int>(h)};
}

// Straight-alpha RGBA8 rows of the expected size, or null (logged).
std::unique_ptr<std::uint8_t[]> DecodePng(std::span<const std::uint8_t> png, int width, int height,
                                          const std::string& name) {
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
  std::unique_ptr<std::uint8_t[]> pixels;
  if (rgba->w == width && rgba->h == height) {
    pixels = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
      std::memcpy(pixels.get() + static_cast<std::size_t>(y) * width * 4,
                  static_cast<std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                  static_cast<std::size_t>(width) * 4);
    }
  } else {
    LogError("cannot decode picture {}: its header and its pixels disagree", name);
  }
  SDL_FreeSurface(rgba);
  return pixels;
}

}  // namespace

void Texture::ForgetDeviceObjects() { ++RendererEpoch(); }

void Texture::NextFrame() { ++gFrame; }

void Texture::PrepareForDrawing(const std::vector<Texture*>& textures) {
  std::vector<Texture*> waiting;
  for (Texture* t : textures) {
    const bool uploaded = t->device_ && t->deviceEpoch_ == RendererEpoch() && t->deviceRevision_ == t->revision_;
    if (!uploaded && !t->pixels_ && !t->png_.empty() && std::find(waiting.begin(), waiting.end(), t) == waiting.end())
      waiting.push_back(t);
  }
  if (waiting.size() < 2) return;  // one is decoded where it is drawn
  std::vector<std::future<bool>> decoding;
  decoding.reserve(waiting.size());
  for (Texture* t : waiting) decoding.push_back(std::async(std::launch::async, [t] { return t->EnsurePixels(); }));
  for (auto& d : decoding) d.get();
}

Texture::Texture() {
  std::lock_guard hold(Live().lock);
  Live().live.insert(this);
}

void Texture::ReleaseDevice() {
  if (device_ && deviceEpoch_ == RendererEpoch()) SDL_DestroyTexture(static_cast<SDL_Texture*>(device_));
  device_ = nullptr;
}

void Texture::ReleaseIdle(std::uint64_t frames) {
  std::lock_guard hold(Live().lock);
  for (Texture* t : Live().live) {
    if (t->device_ && gFrame - t->lastDrawn_ > frames) t->ReleaseDevice();
  }
}

int Texture::OnDevice() {
  std::lock_guard hold(Live().lock);
  int n = 0;
  for (Texture* t : Live().live) n += t->device_ != nullptr && t->deviceEpoch_ == RendererEpoch();
  return n;
}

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
  auto size = PngSize(png);
  if (!size) {
    LogError("cannot decode picture {}: not a PNG", name);
    return nullptr;
  }
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = size->first;
  t->height_ = size->second;
  t->name_ = std::move(name);
  t->png_.assign(png.begin(), png.end());
  t->revision_ = 1;
  return t;
}

const std::uint8_t* Texture::Pixels() const {
  EnsurePixels();
  return pixels_.get();
}

bool Texture::EnsurePixels() const {
  if (pixels_) return true;
  if (png_.empty()) return false;
  pixels_ = DecodePng(png_, width_, height_, name_);
  return pixels_ != nullptr;
}

Texture::~Texture() {
  ReleaseDevice();
  std::lock_guard hold(Live().lock);
  Live().live.erase(this);
}

void Texture::Update(std::span<const std::uint8_t> rgba) {
  if (rgba.size() < static_cast<std::size_t>(width_) * height_ * 4) return;
  if (!pixels_) pixels_ = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(width_) * height_ * 4);
  png_.clear();  // these pixels are the picture now
  std::memcpy(pixels_.get(), rgba.data(), static_cast<std::size_t>(width_) * height_ * 4);
  ++revision_;
}

void* Texture::DeviceHandle(void* renderer) {
  auto* r = static_cast<SDL_Renderer*>(renderer);
  lastDrawn_ = gFrame;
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
    if (!EnsurePixels()) return nullptr;
    SDL_UpdateTexture(static_cast<SDL_Texture*>(device_), nullptr, pixels_.get(), width_ * 4);
    deviceRevision_ = revision_;
    if (!png_.empty()) pixels_.reset();  // decoded again from the PNG if ever needed
  }
  return device_;
}

}  // namespace platform
