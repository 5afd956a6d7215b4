#pragma once
// Places the children of a rect in sibling order: in a column, a row or a
// grid, with spacing, padding and an alignment for the whole group. Inactive
// children are skipped, so hiding one closes the gap. It can also size its own
// rect to fit the children (a scroll view's content). The canvas applies
// layouts every frame; Apply() does it at once.

#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/ui_align.h"

namespace platform {

class UiRect;

enum class UiLayoutKind { kVertical, kHorizontal, kGrid };

class UiLayout : public Component {
 public:
  UiLayoutKind kind = UiLayoutKind::kVertical;
  float spacing = 0;     // between children (grid: between columns)
  float rowSpacing = 0;  // grid only: between rows
  glm::vec4 padding{0};  // left, right, top, bottom
  UiAlign childAlignment = UiAlign::kTopLeft;
  bool stretchChildren = false;  // a column's children take its width, a row's its height
  glm::vec2 cellSize{100, 100};  // grid: every child is one cell
  int columns = 0;               // grid: 0 fits as many as the width holds
  bool fitWidth = false;         // resize this rect to the children
  bool fitHeight = false;

  void Apply();
  // The children's extent with the padding, as last applied.
  glm::vec2 ContentSize() const { return contentSize_; }

 private:
  void Arrange(UiRect& self);
  bool Fit(UiRect& self);
  glm::vec2 contentSize_{0};
};

}  // namespace platform
