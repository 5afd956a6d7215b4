#include "shell/widgets/panel.h"

#include "shell/widgets/nodes.h"

namespace kalvette::kit {
namespace {

// Where the art's panel puts its header (4..52 from the top) and its body.
constexpr float kHeaderTop = 6;
constexpr float kHeaderHeight = 44;
constexpr Insets kContent{22, 26, 22, 62};

}  // namespace

Panel AddPanel(platform::Node& parent, std::string name, std::string title, glm::vec2 size, glm::vec2 anchor,
               glm::vec2 position) {
  platform::UiRect& rect = AddRect(parent, std::move(name), anchor, position, size);
  platform::Node& node = rect.node();
  // A panel takes the touches that land on it, so nothing behind it is pressed.
  platform::UiImage& frame = AddImage(node, "Panel", true);
  platform::UiRect& header = AddRect(node, "Header", at::kTop, {0, -kHeaderTop}, {size.x - 48, kHeaderHeight});
  platform::UiLabel& label = AddLabel(header.node(), "Title", std::move(title), TextRole::kTitle);
  platform::UiRect& content = AddFill(node, "Content", kContent);
  return {node, frame, label, content.node()};
}

}  // namespace kalvette::kit
