#include "shell/menu_system_view_parts.h"

#include "shell/text_presentation.h"

namespace kalvette::view {

platform::UiCanvas& Canvas(platform::Scene& scene, const std::string& name, int sortOrder) {
  auto& canvas = scene.CreateNode(name).AddComponent<platform::UiCanvas>();
  canvas.sortOrder = sortOrder;
  return canvas;
}

platform::UiRect& Rect(platform::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size) {
  auto& rect = parent.GetScene()->CreateNode(name, &parent).AddComponent<platform::UiRect>();
  rect.Place(anchor, position, size);
  return rect;
}

platform::UiRect& Fill(platform::Node& parent, const std::string& name) {
  auto& rect = parent.GetScene()->CreateNode(name, &parent).AddComponent<platform::UiRect>();
  rect.Stretch();
  return rect;
}

platform::UiImage& Picture(platform::Node& node, platform::Color color) {
  auto& image = node.AddComponent<platform::UiImage>();
  image.color = color;
  return image;
}

platform::UiLabel& Label(platform::Node& node, std::string text, float size, platform::Color color,
                         platform::UiAlign alignment) {
  auto& label = node.AddComponent<platform::UiLabel>();
  label.style.size = size;
  label.style.minSize = std::min(size, 18.f);
  label.style.shrinkToFit = true;
  label.style.color = color;
  label.style.alignment = alignment;
  PresentText(label, text);
  return label;
}

platform::UiButton& Button(platform::Node& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, platform::Color color, std::string text, std::function<void()> onClick) {
  platform::UiRect& rect = Rect(parent, name, anchor, position, size);
  Picture(rect.node(), color);
  auto& button = rect.node().AddComponent<platform::UiButton>();
  button.onClick.Add(button, std::move(onClick));
  if (!text.empty()) {
    platform::UiRect& caption = Fill(rect.node(), "Text");
    caption.sizeDelta = {-16, -8};
    platform::UiLabel& label = Label(caption.node(), std::move(text), 28, platform::Color::White());
    label.style.outlineWidth = 2;
    label.style.wrap = false;
  }
  return button;
}

}  // namespace kalvette::view
