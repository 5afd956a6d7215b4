#include "shell/widgets/backdrop.h"

#include <algorithm>

#include "shell/widgets/nodes.h"
#include "shell/widgets/sprites.h"

namespace kalvette::kit {
namespace {

constexpr glm::vec2 kStandInSize{1680, 720};  // wide enough for 21:9 at the reference height
constexpr platform::Color kSky = platform::Color::Hex(0x9fd8ef);
constexpr platform::Color kGround = platform::Color::Hex(0xf6d9a8);

}  // namespace

void CoverParent::LateUpdate() {
  auto* rect = node().GetComponent<platform::UiRect>();
  if (!rect || !node().Parent() || artSize.x <= 0 || artSize.y <= 0) return;
  glm::vec2 parent = platform::FrameOf(*node().Parent()).box.size;
  float scale = std::max(parent.x / artSize.x, parent.y / artSize.y);
  rect->Place(at::kCenter, {0, 0}, artSize);
  node().SetLocalScale(glm::vec3(scale, scale, 1));
}

Backdrop AddBackdrop(platform::Node& parent, std::string name, std::initializer_list<std::string_view> pieces) {
  glm::vec2 size{1, 0};  // the pieces overlap by a pixel (below)
  bool standIn = false;
  for (std::string_view piece : pieces) {
    SpriteLook look = FindSprite(piece);
    standIn = standIn || !look.sprite || look.standIn;
    if (look.sprite) size = {size.x + look.sprite->size.x - 1, std::max(size.y, look.sprite->size.y)};
  }
  if (standIn) size = kStandInSize;

  platform::UiRect& frame = AddRect(parent, std::move(name), at::kCenter, {0, 0}, size);
  auto& cover = frame.node().AddComponent<CoverParent>();
  cover.artSize = size;
  if (standIn) {
    AddFill(frame.node(), "Sky").node().AddComponent<platform::UiImage>().color = kSky;
    AddFill(frame.node(), "Ground", {0, 0, 0, size.y * 0.6f}).node().AddComponent<platform::UiImage>().color = kGround;
    return {frame.node(), true};
  }
  float x = 0;
  for (std::string_view piece : pieces) {
    glm::vec2 pieceSize = FindSprite(piece).sprite->size;
    platform::UiRect& rect = AddRect(frame.node(), std::string(piece), at::kBottomLeft, {x, 0}, pieceSize);
    AddImage(rect.node(), piece);
    // Each piece overlaps the one before by a pixel: at fractional scales the join would otherwise
    // show the camera's colour through a hairline gap.
    x += pieceSize.x - 1;
  }
  return {frame.node(), false};
}

}  // namespace kalvette::kit
