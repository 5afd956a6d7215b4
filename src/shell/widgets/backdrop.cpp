#include "shell/widgets/backdrop.h"

#include <algorithm>
#include <vector>

#include "shell/widgets/nodes.h"
#include "shell/widgets/sprites.h"

namespace kalvette::kit {
namespace {}  // namespace

void CoverParent::LateUpdate() {
  auto* rect = node().GetComponent<platform::UiRect>();
  if (!rect || !node().Parent() || artSize.x <= 0 || artSize.y <= 0) return;
  glm::vec2 parent = platform::FrameOf(*node().Parent()).box.size;
  const float wide = parent.x / artSize.x, high = parent.y / artSize.y;
  const float scale = fit ? std::min(wide, high) : std::max(wide, high);
  rect->Place(anchor, {0, 0}, artSize);
  node().SetLocalScale(glm::vec3(scale, scale, 1));
}

platform::Node& AddBackdrop(platform::Node& parent, std::string name, std::initializer_list<std::string_view> pieces) {
  std::vector<std::shared_ptr<platform::Sprite>> sprites;
  glm::vec2 size{1, 0};  // the pieces overlap by a pixel (below)
  for (std::string_view piece : pieces) {
    std::shared_ptr<platform::Sprite> sprite = FindSprite(piece);
    if (!sprite) continue;
    sprites.push_back(sprite);
    size = {size.x + sprite->size.x - 1, std::max(size.y, sprite->size.y)};
  }
  platform::UiRect& frame = AddRect(parent, std::move(name), at::kCenter, {0, 0}, size);
  frame.node().AddComponent<CoverParent>().artSize = size;
  float x = 0;
  for (const auto& sprite : sprites) {
    platform::UiRect& rect = AddRect(frame.node(), sprite->name, at::kBottomLeft, {x, 0}, sprite->size);
    SetSprite(rect.node().AddComponent<platform::UiImage>(), sprite->name);
    rect.node().GetComponent<platform::UiImage>()->raycastTarget = false;
    // Each piece overlaps the one before by a pixel: at fractional scales the join would otherwise
    // show the camera's colour through a hairline gap.
    x += sprite->size.x - 1;
  }
  return frame.node();
}

}  // namespace kalvette::kit
