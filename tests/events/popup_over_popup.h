#pragma once
// One event popup opened over another: the one beneath must not show its
// close button from under the one on top.

#include <gtest/gtest.h>

#include "platform/node.h"
#include "platform/ui_rect.h"

namespace kalvette::testing {

// Whether the close button of the popup beneath lies within the close button of the popup on top.
inline ::testing::AssertionResult CloseButtonHidden(const platform::Ref<platform::Node>& beneath,
                                                    const platform::Ref<platform::Node>& onTop) {
  const platform::Node* under = beneath ? beneath->FindDeep("CloseButton") : nullptr;
  const platform::Node* over = onTop ? onTop->FindDeep("CloseButton") : nullptr;
  if (!under || !over) return ::testing::AssertionFailure() << "a popup has no close button";
  const glm::vec4 a = under->GetComponent<platform::UiRect>()->ScreenRect();
  const glm::vec4 b = over->GetComponent<platform::UiRect>()->ScreenRect();
  const float slack = 0.5f;
  if (a.x >= b.x - slack && a.y >= b.y - slack && a.x + a.z <= b.x + b.z + slack && a.y + a.w <= b.y + b.w + slack)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the close button beneath, at " << a.x << "," << a.y
                                       << ", peeks out from under the one on top, at " << b.x << "," << b.y;
}

}  // namespace kalvette::testing
