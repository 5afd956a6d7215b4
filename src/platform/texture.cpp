/*
 * Holds pictures as PNG bytes, pixels or both, and turns them into SDL textures when they are
 * drawn. DeviceHandle makes the device texture and, when its revision is behind, sends up what
 * PrepareUpload has fetched, decoded and shrunk to the page scale. PrepareForDrawing can run
 * PrepareUpload ahead on worker threads; while preparing_ is valid, the pixels and PNG belong to
 * that worker. It also sets the frame's upload room, so it comes before the frame's DeviceHandle
 * calls. Copies in memory are dropped after an upload where they can be made again.
 */
#include "platform/texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <unordered_set>
#include <utility>

#include "platform/frame_notes.h"
#include "platform/gl_page_storage.h"
#include "platform/log.h"
#include "platform/page_memo.h"
#include "platform/pixel_shrink.h"

namespace platform {
namespace {
// Destroying a renderer frees every texture made with it; textures that outlive
// it must then forget their device objects instead of freeing them again.
std::uint64_t& RendererEpoch() {
  static std::uint64_t epoch = 1;
  return epoch;
}

std::uint64_t gFrame = 0;            // drawn frames, on the drawing thread
std::atomic<float> gPageScale{1.f};  // read by the decoding workers
std::atomic<bool> gKeepPngs{false};

// FNV-1a: tells a PNG read back from a changed file.
std::uint64_t HashBytes(std::span<const std::uint8_t> bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h;
}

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
  // 33 bytes is the signature (8) and the whole header chunk: length 4, type 4, data 13, checksum
  // 4. The reads up to byte 23 below rely on this.
  if (png.size() < 33 || std::memcmp(png.data(), kSignature, sizeof kSignature) != 0) return std::nullopt;
  if (std::memcmp(png.data() + 12, "IHDR", 4) != 0) return std::nullopt;
  auto word = [&](std::size_t at) {
    // PNG numbers are big-endian: the bytes 0, 0, 8, 0 read as 2048.
    return static_cast<std::uint32_t>(png[at]) << 24 | static_cast<std::uint32_t>(png[at + 1]) << 16 |
           static_cast<std::uint32_t>(png[at + 2]) << 8 | png[at + 3];
  };
  const std::uint32_t w = word(16), h = word(20);
  // At the limit a picture takes 16384 * 16384 * 4 = 2^30 bytes, which still fits an int.
  if (w == 0 || h == 0 || w > 16384 || h > 16384) return std::nullopt;
  return std::pair{static_cast<int>(w), static_cast<int>(h)};
}

// Straight-alpha RGBA8 rows of the expected size, or null (logged).
std::unique_ptr<std::uint8_t[]> DecodePng(std::span<const std::uint8_t> png, int width, int height,
                                          const std::string& name) {
  // SDL reads the caller's bytes in place here, so png must stay alive until the stream is closed.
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
  // Callers size their buffers and uploads from the header's width and height, so a decoded
  // picture of another size is refused.
  if (rgba->w == width && rgba->h == height) {
    pixels = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(width) * height * 4);
    // SDL may pad its rows (pitch), while the result is packed at width * 4, so rows are copied
    // one at a time.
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

// Raising the epoch makes every stored deviceEpoch_ out of date at once, without visiting the
// textures. Call it when the renderer is destroyed: ReleaseDevice then only drops the pointer, and
// DeviceHandle makes a new texture.
void Texture::ForgetDeviceObjects() { ++RendererEpoch(); }

void Texture::NextFrame() { ++gFrame; }

void Texture::SetKeepPngs(bool keep) { gKeepPngs = keep; }

// Width, height and revision all come from the PNG first read, so one read back must match it in
// size and hash. Without reread_, an empty png_ cannot be refilled and this returns false.
bool Texture::EnsurePng() const {
  if (!png_.empty()) return true;
  if (!reread_) return false;
  std::vector<std::uint8_t> png = reread_();
  if (png.size() != pngSize_ || HashBytes(png) != pngHash_) {
    LogError("cannot decode picture {}: its PNG is not the one first read", name_);
    return false;
  }
  png_ = std::move(png);
  return true;
}

void Texture::DropPng() const {
  // Swapping with an empty vector gives the memory back, which clear() would not. Without reread_
  // the bytes stay, since they could not be fetched again.
  if (reread_ && !gKeepPngs) std::vector<std::uint8_t>().swap(png_);
}

void Texture::SetPageScale(float scale) { gPageScale = std::clamp(scale, 0.1f, 1.f); }
float Texture::PageScale() { return gPageScale; }

int Texture::DeviceWidth() const {
  if (!FromAPng()) return width_;
  // Part pixels round up: 1001 at scale 0.5 is 500.5, so 501. Taking off 0.01 first keeps a
  // product that lands a rounding error above a whole number from gaining a pixel.
  return std::clamp(static_cast<int>(std::ceil(static_cast<float>(width_) * gPageScale - 0.01f)), 1, width_);
}

int Texture::DeviceHeight() const {
  if (!FromAPng()) return height_;
  return std::clamp(static_cast<int>(std::ceil(static_cast<float>(height_) * gPageScale - 0.01f)), 1, height_);
}

// At full size pixels_ itself is what goes up. At a smaller scale upload_ must have exactly
// today's size, so a change of page scale makes an earlier shrink count as not ready.
bool Texture::UploadReady() const {
  const int w = DeviceWidth(), h = DeviceHeight();
  if (w == width_ && h == height_) return pixels_ != nullptr;
  return upload_ && uploadWidth_ == w && uploadHeight_ == h;
}

// Tries the cheapest source first: what is already in memory, then page_memo, then a decode and
// shrink whose result is kept in page_memo. It runs on a worker or on the drawing thread, but
// makes no SDL renderer calls, so only DeviceHandle touches the device.
bool Texture::PrepareUpload() const {
  if (UploadReady()) return true;
  FrameNotes::Timed noted(FrameWork::pageDecoded, name_);
  upload_.reset();  // shrunk for another page scale
  const int w = DeviceWidth(), h = DeviceHeight();
  const bool whole = w == width_ && h == height_;
  if (FromAPng() && !EnsurePng()) return false;
  if (!png_.empty()) {
    if (auto kept = page_memo::Find(png_, w, h)) {
      if (whole) {
        pixels_ = std::move(kept);
        return true;
      }
      upload_ = std::move(kept);
      uploadWidth_ = w;
      uploadHeight_ = h;
      pixels_.reset();
      return true;
    }
  }
  if (!EnsurePixels()) return false;
  if (whole) {
    if (!png_.empty()) page_memo::Keep(png_, w, h, pixels_.get());
    return true;
  }
  upload_ = ShrinkPixels(pixels_.get(), width_, height_, w, h);
  uploadWidth_ = w;
  uploadHeight_ = h;
  pixels_.reset();  // decoded again from the PNG if ever asked for
  if (upload_) page_memo::Keep(png_, w, h, upload_.get());
  return true;
}

namespace {
// In a frame that does not wait, what may still go up to the device: one page
// of a 2048 x 2048 atlas at two thirds, in one frame's room beside its drawing.
constexpr std::size_t kUploadBytesPerFrame = 8u << 20;
// SIZE_MAX means no limit. Otherwise DeviceHandle spends it: a 2048 x 2048 page at two thirds is
// 1366 x 1366, or 7,463,824 bytes, which leaves 924,784 of the 8,388,608, so a second such page
// waits for a later frame.
std::size_t gUploadRoom = SIZE_MAX;  // this frame's
}  // namespace

// With wait, decoding is finished on return, except for a single page, which DeviceHandle decodes
// itself. Without it, decoding is only started, and DeviceHandle returns null for a page until its
// worker is done.
void Texture::PrepareForDrawing(const std::vector<Texture*>& textures, bool wait) {
  gUploadRoom = wait ? SIZE_MAX : kUploadBytesPerFrame;
  std::vector<Texture*> waiting;
  for (Texture* t : textures) {
    if (t->preparing_.valid()) {
      if (wait) {
        t->preparing_.wait();
        // Collects the finished result, which makes preparing_ invalid and hands the pixels back
        // to this thread.
        t->StillPreparing();
      }
      continue;
    }
    const bool uploaded = t->device_ && t->deviceEpoch_ == RendererEpoch() && t->deviceRevision_ == t->revision_ &&
                          t->deviceWidth_ == t->DeviceWidth() && t->deviceHeight_ == t->DeviceHeight();
    // A texture listed twice must get one worker only, as two would write the same pixels_ and
    // upload_ at once.
    if (!uploaded && !t->UploadReady() && t->FromAPng() &&
        std::find(waiting.begin(), waiting.end(), t) == waiting.end())
      waiting.push_back(t);
  }
  if (!wait) {
    // The worker holds a plain pointer, not a share in the texture. Storing the future in
    // preparing_ is what tells the other methods to keep off its pixels.
    for (Texture* t : waiting) t->preparing_ = std::async(std::launch::async, [t] { return t->PrepareUpload(); });
    return;
  }
  if (waiting.size() < 2) return;  // one is decoded where it is drawn
  std::vector<std::future<bool>> decoding;
  decoding.reserve(waiting.size());
  for (Texture* t : waiting) decoding.push_back(std::async(std::launch::async, [t] { return t->PrepareUpload(); }));
  for (auto& d : decoding) d.get();
}

bool Texture::StillPreparing() {
  if (!preparing_.valid()) return false;
  // A wait of zero only asks whether the worker is done, so a frame is never held up here. The
  // worker's success or failure is not passed on: after a failure DeviceHandle finds nothing ready
  // and tries PrepareUpload again.
  if (preparing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return true;
  preparing_.get();
  return false;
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
    // A texture last drawn in frame 100 is released at frame 400 when frames is 300. Drawing it
    // later works as at first: DeviceHandle finds no device texture, makes one and uploads again.
    if (gFrame - t->lastDrawn_ < frames) continue;
    if (t->device_) t->ReleaseDevice();
    // A page decoded aside and then not drawn (the splash's, when a program
    // opens on another screen) would hold its pixels for good: they are made
    // again from the PNG if it is ever drawn.
    if (t->FromAPng() && !t->StillPreparing()) {
      t->upload_.reset();
      t->pixels_.reset();
      t->DropPng();
    }
    if (t->remake_ && !gKeepPngs) t->pixels_.reset();  // asked for and not drawn
  }
}

int Texture::OnDevice() {
  std::lock_guard hold(Live().lock);
  int n = 0;
  for (Texture* t : Live().live) n += t->device_ != nullptr && t->deviceEpoch_ == RendererEpoch();
  return n;
}

Texture::Census Texture::Count(std::size_t listed) {
  std::lock_guard hold(Live().lock);
  Census c;
  for (const Texture* t : Live().live) {
    if (t->device_ && t->deviceEpoch_ == RendererEpoch()) {
      ++c.onDevice;
      c.deviceBytes += static_cast<std::size_t>(t->deviceWidth_) * t->deviceHeight_ * 4;
      c.largest.emplace_back(t->name_, static_cast<std::size_t>(t->deviceWidth_) * t->deviceHeight_ * 4);
    }
    if (t->preparing_.valid()) continue;  // its pixels and PNG are a worker's for now
    c.sourceBytes += t->png_.size();
    if (t->pixels_) c.pixelBytes += static_cast<std::size_t>(t->width_) * t->height_ * 4;
    if (t->upload_) c.pixelBytes += static_cast<std::size_t>(t->uploadWidth_) * t->uploadHeight_ * 4;
  }
  // Sorted before the cut, so the list keeps the largest textures, while onDevice and deviceBytes
  // still cover them all.
  std::sort(c.largest.begin(), c.largest.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  if (c.largest.size() > listed) c.largest.resize(listed);
  return c;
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
  // DeviceHandle gives a new device texture revision 0, so starting at 1 forces the first upload.
  t->revision_ = 1;
  return t;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                             std::string name, PixelSource remake) {
  auto t = FromPixels(width, height, rgba, std::move(name));
  if (t) t->remake_ = std::move(remake);
  return t;
}

// Only the header is read here. A PNG damaged further on still gives a texture, and the failure is
// logged when its pixels are first needed.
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

std::shared_ptr<Texture> Texture::FromPng(std::span<const std::uint8_t> png, std::string name, PngSource reread) {
  auto t = FromPng(png, std::move(name));
  // With an empty reread the texture still works, but keeps its PNG in memory for life.
  if (t && reread) {
    t->reread_ = std::move(reread);
    t->pngSize_ = png.size();
    t->pngHash_ = HashBytes(png);
  }
  return t;
}

// Decodes at once, so a damaged picture gives null here rather than at the first draw. The PNG is
// not kept, so the pixels are the only copy.
std::shared_ptr<Texture> Texture::DecodedFromPng(std::span<const std::uint8_t> png, std::string name) {
  auto size = PngSize(png);
  if (!size) {
    LogError("cannot decode picture {}: not a PNG", name);
    return nullptr;
  }
  std::unique_ptr<std::uint8_t[]> pixels = DecodePng(png, size->first, size->second, name);
  if (!pixels) return nullptr;
  std::shared_ptr<Texture> t(new Texture());
  t->width_ = size->first;
  t->height_ = size->second;
  t->name_ = std::move(name);
  t->pixels_ = std::move(pixels);
  t->revision_ = 1;
  return t;
}

// Full-size pixels, or null when they cannot be made. The pointer lasts only until the pixels are
// dropped or replaced, which an upload or ReleaseIdle may do, so don't hold on to it across
// frames.
const std::uint8_t* Texture::Pixels() const {
  if (preparing_.valid()) preparing_.wait();
  EnsurePixels();
  return pixels_.get();
}

bool Texture::EnsurePixels() const {
  if (pixels_) return true;
  if (remake_) {
    std::vector<std::uint8_t> made = remake_();
    const std::size_t bytes = static_cast<std::size_t>(width_) * height_ * 4;
    if (made.size() != bytes) {
      LogError("cannot make picture {} again: {} bytes, not {}", name_, made.size(), bytes);
      return false;
    }
    pixels_ = std::make_unique<std::uint8_t[]>(bytes);
    std::memcpy(pixels_.get(), made.data(), bytes);
    return true;
  }
  if (!EnsurePng()) return false;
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
  if (preparing_.valid()) preparing_.wait();
  if (!pixels_) pixels_ = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(width_) * height_ * 4);
  // EnsurePixels would otherwise bring the old picture back from any of these sources once the
  // pixels were gone.
  png_.clear();  // these pixels are the picture now
  reread_ = nullptr;
  remake_ = nullptr;
  upload_.reset();
  std::memcpy(pixels_.get(), rgba.data(), static_cast<std::size_t>(width_) * height_ * 4);
  // The device copy is now a revision behind, so the next DeviceHandle call sends the new pixels
  // up.
  ++revision_;
}

void* Texture::DeviceHandle(void* renderer) {
  auto* r = static_cast<SDL_Renderer*>(renderer);
  lastDrawn_ = gFrame;
  if (device_ && (deviceOwner_ != renderer || deviceEpoch_ != RendererEpoch())) {
    // Made for another renderer, which may be gone: do not destroy it through this one.
    device_ = nullptr;
  }
  const int w = DeviceWidth(), h = DeviceHeight();
  if (device_ && (deviceWidth_ != w || deviceHeight_ != h)) ReleaseDevice();  // the page scale changed
  if (!device_) {
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex) {
      LogError("cannot make texture {} ({}x{}): {}", name_, w, h, SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    KeepPageAsBgra(r, tex, w, h);
    device_ = tex;
    deviceOwner_ = renderer;
    deviceEpoch_ = RendererEpoch();
    deviceRevision_ = 0;
    deviceWidth_ = w;
    deviceHeight_ = h;
  }
  if (deviceRevision_ != revision_) {
    if (FromAPng()) {
      // A page still decoding, or past this frame's room (the first of a frame always fits), is drawn later.
      const std::size_t bytes = static_cast<std::size_t>(w) * h * 4;
      // Room still equal to the full allowance means nothing has gone up this frame, so even a
      // page larger than the allowance gets its turn. On null the empty device texture stays, its
      // revision still 0, and a later call tries again.
      if (StillPreparing() || (bytes > gUploadRoom && gUploadRoom != kUploadBytesPerFrame)) return nullptr;
      gUploadRoom = gUploadRoom == SIZE_MAX ? SIZE_MAX : gUploadRoom - std::min(bytes, gUploadRoom);
    }
    if (!PrepareUpload()) return nullptr;
    FrameNotes::Timed noted(FrameWork::pageSentUp, name_);
    SDL_UpdateTexture(static_cast<SDL_Texture*>(device_), nullptr, UploadPixels(), w * 4);
    deviceRevision_ = revision_;
    upload_.reset();
    if (FromAPng()) {
      pixels_.reset();  // decoded again from the PNG if ever needed
      // Pixels with neither a PNG nor remake_ behind them are kept, since a lost device texture
      // could not be filled again without them.
      DropPng();
    } else if (remake_ && !gKeepPngs) {
      pixels_.reset();  // with software GL the device copy is in our memory too
    }
  }
  return device_;
}

}  // namespace platform
