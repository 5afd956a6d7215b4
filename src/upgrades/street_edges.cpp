#include "upgrades/street_edges.h"

#include <glm/common.hpp>

#include "platform/ui_rect.h"
#include "shell/widgets/kit.h"

namespace kalvette {

namespace {

using namespace kit::at;

// A side piece is half the picture: a 32:9 window still sees the street go on to its edges.
constexpr float kSideShare = 0.5f;
// The sky above is the picture's top rows drawn taller; a few rows in, off the very edge, where the
// texture's filtering would mix in whatever lies beside the picture on its page.
constexpr float kSkyFrom = 2, kSkyRows = 4;

platform::UiImage& Piece(platform::Node& frame, std::string name, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 size) {
  platform::UiRect& rect = kit::AddRect(frame, std::move(name), anchor, {0, 0}, size);
  rect.pivot = pivot;
  // Drawn first, so the street's items and the truck stand in front.
  rect.node().SetSiblingIndex(0);
  platform::UiImage& image = rect.node().AddComponent<platform::UiImage>();
  image.type = platform::UiImageType::kSimple;
  image.preserveAspect = false;
  image.color = platform::Color::Clear();
  return image;
}

void Show(platform::UiImage* piece, std::shared_ptr<platform::Sprite> sprite) {
  if (!piece) return;
  piece->sprite = std::move(sprite);
  piece->color = piece->sprite ? platform::Color::White() : platform::Color::Clear();
}

}  // namespace

std::shared_ptr<platform::Sprite> PartOf(const platform::Sprite& sprite, glm::vec2 from, glm::vec2 size,
                                         bool mirrored) {
  const glm::vec2 trim = sprite.trimSize == glm::vec2(0) ? sprite.size : sprite.trimSize;
  glm::vec2 density(sprite.density);
  if (trim.x > 0 && trim.y > 0 && sprite.textureSize != glm::vec2(0)) density = sprite.textureSize / trim;
  // Only what the sprite really draws: a trimmed picture has nothing outside its trim.
  const glm::vec2 start = glm::clamp(from, sprite.trimOffset, sprite.trimOffset + trim);
  const glm::vec2 end = glm::clamp(from + size, sprite.trimOffset, sprite.trimOffset + trim);
  auto part = std::make_shared<platform::Sprite>(sprite);
  part->name = sprite.name + (mirrored ? "/mirrored part" : "/part");
  part->size = part->trimSize = end - start;
  part->trimOffset = {0, 0};
  part->border = glm::vec4(0);
  part->texturePosition = sprite.texturePosition + (start - sprite.trimOffset) * density;
  part->textureSize = (end - start) * density;
  if (mirrored) {
    // Read from its right edge leftwards.
    part->texturePosition.x += part->textureSize.x;
    part->textureSize.x = -part->textureSize.x;
  }
  return part;
}

StreetEdges AddStreetEdges(platform::Node& frame, glm::vec2 size) {
  const glm::vec2 side{size.x * kSideShare, size.y};
  StreetEdges edges;
  edges.left = &Piece(frame, "StreetLeft", kLeft, {1, 0.5f}, side);
  edges.right = &Piece(frame, "StreetRight", kRight, {0, 0.5f}, side);
  edges.sky = &Piece(frame, "StreetSky", kTop, {0.5f, 0}, size);
  return edges;
}

void ShowStreetEdges(const StreetEdges& edges, const std::shared_ptr<platform::Sprite>& street) {
  if (!street) {
    for (platform::UiImage* piece : {edges.left, edges.right, edges.sky}) Show(piece, nullptr);
    return;
  }
  const glm::vec2 size = street->size;
  const float side = size.x * kSideShare;
  Show(edges.left, PartOf(*street, {0, 0}, {side, size.y}, true));
  Show(edges.right, PartOf(*street, {size.x - side, 0}, {side, size.y}, true));
  Show(edges.sky, PartOf(*street, {0, kSkyFrom}, {size.x, kSkyRows}));
}

}  // namespace kalvette
