#include "shell/widgets/popup.h"

#include "platform/tween_presets.h"
#include "shell/widgets/button.h"
#include "shell/widgets/nodes.h"

namespace kalvette::kit {
namespace {

// The art's frame: a header 66 px high for the title and a page inset below it.
constexpr float kTitleTop = 8;
constexpr float kTitleHeight = 58;
constexpr Insets kPage{34, 46, 34, 80};

}  // namespace

void PopupMotion::OnEnable() {
  if (window) {
    platform::KillTweens(*window);
    window->SetLocalScale(glm::vec3(kStartScale, kStartScale, 1));
    platform::ScaleTo(*window, glm::vec3(1), kSeconds).SetEase(platform::Ease::kOutBack).SetUnscaled();
  }
  if (dim) {
    platform::UiImage* image = dim.Get();
    platform::KillTweens(*image);
    image->color.a = 0;
    platform::TweenFloat(*image, 0, dimAlpha, kSeconds, [image](float a) { image->color.a = a; }).SetUnscaled();
  }
}

void PopIn::OnEnable() {
  platform::KillTweens(node());
  node().SetLocalScale(glm::vec3(0, 0, 1));
  platform::ScaleTo(node(), glm::vec3(1), seconds).SetDelay(delay).SetEase(platform::Ease::kOutBack).SetUnscaled();
}

Popup AddPopup(platform::Node& parent, std::string name, const PopupSpec& spec) {
  platform::Node& node = AddFill(parent, std::move(name)).node();
  platform::UiRect& dimRect = AddFill(node, "Dim");
  platform::UiImage& dim = AddImage(dimRect.node(), "Dimmer", true);

  platform::UiRect& windowRect = AddRect(node, "Window", at::kCenter, {0, 0}, spec.size);
  platform::Node& window = windowRect.node();
  platform::UiImage& frame = AddImage(window, "PopupFrame", true);
  platform::UiRect& header = AddRect(window, "Header", at::kTop, {0, -kTitleTop}, {spec.size.x - 120, kTitleHeight});
  platform::UiLabel& title = AddLabel(header.node(), "Title", spec.title, TextRole::kTitle);
  platform::Node& content = AddFill(window, "Content", kPage).node();

  platform::UiButton* close = nullptr;
  if (spec.closeButton) close = &AddCloseButton(window, "CloseButton", at::kTopRight, {18, 22}).button;

  auto& motion = node.AddComponent<PopupMotion>();
  motion.window = platform::Ref<platform::Node>(&window);
  motion.dim = platform::Ref<platform::UiImage>(&dim);
  motion.dimAlpha = dim.color.a;
  node.SetActive(false);
  return {node, dim, window, frame, title, content, close};
}

void CloseOnClick(const Popup& popup) {
  if (!popup.close) return;
  platform::Node* node = &popup.node;
  popup.close->onClick.Add(*node, [node] { node->SetActive(false); });
}

}  // namespace kalvette::kit
