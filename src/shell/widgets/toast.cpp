/*
 * Slides a short message in from above the top edge, holds it, fades it out and hides the node
 * again. Show sets the text and restarts the Run routine, which times the steps; AddToast builds
 * the nodes, wires the references and leaves the toast inactive until the first Show.
 */
#include "shell/widgets/toast.h"

#include "platform/node.h"
#include "platform/tween_presets.h"
#include "shell/widgets/nodes.h"

namespace kalvette::kit {
namespace {

// Room for a notice of two sentences on two or three lines.
constexpr glm::vec2 kSize{640, 112};
constexpr float kHiddenY = 100;  // above the top edge

}  // namespace

void Toast::Show(std::string text, float seconds) {
  if (!label || !rect) return;
  label->text = std::move(text);
  node().SetActive(true);
  // Without this the earlier run would go on to its last step and hide the new message too soon.
  if (running_) StopRoutine(running_);
  running_ = StartRoutine(Run(seconds));
}

void Toast::SetAlpha(float a) {
  if (image) image->color.a = a;
  if (label) {
    label->style.color.a = a;
    label->style.outlineColor.a = a;
  }
}

platform::Routine Toast::Run(float seconds) {
  // Clears tweens left by a replaced run, so an old fade cannot pull the alpha down again after it
  // is set to 1.
  platform::KillTweens(node());
  SetAlpha(1);
  platform::UiRect* r = rect.Get();
  platform::TweenFloat(*r, kHiddenY, restY, kSlideSeconds, [r](float y) { r->anchoredPosition.y = y; })
      .SetEase(platform::Ease::kOutBack)
      .SetUnscaled();
  // Covers the slide as well: with the default 2 seconds the fade starts at 2.3 and the node is
  // hidden at 2.7.
  co_await platform::RealSeconds(kSlideSeconds + seconds);
  platform::TweenFloat(*this, 1, 0, kFadeSeconds, [this](float a) { SetAlpha(a); }).SetUnscaled();
  co_await platform::RealSeconds(kFadeSeconds);
  node().SetActive(false);
}

Toast& AddToast(platform::Node& parent, std::string name) {
  platform::UiRect& rect = AddRect(parent, std::move(name), at::kTop, {0, kHiddenY}, kSize);
  platform::UiImage& image = AddImage(rect.node(), "Toast");
  platform::UiLabel& label = AddLabel(rect.node(), "Text", "", TextRole::kButton, {36, 22, 36, 10});
  label.style.size = 26;
  label.style.wrap = true;
  label.style.shrinkToFit = true;
  label.style.minSize = 16;
  auto& toast = rect.node().AddComponent<Toast>();
  toast.rect = platform::Ref<platform::UiRect>(&rect);
  toast.image = platform::Ref<platform::UiImage>(&image);
  toast.label = platform::Ref<platform::UiLabel>(&label);
  rect.node().SetActive(false);
  return toast;
}

}  // namespace kalvette::kit
