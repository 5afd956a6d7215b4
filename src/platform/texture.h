#pragma once
// A picture in video memory (or in the software renderer's memory). Made from
// RGBA8 pixels; the renderer that draws it owns the device object.

#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class Texture {
 public:
  // Straight-alpha RGBA8 rows, top row first.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                             std::string name = {});
  // Decodes a PNG held in memory.
  static std::shared_ptr<Texture> FromPng(std::span<const std::uint8_t> png, std::string name = {});
  // Starts decoding a PNG on a worker and returns at once, its size read from
  // the PNG's header; the first use of its pixels waits for the decoding.
  // Null when the bytes are no PNG. A body that fails to decode leaves the
  // texture blank and is logged.
  static std::shared_ptr<Texture> DecodingPng(std::vector<std::uint8_t> png, std::string name = {});
  ~Texture();

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Name() const { return name_; }
  // Replaces the pixels (same size).
  void Update(std::span<const std::uint8_t> rgba);
  // The renderer's device object, created on first draw.
  void* DeviceHandle(void* renderer);
  const std::uint8_t* Pixels() const {
    Settle();
    return pixels_.get();
  }
  std::uint64_t Revision() const {
    Settle();
    return revision_;
  }
  // Called when a renderer is destroyed (it takes its textures with it).
  static void ForgetDeviceObjects();

 private:
  Texture() = default;
  // Takes the pixels of a decoding that is still out, waiting for it.
  void Settle() const;
  mutable std::future<std::shared_ptr<Texture>> decoding_;
  int width_ = 0;
  int height_ = 0;
  std::string name_;
  mutable std::unique_ptr<std::uint8_t[]> pixels_;  // kept so a new renderer can upload again
  mutable std::uint64_t revision_ = 0;
  void* device_ = nullptr;
  void* deviceOwner_ = nullptr;
  std::uint64_t deviceRevision_ = 0;
  std::uint64_t deviceEpoch_ = 0;
};

}  // namespace platform
