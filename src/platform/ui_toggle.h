#pragma once
// A toggle: a click flips it; its graphic (the tick) shows only while on.
// onValueChanged hears every change made by a click or by SetIsOn.

#include "platform/event.h"
#include "platform/ui_selectable.h"

namespace platform {

class UiToggle : public UiSelectable {
 public:
  Event<bool> onValueChanged;
  Ref<UiGraphic> graphic;

  bool IsOn() const { return isOn_; }
  // Sets the state; notify false changes it quietly (restoring a stored setting).
  void SetIsOn(bool on, bool notify = true);

  void OnEnable() override {
    UiSelectable::OnEnable();
    ShowGraphic();
  }
  void LateUpdate() override;

 protected:
  void Clicked() override { SetIsOn(!isOn_); }

 private:
  void ShowGraphic();
  bool isOn_ = false;
};

}  // namespace platform
