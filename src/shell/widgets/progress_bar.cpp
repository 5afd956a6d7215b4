/*
 * Builds a bar from nested nodes and keeps the fill's width in step with its fraction.
 * AddProgressBar lays out the trough, an inset area, the fill and the label; writers only store a
 * fraction in the fill image. BarFill reads that fraction in each LateUpdate and resizes the
 * fill's rect to match.
 */
#include "shell/widgets/progress_bar.h"

#include <algorithm>

#include "platform/node.h"
#include "shell/widgets/nodes.h"

namespace kalvette::kit {
namespace {

// The art's trough is 52 high with the fill inset 10 at the sides and top and 14 at the bottom.
constexpr float kArtHeight = 52;
// Left, bottom, right, top.
constexpr Insets kFillInsets{10, 14, 10, 10};

}  // namespace

void BarFill::LateUpdate() {
  if (!fill) return;
  platform::UiImage& image = *fill;
  auto* rect = image.node().GetComponent<platform::UiRect>();
  if (!rect || !image.node().Parent()) return;
  float f = std::clamp(image.fillAmount, 0.f, 1.f);
  // Measured on the parent, because the fill's own width is what gets written below.
  float width = platform::FrameOf(*image.node().Parent()).box.size.x;
  float height = rect->Size().y;
  // The rounded ends need at least a circle's width; nothing at all shows for none.
  rect->anchorMin = {0, 0};
  rect->anchorMax = {0, 1};
  // Both anchors sit on the left edge, so sizeDelta.x is the width itself and the fill grows
  // rightwards.
  rect->pivot = {0, 0.5f};
  rect->anchoredPosition = {0, 0};
  // In an area 300 wide and 28 high, 0.5 gives 150, while 0.05 would give 15 and is raised to 28.
  rect->sizeDelta.x = f <= 0 ? 0 : std::max(height, f * width);
  image.SetEnabled(f > 0);
}

ProgressBar AddProgressBar(platform::Node& parent, std::string name, glm::vec2 anchor, glm::vec2 position,
                           glm::vec2 size, bool gold) {
  platform::UiRect& rect = AddRect(parent, std::move(name), anchor, position, size);
  platform::Node& node = rect.node();
  platform::UiImage& trough = AddImage(node, "ProgressFrame");
  float s = size.y / kArtHeight;
  platform::UiRect& area = AddFill(
      node, "FillArea", {kFillInsets.left * s, kFillInsets.bottom * s, kFillInsets.right * s, kFillInsets.top * s});
  platform::UiRect& fillRect = AddFill(area.node(), "Fill");
  platform::UiImage& fill = AddImage(fillRect.node(), gold ? "ProgressFillGold" : "ProgressFill");
  fill.fillAmount = 0;
  // Sits on the bar's node, not on the fill.
  auto& driver = node.AddComponent<BarFill>();
  driver.fill = platform::Ref<platform::UiImage>(&fill);
  platform::UiLabel& label = AddLabel(node, "Label", "", TextRole::kCounter, {12, 6 * s, 12, 4 * s});
  label.style.size = std::min(26.f, size.y * 0.5f);
  return {node, trough, fill, label};
}

void SetProgress(const ProgressBar& bar, float fraction) { bar.fill.fillAmount = fraction; }

}  // namespace kalvette::kit
