#pragma once
// A picture in video memory (or in the software renderer's memory). Made from
// RGBA8 pixels; the renderer that draws it owns the device object.
//
// One made from a PNG keeps only the compressed bytes until it is first drawn
// or its pixels are asked for, and gives its pixels up again once they are on
// the device: a scene decodes only the pages it shows, and a page's pixels are
// not held twice (with software GL the device copy is in our memory too).

#include <cstdint>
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
  // A PNG held in memory; null when it is not one. Decoded when first needed.
  static std::shared_ptr<Texture> FromPng(std::span<const std::uint8_t> png, std::string name = {});
  ~Texture();

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::string& Name() const { return name_; }
  // Replaces the pixels (same size).
  void Update(std::span<const std::uint8_t> rgba);
  // The renderer's device object, created on first draw.
  void* DeviceHandle(void* renderer);
  // Null only when a PNG's body turns out to be broken.
  const std::uint8_t* Pixels() const;
  std::uint64_t Revision() const { return revision_; }
  // Called when a renderer is destroyed (it takes its textures with it).
  static void ForgetDeviceObjects();
  // Decodes, side by side, the pixels these textures need before they can be
  // drawn: a new scene's first frame would otherwise decode its pages in turn.
  static void PrepareForDrawing(const std::vector<Texture*>& textures);
  // Counts drawn frames; a texture remembers the frame it was last drawn in.
  static void NextFrame();
  // Frees the device objects of textures not drawn for `frames` frames; they
  // are made again, from their pixels or PNG, when drawn again.
  static void ReleaseIdle(std::uint64_t frames);
  // Textures with a device object now.
  static int OnDevice();

 private:
  Texture();
  void ReleaseDevice();
  int width_ = 0;
  int height_ = 0;
  std::string name_;
  bool EnsurePixels() const;
  mutable std::unique_ptr<std::uint8_t[]> pixels_;  // null while only the PNG is held
  std::vector<std::uint8_t> png_;                   // the source, when made from a PNG
  std::uint64_t revision_ = 0;
  void* device_ = nullptr;
  void* deviceOwner_ = nullptr;
  std::uint64_t deviceRevision_ = 0;
  std::uint64_t deviceEpoch_ = 0;
  std::uint64_t lastDrawn_ = 0;
};

}  // namespace platform
