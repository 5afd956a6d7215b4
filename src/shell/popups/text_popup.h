#pragma once
// The text popup: one message (not enough coins, an offer has ended...) with
// one of several OK buttons under it, or none; the red button closes it too.

#include <vector>

#include "platform/scene.h"
#include "platform/ui_label.h"
#include "shell/widgets/button.h"
#include "shell/widgets/popup.h"

namespace kalvette {

struct TextPopupView {
  kit::Popup popup;
  platform::UiLabel& text;
  // 0 the plain OK, 1 a teal OK, 2 the OK of an offer's notice.
  std::vector<kit::Button> okButtons;
};

// Over the reward panels (98) and under the curtain (100), so a closing curtain covers it.
inline constexpr int kTextPopupSortOrder = 99;

TextPopupView AddTextPopup(platform::Scene& scene);

}  // namespace kalvette
