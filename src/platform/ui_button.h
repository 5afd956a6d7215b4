#pragma once
// A button: raises onClick when pressed and released over it while it is
// interactable. The look of pressing comes from UiSelectable.

#include "platform/event.h"
#include "platform/ui_selectable.h"

namespace platform {

class UiButton : public UiSelectable {
 public:
  Event<> onClick;

 protected:
  void Clicked() override { onClick.Raise(); }
};

}  // namespace platform
