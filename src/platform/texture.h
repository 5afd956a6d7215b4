#pragma once
// A picture in video memory (or in the software renderer's memory). Made from
// RGBA8 pixels; the renderer that draws it owns the device object.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

class Texture {
 public:
  // Straight-alpha RGBA8 rows, top row first.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                             std::string name = {});
  // Decodes a PNG held in memory.
  static std::shared_ptr<Texture> FromPng(std::span<const std::uint8_t> png, std::string name = {});
  ~Texture();

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Name() const { return name_; }
  // Replaces the pixels (same size).
  void Update(std::span<const std::uint8_t> rgba);
  // The renderer's device object, created on first draw.
  void* DeviceHandle(void* renderer);
  const std::uint8_t* Pixels() const { return pixels_.get(); }
  std::uint64_t Revision() const { return revision_; }
  // Called when a renderer is destroyed (it takes its textures with it).
  static void ForgetDeviceObjects();

 private:
  Texture() = default;
  int width_ = 0;
  int height_ = 0;
  std::string name_;
  std::unique_ptr<std::uint8_t[]> pixels_;  // kept so a new renderer can upload again
  std::uint64_t revision_ = 0;
  void* device_ = nullptr;
  void* deviceOwner_ = nullptr;
  std::uint64_t deviceRevision_ = 0;
  std::uint64_t deviceEpoch_ = 0;
};

}  // namespace platform
