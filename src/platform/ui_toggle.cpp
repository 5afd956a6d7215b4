/*
 * Holds the on/off flag and keeps the graphic's enabled state equal to it, reapplying it every
 * late update.
 */
#include "platform/ui_toggle.h"

namespace platform {

void UiToggle::SetIsOn(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowGraphic();
  if (notify) onValueChanged.Raise(on);
}

void UiToggle::LateUpdate() {
  UiSelectable::LateUpdate();
  ShowGraphic();
}

void UiToggle::ShowGraphic() {
  if (UiGraphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

}  // namespace platform
