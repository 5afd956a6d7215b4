#pragma once
// Sprites: named pictures cut from an atlas page. Sizes are kept in reference
// pixels (the art's 1280x720 layout); the world shows 720 reference pixels in
// its 10.6 units of height.

#include <glm/glm.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/texture.h"

namespace platform {

inline constexpr float kReferenceHeight = 720.f;
inline constexpr float kWorldHalfHeight = 5.3f;
inline constexpr float kReferencePixelsPerUnit = kReferenceHeight / (2 * kWorldHalfHeight);

struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  // The trimmed picture inside the texture, in texture pixels (y down).
  glm::vec2 texturePosition{0};
  glm::vec2 textureSize{0};
  // Where the trimmed picture sits inside the full sprite, in reference pixels (y down).
  glm::vec2 trimOffset{0};
  glm::vec2 trimSize{0};
  // The full sprite, in reference pixels.
  glm::vec2 size{0};
  glm::vec2 pivot{0.5f, 0.5f};  // from the bottom-left, 0..1
  glm::vec4 border{0};          // nine-slice left, top, right, bottom in reference pixels
  float density = 1;            // texture pixels per reference pixel

  glm::vec2 WorldSize() const { return size / kReferencePixelsPerUnit; }
  bool Sliced() const { return border != glm::vec4(0); }
};

// A set of sprites loaded from one baked bundle.
class SpriteSheet {
 public:
  // Reads the atlas description and its pages; error text on failure. A
  // bundle file already loaded and still held gives the same sheet.
  static std::shared_ptr<SpriteSheet> Load(const std::string& bundlePath, std::string* error);
  // A sheet of its own, its pages decoded at once and kept as pixels, for a
  // thread other than the frame's: shared with no part of the game, and no
  // frame lets its pixels go while that thread reads them.
  static std::shared_ptr<SpriteSheet> LoadForWorker(const std::string& bundlePath, std::string* error);
  static std::shared_ptr<SpriteSheet> FromAtlas(std::string_view atlasJson,
                                                const std::vector<std::shared_ptr<Texture>>& pages, std::string* error);

  std::shared_ptr<Sprite> Find(std::string_view name) const;
  const std::map<std::string, std::shared_ptr<Sprite>, std::less<>>& All() const { return sprites_; }

 private:
  enum class Pages { kOnFirstUse, kDecodedNow };
  static std::shared_ptr<SpriteSheet> Read(const std::string& bundlePath, std::string* error,
                                           Pages pages = Pages::kOnFirstUse);
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
};

}  // namespace platform
