#pragma once
// A picture in video memory (or in the software renderer's memory). Made from
// RGBA8 pixels; the renderer that draws it owns the device object.
//
// One made from a PNG keeps only the compressed bytes until it is first drawn
// or its pixels are asked for, and gives its pixels up again once they are on
// the device: a scene decodes only the pages it shows, and a page's pixels are
// not held twice (with software GL the device copy is in our memory too).
// One that can read its PNG again (a bundle's page) gives the PNG up too once
// it is on the device, and reads it back if it must be decoded again. One made
// in code that can be made again gives its pixels up once on the device too.

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Texture {
 public:
  // Straight-alpha RGBA8 rows, top row first.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                             std::string name = {});
  // Makes the same pixels again (width x height straight-alpha RGBA8); empty
  // when it cannot.
  using PixelSource = std::function<std::vector<std::uint8_t>()>;
  // The same, for pixels `remake` gives again: they are let go once the page
  // is on the device and made again when it must go up again (the device lost,
  // or the page idle) or its pixels are asked for.
  static std::shared_ptr<Texture> FromPixels(int width, int height, std::span<const std::uint8_t> rgba,
                                             std::string name, PixelSource remake);
  // A PNG held in memory; null when it is not one. Decoded when first needed.
  static std::shared_ptr<Texture> FromPng(std::span<const std::uint8_t> png, std::string name = {});
  // Reads the PNG again; empty when it cannot.
  using PngSource = std::function<std::vector<std::uint8_t>()>;
  // The same, for a PNG `reread` gives back: the PNG is let go once the page
  // is on the device. What is read back must be the same bytes (checked), or
  // the page is not drawn again.
  static std::shared_ptr<Texture> FromPng(std::span<const std::uint8_t> png, std::string name, PngSource reread);
  // Whether pages with a source keep their PNG anyway, and pages made in code
  // their pixels, as before (to compare).
  static void SetKeepPngs(bool keep);
  // A PNG decoded now, its pixels kept and the PNG dropped: nothing the frame
  // does lets such pixels go, so a thread other than the frame's may read them.
  // Null when it does not decode.
  static std::shared_ptr<Texture> DecodedFromPng(std::span<const std::uint8_t> png, std::string name = {});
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
  // Without `wait` (a frame in play) they are decoded on worker threads and
  // each is drawn from the first frame after it is ready, and at most a few
  // megabytes go up to the device a frame: a popup's page then shows a frame
  // or two late instead of holding the frame that opens it.
  static void PrepareForDrawing(const std::vector<Texture*>& textures, bool wait = true);
  // Counts drawn frames; a texture remembers the frame it was last drawn in.
  static void NextFrame();
  // Frees the device objects of textures not drawn for `frames` frames; they
  // are made again, from their pixels or PNG, when drawn again.
  static void ReleaseIdle(std::uint64_t frames);
  // How finely pages made from PNGs go to the device, against their own size
  // (1 whole, 2/3 for a screen that shows the art at two thirds of the
  // density it is drawn at): a page shown smaller is shrunk once, by area,
  // as it is uploaded, and made again when the scale changes.
  static void SetPageScale(float scale);
  static float PageScale();
  // Textures with a device object now.
  static int OnDevice();
  // What every live texture holds, in bytes: on the device (four a pixel; with
  // software GL that is our memory too), decoded pixels and compressed sources.
  struct Census {
    int onDevice = 0;
    std::size_t deviceBytes = 0;
    std::size_t pixelBytes = 0;
    std::size_t sourceBytes = 0;
    std::vector<std::pair<std::string, std::size_t>> largest;  // the largest on the device, bytes
  };
  static Census Count(std::size_t listed = 4);

 private:
  Texture();
  void ReleaseDevice();
  int width_ = 0;
  int height_ = 0;
  std::string name_;
  bool EnsurePixels() const;
  // Made from a PNG, held or to be read again.
  bool FromAPng() const { return !png_.empty() || reread_ != nullptr; }
  // The PNG in png_, read back if it was let go.
  bool EnsurePng() const;
  // Lets the PNG go when it can be read again.
  void DropPng() const;
  // The size this texture takes on the device at the page scale now.
  int DeviceWidth() const;
  int DeviceHeight() const;
  // The pixels to upload, shrunk if the page scale asks for it.
  bool PrepareUpload() const;
  bool UploadReady() const;
  const std::uint8_t* UploadPixels() const { return upload_ ? upload_.get() : pixels_.get(); }
  mutable std::unique_ptr<std::uint8_t[]> pixels_;  // null while only the PNG is held
  mutable std::vector<std::uint8_t> png_;           // the source, when made from a PNG
  PngSource reread_;                                // reads png_ again once let go
  PixelSource remake_;                              // makes pixels_ again once let go
  std::size_t pngSize_ = 0;                         // what png_ read back must match
  std::uint64_t pngHash_ = 0;
  mutable std::unique_ptr<std::uint8_t[]> upload_;  // shrunk pixels on their way to the device
  mutable int uploadWidth_ = 0;
  mutable int uploadHeight_ = 0;
  int deviceWidth_ = 0;  // the device object's size
  int deviceHeight_ = 0;
  std::uint64_t revision_ = 0;
  void* device_ = nullptr;
  void* deviceOwner_ = nullptr;
  std::uint64_t deviceRevision_ = 0;
  std::uint64_t deviceEpoch_ = 0;
  std::uint64_t lastDrawn_ = 0;
  bool StillPreparing();
  // Decoding on a worker; last, so that it is waited for before the pixels it fills go.
  std::future<bool> preparing_;
};

}  // namespace platform
