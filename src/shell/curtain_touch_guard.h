#pragma once
// Holds the screen under the curtain still while the curtain closes. The
// closing curtain's end leaves the scene by the screen that is current then;
// a button touched before the clouds meet (the goals, the store, a popup, the
// pause's resume) would put another screen there, or a popup over the change,
// and the end would lead nowhere and leave the screen covered for good. So,
// from the moment a close is asked for until the scene changes, this stretch
// of the curtain takes every touch, and the screens hear no back key.

#include "platform/ui_graphic.h"

namespace kalvette {

class CurtainTouchGuard : public platform::UiGraphic {
 public:
  CurtainTouchGuard() { color = platform::Color{0, 0, 0, 0}; }
  void DrawUi(platform::UiDraw&) override {}
  bool HitsLocalPoint(glm::vec2 local, const platform::UiBox& box) const override;
};

}  // namespace kalvette
