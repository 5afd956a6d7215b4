#include "shell/widgets/backdrop.h"

#include <algorithm>

#include "shell/widgets/nodes.h"

namespace kalvette::kit {

void CoverParent::LateUpdate() {
  if (!image || !image->sprite || !node().Parent()) return;
  auto* rect = node().GetComponent<platform::UiRect>();
  glm::vec2 parent = platform::FrameOf(*node().Parent()).box.size;
  glm::vec2 art = image->sprite->size;
  if (!rect || art.x <= 0 || art.y <= 0) return;
  float scale = std::max(parent.x / art.x, parent.y / art.y);
  rect->Place(at::kCenter, {0, 0}, art * scale);
}

platform::UiImage& AddBackdrop(platform::Node& parent, std::string name, std::string_view sprite) {
  platform::UiRect& rect = AddFill(parent, std::move(name));
  platform::UiImage& image = AddImage(rect.node(), sprite);
  image.preserveAspect = false;  // the rect already has the picture's proportions
  if (image.sprite) {
    auto& cover = rect.node().AddComponent<CoverParent>();
    cover.image = platform::Ref<platform::UiImage>(&image);
  }
  return image;
}

}  // namespace kalvette::kit
