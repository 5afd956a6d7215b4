#include "shell/widgets/popup.h"

#include <algorithm>

#include "platform/tween_presets.h"
#include "platform/ui_rect.h"
#include "shell/widgets/button.h"
#include "shell/widgets/nodes.h"

namespace kalvette::kit {
namespace {

// The art's frame: a header 66 px high for the title and a page inset below it.
constexpr float kTitleTop = 8;
constexpr float kTitleHeight = 58;
constexpr Insets kPage{34, 46, 34, 80};

// Kept free at either side of a window, with room for the close button that hangs over its corner.
constexpr float kSideRoom = 30;

// A window wider than the screen leaves room for (a wide one on a 4:3 screen) is shown smaller, so
// that its sides and its close button stay in view.
float FitScale(const platform::Node& window) {
  const auto* rect = window.GetComponent<platform::UiRect>();
  const platform::Node* parent = window.Parent();
  if (!rect || !parent || rect->sizeDelta.x <= 0) return 1;
  const float room = platform::FrameOf(*parent).box.size.x - 2 * kSideRoom;
  return room > 0 ? std::min(1.f, room / rect->sizeDelta.x) : 1;
}

}  // namespace

void PopupMotion::OnEnable() {
  if (window) {
    platform::KillTweens(*window);
    const float fit = FitScale(*window);
    window->SetLocalScale(glm::vec3(kStartScale * fit, kStartScale * fit, 1));
    platform::ScaleTo(*window, glm::vec3(fit, fit, 1), kSeconds).SetEase(platform::Ease::kOutBack).SetUnscaled();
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
