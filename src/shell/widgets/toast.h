#pragma once
// A toast: a short message that slides in from the top edge, stays a moment
// and fades out, without stopping play or taking touches.

#include <string>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui_image.h"
#include "platform/ui_label.h"
#include "platform/ui_rect.h"

namespace kalvette::kit {

class Toast : public platform::Component {
 public:
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kFadeSeconds = 0.4f;
  static constexpr float kRestY = -110;  // from the top edge

  platform::Ref<platform::UiRect> rect;
  platform::Ref<platform::UiImage> image;
  platform::Ref<platform::UiLabel> label;
  float restY = kRestY;  // where it stays, from the top edge

  // Shows text for `seconds` (unscaled) between sliding in and fading out; a
  // second call replaces the first.
  void Show(std::string text, float seconds = 2);

 private:
  platform::Routine Run(float seconds);
  void SetAlpha(float a);
  platform::RoutineId running_;
};

// A hidden toast at the top middle of parent (a canvas).
Toast& AddToast(platform::Node& parent, std::string name);

}  // namespace kalvette::kit
