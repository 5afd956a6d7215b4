/*
 * Lets a touch fall through the sheet wherever an active hole's rectangle lies under it; inactive
 * or missing holes let nothing through.
 */
#include "tutorial/tap_catcher.h"

#include "platform/node.h"
#include "platform/ui_rect.h"

namespace kalvette {

bool TapCatcher::HitsLocalPoint(glm::vec2 local, const platform::UiBox& box) const {
  if (!box.Contains(local)) return false;
  const auto* own = node().GetComponent<platform::UiRect>();
  if (!own || holes.empty()) return true;
  // The point arrives in the sheet's own coordinates, so it is converted once before meeting other
  // nodes' rectangles.
  const glm::vec2 screen = glm::vec2(own->ToScreen() * glm::vec4(local, 0, 1));
  for (const NodeFinder& find : holes) {
    platform::Node* hole = find ? find() : nullptr;
    const auto* rect = hole && hole->ActiveInHierarchy() ? hole->GetComponent<platform::UiRect>() : nullptr;
    if (rect && rect->ContainsScreenPoint(screen)) return false;
  }
  return true;
}

}  // namespace kalvette
