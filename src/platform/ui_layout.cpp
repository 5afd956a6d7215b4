/*
 * Arranges a rect's active children in a column, a row or a grid, and can fit the rect to them.
 * Arrange reads the rect's size, places the children and records contentSize_; Fit then turns that
 * into a new size, so it must follow Arrange. Positions are worked out from the parent's top-left
 * with y down, and PlaceTopLeft converts them to anchored ones.
 */
#include "platform/ui_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/node.h"
#include "platform/ui_rect.h"

namespace platform {
namespace {

std::vector<UiRect*> LaidOutChildren(const Node& n) {
  std::vector<UiRect*> out;
  for (const auto& child : n.Children()) {
    if (!child->ActiveSelf()) continue;
    if (UiRect* r = child->GetComponent<UiRect>()) out.push_back(r);
  }
  return out;
}

// Puts a child's top-left corner at `topLeft`, measured from the parent's top-left (y down).
void PlaceTopLeft(UiRect& r, glm::vec2 topLeft, glm::vec2 size) {
  r.anchorMin = r.anchorMax = {0, 1};
  r.sizeDelta = size;
  // The anchored position is that of the pivot, with y up. A 100 by 40 child with a centred pivot,
  // placed at (10, 20), gets (60, -40).
  r.anchoredPosition = {topLeft.x + r.pivot.x * size.x, -topLeft.y - (1 - r.pivot.y) * size.y};
}

}  // namespace

void UiLayout::Apply() {
  UiRect* self = node().GetComponent<UiRect>();
  if (!self) return;
  Arrange(*self);
  // A rect that fits its children has a new size, which moves aligned children.
  if (Fit(*self)) Arrange(*self);
}

void UiLayout::Arrange(UiRect& self) {
  std::vector<UiRect*> children = LaidOutChildren(node());
  glm::vec2 inner = self.Size() - glm::vec2(padding.x + padding.y, padding.z + padding.w);
  glm::vec2 align = AlignFactor(childAlignment);
  glm::vec2 origin{padding.x, padding.z};
  auto n = static_cast<int>(children.size());

  if (kind == UiLayoutKind::kGrid) {
    int cols =
        columns > 0 ? columns : std::max(1, static_cast<int>(std::floor((inner.x + spacing) / (cellSize.x + spacing))));
    // No more columns than children, so that a short row is aligned by the width it really fills;
    // at least one keeps the divisions below valid.
    cols = std::max(1, std::min(cols, std::max(n, 1)));
    // Rounds up: seven children in three columns need three rows.
    int rows = (n + cols - 1) / cols;
    glm::vec2 block{cols * cellSize.x + (cols - 1) * spacing, rows * cellSize.y + std::max(rows - 1, 0) * rowSpacing};
    glm::vec2 start = origin + (inner - block) * align;
    for (int i = 0; i < n; ++i) {
      const int column = i % cols, row = i / cols;
      glm::vec2 cell{static_cast<float>(column), static_cast<float>(row)};
      PlaceTopLeft(*children[i], start + cell * (cellSize + glm::vec2(spacing, rowSpacing)), cellSize);
    }
    contentSize_ = block + glm::vec2(padding.x + padding.y, padding.z + padding.w);
  } else {
    // Along the main axis children follow one another; across it each is aligned (or stretched).
    int along = kind == UiLayoutKind::kVertical ? 1 : 0;
    int across = 1 - along;
    float total = 0, widest = 0;
    for (UiRect* c : children) {
      total += c->sizeDelta[along];
      widest = std::max(widest, stretchChildren ? inner[across] : c->sizeDelta[across]);
    }
    total += spacing * std::max(n - 1, 0);
    // Space left over is shared out by the alignment; when the children are longer than the rect
    // it is negative, and they overflow instead.
    float cursor = origin[along] + (inner[along] - total) * align[along];
    for (UiRect* c : children) {
      // sizeDelta is taken as the child's full size, which holds once PlaceTopLeft has joined its
      // anchors.
      glm::vec2 size = c->sizeDelta;
      if (stretchChildren) size[across] = inner[across];
      glm::vec2 at;
      at[along] = cursor;
      at[across] = origin[across] + (inner[across] - size[across]) * align[across];
      PlaceTopLeft(*c, at, size);
      cursor += size[along] + spacing;
    }
    glm::vec2 extent;
    extent[along] = total;
    extent[across] = widest;
    contentSize_ = extent + glm::vec2(padding.x + padding.y, padding.z + padding.w);
  }
}

bool UiLayout::Fit(UiRect& self) {
  if (!fitWidth && !fitHeight) return false;
  glm::vec2 before = self.sizeDelta;
  glm::vec2 parent = self.node().Parent() ? FrameOf(*self.node().Parent()).box.size : glm::vec2(0);
  glm::vec2 span = (self.anchorMax - self.anchorMin) * parent;
  // The part of the size that comes from stretched anchors is taken off: content of 300 under a
  // parent of 200, with anchors from 0 to 1, leaves a sizeDelta of 100.
  if (fitWidth) self.sizeDelta.x = contentSize_.x - span.x;
  if (fitHeight) self.sizeDelta.y = contentSize_.y - span.y;
  return self.sizeDelta != before;
}

}  // namespace platform
