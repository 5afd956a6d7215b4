/*
 * Builds a badge as a picture with a label over it. AddBadge leaves sprite, text and width to
 * SetBadgeCount, which is also the way to change the count later, so the three stay in step.
 */
#include "shell/widgets/badge.h"

#include "shell/widgets/nodes.h"
#include "shell/widgets/sprites.h"

namespace kalvette::kit {
namespace {

constexpr float kHeight = 32;
constexpr int kMostShown = 99;  // beyond it the badge says "99+"

// A count of 0 gives a square dot of 32, 7 gives 40, and both 12 and 250 (shown as "99+") give 56.
float WidthFor(int count) { return count <= 0 ? kHeight : count < 10 ? 40 : 56; }

}  // namespace

Badge AddBadge(platform::Node& parent, std::string name, int count, glm::vec2 anchor, glm::vec2 position) {
  platform::UiRect& rect = AddRect(parent, std::move(name), anchor, position, {kHeight, kHeight});
  platform::UiImage& image = AddImage(rect.node(), "BadgeDot");
  platform::UiLabel& label = AddLabel(rect.node(), "Count", "", TextRole::kCounter, {6, 3, 6, 1});
  label.style.size = 20;
  Badge badge{rect.node(), image, label};
  SetBadgeCount(badge, count);
  return badge;
}

void SetBadgeCount(const Badge& badge, int count) {
  SetSprite(badge.image, count > 0 ? "BadgePill" : "BadgeDot");
  badge.count.text = count <= 0 ? "" : count > kMostShown ? "99+" : std::to_string(count);
  if (auto* rect = badge.node.GetComponent<platform::UiRect>()) rect->sizeDelta.x = WidthFor(count);
}

}  // namespace kalvette::kit
